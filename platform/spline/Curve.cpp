#include "platform/spline/Curve.h"

#include <algorithm>
#include <cmath>

namespace spline {
namespace {

using D3 = Curve::D3;
using engine::Vec3;

D3 operator+(D3 a, D3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
D3 operator-(D3 a, D3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
D3 operator*(D3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(D3 a) { return std::sqrt(Dot(a, a)); }
D3 ToD3(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 ToVec3(D3 v) { return {float(v.x), float(v.y), float(v.z)}; }

// Two points closer than this (in world units) are the same point given twice.
constexpr double kSamePoint = 1e-7;
// A derivative shorter than this has no usable direction.
constexpr double kNoDirection = 1e-9;

// Five-point Gauss-Legendre rule on [-1, 1]. A cubic's speed is smooth, so over 32 sub-intervals a piece
// this measures the length to rounding, and a straight piece's constant speed exactly.
constexpr double kGaussX[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
constexpr double kGaussW[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                               0.2369268850561891};

}  // namespace

void Curve::SetPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    BuildPieces();
    BuildTable();
}

// Centripetal parameterisation: the parameter advances by the square root of each chord's length. The
// derivative at a point, taken in that parameter from its two neighbours, is shared by the pieces on either
// side, which is what makes the joins smooth.
void Curve::BuildPieces() {
    pieces_.clear();
    const int n = pointCount();
    if (n < 2) return;
    std::vector<D3> p(n);
    for (int i = 0; i < n; ++i) p[i] = ToD3(points_[i]);
    std::vector<double> knot(n - 1);
    std::vector<bool> real(n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        const double chord = Norm(p[i + 1] - p[i]);
        real[i] = chord > kSamePoint;
        knot[i] = std::sqrt(chord);
    }
    std::vector<D3> m(n);  // derivative at each point, per unit of parameter
    for (int i = 0; i < n; ++i) {
        const bool left = i > 0 && real[i - 1], right = i + 1 < n && real[i];
        if (left && right) {
            const double k0 = knot[i - 1], k1 = knot[i];
            m[i] =
                (p[i] - p[i - 1]) * (1 / k0) - (p[i + 1] - p[i - 1]) * (1 / (k0 + k1)) + (p[i + 1] - p[i]) * (1 / k1);
        } else if (left) {
            m[i] = (p[i] - p[i - 1]) * (1 / knot[i - 1]);
        } else if (right) {
            m[i] = (p[i + 1] - p[i]) * (1 / knot[i]);
        }
    }
    pieces_.resize(n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        Piece& piece = pieces_[i];
        piece.a = p[i];
        if (!real[i]) continue;
        const D3 m0 = m[i] * knot[i], m1 = m[i + 1] * knot[i], span = p[i + 1] - p[i];
        piece.b = m0;
        piece.c = span * 3 - m0 * 2 - m1;
        piece.d = span * -2 + m0 + m1;
        piece.fallback = span * (1 / Norm(span));
    }
    // A repeated point's piece has no chord; it borrows the direction of the nearest piece that has one.
    for (int i = 1; i < n - 1; ++i)
        if (!real[i]) pieces_[i].fallback = pieces_[i - 1].fallback;
    for (int i = n - 3; i >= 0; --i)
        if (!real[i] && Norm(pieces_[i].fallback) == 0) pieces_[i].fallback = pieces_[i + 1].fallback;
}

void Curve::BuildTable() {
    cumulative_.clear();
    samples_.clear();
    if (pieces_.empty()) return;
    constexpr int K = kSamplesPerPiece;
    cumulative_.reserve(pieces_.size() * K + 1);
    samples_.reserve(pieces_.size() * K + 1);
    double total = 0;
    for (const Piece& piece : pieces_) {
        for (int k = 0; k < K; ++k) {
            const double u0 = double(k) / K;
            cumulative_.push_back(total);
            samples_.push_back(piece.a + (piece.b + (piece.c + piece.d * u0) * u0) * u0);
            const double half = 0.5 / K, mid = (k + 0.5) / K;
            for (int g = 0; g < 5; ++g) {
                const double u = mid + half * kGaussX[g];
                total += kGaussW[g] * half * Norm(piece.b + (piece.c * 2 + piece.d * (3 * u)) * u);
            }
        }
    }
    cumulative_.push_back(total);
    const Piece& last = pieces_.back();
    samples_.push_back(last.a + last.b + last.c + last.d);
}

double Curve::PointDistance(int index) const {
    if (cumulative_.empty()) return 0;
    index = std::clamp(index, 0, pointCount() - 1);
    return cumulative_[size_t(index) * kSamplesPerPiece];
}

// Within one table interval the parameter is a cubic in the distance whose slopes at both entries are the
// inverse of the curve's speed there, so equal steps of distance stay equal steps in space across the
// interval and across its ends. The slopes are capped at three times the interval's mean slope, which
// keeps the cubic rising (a place never moves backwards as the distance grows).
Curve::Place Curve::Locate(double distance) const {
    constexpr int K = kSamplesPerPiece;
    const int intervals = int(cumulative_.size()) - 1;
    distance = distance > 0 ? std::min(distance, length()) : 0.0;  // a NaN reads as the start
    // The last entry not beyond the distance: over a repeated point's empty piece this is the entry where
    // the next real piece begins.
    int j = int(std::upper_bound(cumulative_.begin(), cumulative_.end(), distance) - cumulative_.begin()) - 1;
    j = std::clamp(j, 0, intervals - 1);
    const double width = cumulative_[j + 1] - cumulative_[j];
    const int piece = j / K, k = j % K;
    if (width <= 0) return {piece, double(k) / K};
    const double x = std::clamp((distance - cumulative_[j]) / width, 0.0, 1.0);
    const Piece& p = pieces_[piece];
    const double u0 = double(k) / K, u1 = double(k + 1) / K;
    const auto slope = [&](double u) {
        const double speed = Norm(p.b + (p.c * 2 + p.d * (3 * u)) * u);
        return speed * 3 > width * K ? width * K / speed : 3.0;
    };
    const double m0 = slope(u0), m1 = slope(u1), x2 = x * x, x3 = x2 * x;
    const double y = (x3 - 2 * x2 + x) * m0 + (3 * x2 - 2 * x3) + (x3 - x2) * m1;
    return {piece, u0 + std::clamp(y, 0.0, 1.0) / K};
}

double Curve::DistanceOf(int piece, double u) const {
    constexpr int K = kSamplesPerPiece;
    const int k = std::clamp(int(u * K), 0, K - 1);
    const Piece& p = pieces_[piece];
    const double u0 = double(k) / K, half = (u - u0) / 2, mid = u0 + half;
    double along = 0;
    for (int g = 0; g < 5; ++g) {
        const double t = mid + half * kGaussX[g];
        along += kGaussW[g] * half * Norm(p.b + (p.c * 2 + p.d * (3 * t)) * t);
    }
    return cumulative_[size_t(piece) * K + k] + along;
}

CurvePoint Curve::Evaluate(const Place& place) const {
    const Piece& piece = pieces_[place.piece];
    const double u = place.u;
    const D3 position = piece.a + (piece.b + (piece.c + piece.d * u) * u) * u;
    const D3 derivative = piece.b + (piece.c * 2 + piece.d * (3 * u)) * u;
    const double speed = Norm(derivative);
    const D3 tangent = speed > kNoDirection ? derivative * (1 / speed) : piece.fallback;
    return {ToVec3(position), ToVec3(tangent)};
}

CurvePoint Curve::At(double distance) const {
    if (pieces_.empty()) return {points_.empty() ? Vec3{} : points_[0], Vec3{}};
    return Evaluate(Locate(distance));
}

// The nearest table segment first, then a few Newton steps on the cubic itself so that a place read off
// the curve projects back to its own distance.
double Curve::Project(Vec3 point) const {
    if (pieces_.empty()) return 0;
    constexpr int K = kSamplesPerPiece;
    const D3 x = ToD3(point);
    int best = 0;
    double bestF = 0, bestSq = INFINITY;
    for (int j = 0; j + 1 < int(samples_.size()); ++j) {
        const D3 s = samples_[j], e = samples_[j + 1] - s;
        const double ee = Dot(e, e);
        const double f = ee > 0 ? std::clamp(Dot(x - s, e) / ee, 0.0, 1.0) : 0.0;
        const D3 off = s + e * f - x;
        if (const double sq = Dot(off, off); sq < bestSq) {
            bestSq = sq;
            best = j;
            bestF = f;
        }
    }
    const Piece& piece = pieces_[best / K];
    const double lo = std::max(0.0, double(best % K - 1) / K), hi = std::min(1.0, double(best % K + 2) / K);
    double u = (best % K + bestF) / K;
    for (int step = 0; step < 6; ++step) {
        const D3 off = piece.a + (piece.b + (piece.c + piece.d * u) * u) * u - x;
        const D3 d1 = piece.b + (piece.c * 2 + piece.d * (3 * u)) * u;
        const D3 d2 = piece.c * 2 + piece.d * (6 * u);
        const double g = Dot(off, d1), slope = Dot(d1, d1) + Dot(off, d2);
        if (slope <= 0) break;
        u = std::clamp(u - g / slope, lo, hi);
    }
    return DistanceOf(best / K, u);
}

}  // namespace spline
