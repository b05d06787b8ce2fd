#pragma once
// Building blocks for the game's procedural models: surfaces of revolution, ellipsoids, boxes, tubes along
// curves, merging with a transform, normals and colour helpers. Every generator returns an engine::Mesh in
// its own local space; models are put together with AppendMesh and a Mat4::TRS placement.
//
// Conventions shared by every model of the game: +y is up, models face +z (the engine's forward), a
// triangle (a, b, c) is wound so that Cross(b - a, c - a) points out of the surface, and normals are unit
// length. Colours are linear 0..1 with alpha 1 unless a part is meant to be see-through.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Mesh.h"

namespace scenes::art {

using engine::Color;
using engine::Mesh;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// What a colour function knows about the vertex it paints. `u` runs around a surface (0..1), `v` along it
// (0 at the start of a profile or path, 1 at its end).
struct VertexInfo {
    Vec3 position;
    Vec3 normal;
    float u = 0;
    float v = 0;
};
using ColorFn = std::function<Color(const VertexInfo&)>;

ColorFn Solid(Color c);
// A vertical gradient between two heights (bottom colour at yBottom and below).
ColorFn VerticalGradient(Color bottom, Color top, float yBottom, float yTop);

Color Rgb(float r, float g, float b, float a = 1.0f);
Color Mix(Color a, Color b, float t);
// Multiplies red, green and blue by `factor` (below 1 darkens), clamped to 0..1.
Color Shade(Color c, float factor);
// Moves a colour towards white by t (0..1).
Color Lighten(Color c, float t);

// Repeatable pseudo-random helpers, so the art is the same on every run and machine.
float Hash01(int a, int b = 0, int c = 0);
// Smooth value noise in about -1..1.
float Noise3(Vec3 p);

// Surface of revolution about +y. Each profile point is (radius, height), listed bottom to top; a point with
// radius 0 closes the surface there. `segments` is the number of slices around.
Mesh Lathe(const std::vector<Vec2>& profile, int segments, const ColorFn& color);

// An ellipsoid centred at the origin with smooth analytic normals.
Mesh Ellipsoid(Vec3 radii, int segments, int rings, const ColorFn& color);

// An axis-aligned box centred at the origin, flat shaded.
Mesh Box(Vec3 size, Color color);

// A tube along a polyline; radius(t) gives the radius at t = 0..1 of the length (0 closes it to a point).
// Open ends are closed with flat caps when `capEnds` is set.
Mesh Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides, const ColorFn& color,
          bool capEnds = true);

// Rotation-minimising frames along a polyline (the tube's own), for laying things along a path.
struct PathFrame {
    Vec3 tangent, normal, binormal;
};
std::vector<PathFrame> PathFrames(const std::vector<Vec3>& path);

// A thin two-sided plate in the xy plane, `thickness` through, filled as a fan from `centre` (every outline
// point must be visible from it). The front faces +z. Colour functions see v = distance from the centre
// over the farthest outline point's distance.
Mesh Plate(const std::vector<Vec2>& outline, Vec2 centre, float thickness, const ColorFn& color);

// Points along a quadratic or cubic Bezier curve, `count` of them including both ends.
std::vector<Vec3> Bezier(Vec3 p0, Vec3 p1, Vec3 p2, int count);
std::vector<Vec3> Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int count);

// Appends `src` to `dst`, moving positions by `transform` and turning normals with its inverse transpose.
void AppendMesh(Mesh& dst, const Mesh& src, const engine::Mat4& transform = {});
// The same with a placement given as translation, rotation and scale.
void AppendAt(Mesh& dst, const Mesh& src, Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::one());

// Smooth, area-weighted normals; vertices at the same position share one normal so that seams do not show.
void RecomputeNormals(Mesh& mesh);
// Gives every triangle its own three vertices and its face normal (a cut-gem look).
void FlatShade(Mesh& mesh);
// Gives a thin open sheet (a leaf, a fin) a back: a copy facing the other way, `gap` behind the front.
void AddBackFaces(Mesh& sheet, float gap = 0.002f);
// Repaints every vertex.
void Recolor(Mesh& mesh, const ColorFn& color);

// Wraps a finished mesh for sharing between objects.
engine::MeshPtr Share(Mesh mesh);

}  // namespace scenes::art
