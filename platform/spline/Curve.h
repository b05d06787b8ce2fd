#pragma once
// A smooth curve through a list of points, addressed by distance along it.
//
// Between each pair of neighbouring points the curve is a centripetal Catmull-Rom cubic: it passes through
// every point, its direction turns without a jump where two pieces meet, and unevenly spaced points give
// no loops or cusps (a camera path's stops are rarely evenly spaced). The two end pieces start and finish
// along their own chord, so a curve of two points is the straight line between them.
//
// A point given twice in a row is a deliberate corner: the curve comes into it and leaves it along the
// chords either side.
//
// Distances are measured along the curve. The length is integrated once when the points are set and kept
// in a table that turns a distance into a place on a piece; evaluating never integrates again.
#include <vector>

#include "platform/engine/Math.h"

namespace spline {

struct CurvePoint {
    engine::Vec3 position;
    // Unit direction of increasing distance. Where the curve has no direction of its own (a curve of one
    // point, a reversal on a point) it is the nearest piece's chord, or zero when there is none.
    engine::Vec3 tangent;
};

class Curve {
public:
    void SetPoints(std::vector<engine::Vec3> points);
    const std::vector<engine::Vec3>& points() const { return points_; }
    int pointCount() const { return int(points_.size()); }

    double length() const { return cumulative_.empty() ? 0.0 : cumulative_.back(); }
    // Distance from the start to point `index` (0 for an out-of-range index on an empty curve).
    double PointDistance(int index) const;

    // The place at `distance`, clamped to the curve.
    CurvePoint At(double distance) const;
    // Distance of the place on the curve nearest to `p`.
    double Project(engine::Vec3 p) const;

    // Table entries per piece: with the curve's speed known at each, equal steps of distance come out
    // equal steps along the curve to about a millionth.
    static constexpr int kSamplesPerPiece = 32;

    // The pieces' arithmetic runs in double, so that lengths and places do not drift with the table.
    struct D3 {
        double x = 0, y = 0, z = 0;
    };

private:
    // p(u) = a + b u + c u^2 + d u^3 for u in [0, 1].
    struct Piece {
        D3 a, b, c, d;
        D3 fallback;  // unit direction used where the derivative vanishes
    };
    struct Place {
        int piece;
        double u;
    };

    void BuildPieces();
    void BuildTable();
    Place Locate(double distance) const;
    double DistanceOf(int piece, double u) const;
    CurvePoint Evaluate(const Place& place) const;

    std::vector<engine::Vec3> points_;
    std::vector<Piece> pieces_;
    // Distance at u = k / kSamplesPerPiece of each piece, piece after piece, ending with the length.
    std::vector<double> cumulative_;
    std::vector<D3> samples_;  // the curve's position at each table entry, for projection
};

}  // namespace spline
