#include "platform/engine/Math.h"

#include <cmath>
#include <cstring>

namespace engine {

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = Normalize(forward);
    if (Length(f) < 1e-6f) return {};
    Vec3 r = Cross(up, f);
    if (Length(r) < 1e-6f) r = Cross(Vec3{0, 0, 1}, f);
    r = Normalize(r);
    Vec3 u = Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Quat Slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    if (d > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        float th = std::acos(d), s = std::sin(th);
        wa = std::sin((1 - t) * th) / s;
        wb = std::sin(t * th) / s;
    }
    Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float l = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / l, q.y / l, q.z / l, q.w / l};
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    Mat4 o;
    // Most UI elements are unrotated, and the identity rotation leaves finite axes as they are (the
    // rotation would only add zeros), so the quaternion products are skipped for them.
    if (r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && std::isfinite(s.x) && std::isfinite(s.y) &&
        std::isfinite(s.z)) {
        o.m[0] = s.x;
        o.m[5] = s.y;
        o.m[10] = s.z;
        o.m[12] = t.x;
        o.m[13] = t.y;
        o.m[14] = t.z;
        return o;
    }
    Vec3 cx = r * Vec3{s.x, 0, 0}, cy = r * Vec3{0, s.y, 0}, cz = r * Vec3{0, 0, s.z};
    o.m[0] = cx.x;
    o.m[1] = cx.y;
    o.m[2] = cx.z;
    o.m[3] = 0;
    o.m[4] = cy.x;
    o.m[5] = cy.y;
    o.m[6] = cy.z;
    o.m[7] = 0;
    o.m[8] = cz.x;
    o.m[9] = cz.y;
    o.m[10] = cz.z;
    o.m[11] = 0;
    o.m[12] = t.x;
    o.m[13] = t.y;
    o.m[14] = t.z;
    o.m[15] = 1;
    return o;
}

// Left-handed view space (+z forward), depth mapped to [-1, 1].
Mat4 Mat4::Perspective(float fovYDeg, float aspect, float n, float f) {
    Mat4 o;
    float y = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    for (float& v : o.m) v = 0;
    o(0, 0) = y / aspect;
    o(1, 1) = y;
    o(2, 2) = (f + n) / (f - n);
    o(2, 3) = -2 * f * n / (f - n);
    o(3, 2) = 1;
    return o;
}

// A whole column at a time (the columns are contiguous), each element summed in the same order as the
// textbook loop, so the results are the same to the bit; UI walks multiply one matrix per element.
Mat4 Mat4::operator*(const Mat4& b) const {
    using Column = float __attribute__((vector_size(16)));
    Column a[4];
    std::memcpy(a, m, sizeof a);
    Mat4 o;
    for (int c = 0; c < 4; ++c) {
        Column s = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) s += a[k] * b(k, c);
        std::memcpy(&o.m[c * 4], &s, sizeof s);
    }
    return o;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return w != 0 ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
}

Vec3 Mat4::MultiplyPoint3x4(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // Inverse of the upper 3x3 by cofactors, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Mat4 o;
    if (std::fabs(det) < 1e-20f) return o;
    float inv = 1.0f / det;
    o(0, 0) = A * inv;
    o(0, 1) = -(b * i - c * h) * inv;
    o(0, 2) = (b * f - c * e) * inv;
    o(1, 0) = B * inv;
    o(1, 1) = (a * i - c * g) * inv;
    o(1, 2) = -(a * f - c * d) * inv;
    o(2, 0) = C * inv;
    o(2, 1) = -(a * h - b * g) * inv;
    o(2, 2) = (a * e - b * d) * inv;
    Vec3 t{m[12], m[13], m[14]};
    Vec3 it = o.MultiplyVector(t);
    o.m[12] = -it.x;
    o.m[13] = -it.y;
    o.m[14] = -it.z;
    return o;
}

}  // namespace engine
