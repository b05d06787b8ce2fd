/*
 * Supplies plain float value types and the arithmetic between them. Rotations start as half-angle
 * quaternions, chain by multiplication, and are folded with a translation and a scale into a
 * column-major matrix by TRS. Quaternion and matrix products both apply their right-hand operand
 * first, so the order of factors matters. Default values are neutral ones: zero vectors, the
 * identity rotation, opaque white and the identity matrix.
 */
#pragma once
// Small vector maths for the engine: positions in metres, angles in degrees where the game sets them.
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison without a tolerance, so values reached by different arithmetic may differ.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Swapping the arguments flips the sign: right cross up is forward, up cross right is backward.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline Vec3 Normalize(Vec3 v) {
    float l = Length(v);
    // A vector too short to have a direction gives zero instead of dividing by almost nothing, so
    // the result is not always of unit length.
    return l > 1e-12f ? v / l : Vec3{};
}
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// t is not clamped: Lerp(2, 6, 1.5) gives 8.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both comparisons and passes through unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// Four floats, as a material's vector property holds them.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vec4&) const = default;
};

// Unit quaternion rotation (x, y, z, w).
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    // The axis may have any length but zero. 90 degrees about up gives roughly (0, 0.707, 0,
    // 0.707), from the sine and cosine of 45 degrees.
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 n = Normalize(axis);
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Rotation about z, then x, then y, as editors give Euler angles in degrees.
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vec3::up()) * AngleAxis(xDeg, Vec3::right()) * AngleAxis(zDeg, Vec3::forward());
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // A rotation whose forward (+z) looks along `forward`, with `up` as the up hint.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up());
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v without building a matrix, which holds only for a unit quaternion. For 90 degrees
    // about up and v = forward, t is about (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross
    // product (0, 0, -1), leaving right.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // Negating the vector part inverts only a unit quaternion, since nothing is divided by the
    // length.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    // A quaternion and its negation are the same rotation but compare unequal.
    constexpr bool operator==(const Quat&) const = default;
};

// Takes the shorter arc by negating b when the dot product is negative. Nearly equal rotations are
// blended linearly, as the sine it would divide by nears zero; the result is normalised either
// way.
Quat Slerp(Quat a, Quat b, float t);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Column-major 4x4 matrix: m[col * 4 + row].
struct Mat4 {
    // Starts as the identity. The unrotated path of TRS and InverseAffine write only some elements
    // and rely on the rest.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    // Puts view depth into w, so points need MultiplyPoint and its divide afterwards.
    static Mat4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;     // with perspective divide
    Vec3 MultiplyPoint3x4(Vec3 p) const;  // affine only
    // Leaves out the translation, as suits directions and offsets.
    Vec3 MultiplyVector(Vec3 v) const;
    // A determinant below 1e-20 in size returns the identity: a uniform scale of 1e-7 gives 1e-21
    // and is not inverted.
    Mat4 InverseAffine() const;
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }
};

}  // namespace engine
