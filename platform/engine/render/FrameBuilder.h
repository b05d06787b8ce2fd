#pragma once
// Builds the frame's draw list from the scene, in drawing order:
//   1. the 3D pass through Camera::main(): every active MeshRenderer's triangles in world space, back faces
//      culled, clipped at the near plane, projected to pixels, lit by one directional light (Light, or a
//      default one) with the vertex colours times the renderer's tint, and sorted back to front across all
//      meshes (the painter's algorithm, per triangle); one plain-colour batch, of which the triangles of
//      static meshes that sort before anything moving come as a still batch of their own, and before those the
//      farthest triangles of meshes covered below a height (MeshRenderer::coveredBelow) as a batch that
//      says below which screen line it is covered;
//   2. world particles as small camera-facing soft discs, back to front;
//   3. every root canvas by sortingOrder, its objects in hierarchy order: images (textured or plain quads,
//      rounded corners as a fan, filled images cut), raw images, texts, and particles that live in the
//      canvas; neighbouring quads with the same texture share a batch. A graphic whose material asks for a
//      stencil comparison is cut against the mask above it (StencilClip.h).
// The clear colour is the camera's background colour.
//
// A FrameBuilder keeps its scratch buffers and the draw list's storage from frame to frame, so that a
// steady scene builds without allocating; each engine has one (BuildDrawList below uses it).
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/StencilClip.h"
#include "platform/engine/scene3d/Camera.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class Image;
class ParticleSystem;
class RawImage;
class Text;
struct Rect;

class FrameBuilder {
public:
    // Builds into `out`, reusing the storage it already holds. The screen size should be Application's
    // (the camera and the canvases measure with it).
    void Build(Engine& engine, int screenWidth, int screenHeight, DrawList& out);

    // The soft round texture particles are drawn with.
    static const TexturePtr& ParticleTexture();

private:
    struct LitVertex {
        Vec3 view;
        Color color;
    };
    struct LightRig;

    void begin(DrawList& out);
    void end();
    DrawTriangles& triangles(const TexturePtr& texture, bool canMerge);
    DrawText& text();
    DrawCommand& nextCommand(DrawCommand::Kind kind);

    void meshPass(Engine& engine, const CameraView& view);
    void meshTriangles(const LitVertex& a, const LitVertex& b, const LitVertex& c, const CameraView& view);
    void emitTriangle(const LitVertex* v, const CameraView& view);
    bool noteUncovered(const LitVertex* v, const Vec2* s, const CameraView& view);
    void flushMeshes();
    size_t stillTriangles() const;
    void copyTriangles(size_t from, size_t to, DrawTriangles& out) const;
    void particlePass(Engine& engine, const CameraView& view);
    void uiPass(Engine& engine);
    void uiObject(Engine& engine, GameObject& obj);
    void drawImage(const Image& image);
    void drawRawImage(const RawImage& image);
    void drawText(const Text& label);
    // Whether a rect (grown by `margin` on every side) meets the screen: what lies wholly off it is neither
    // drawn nor painted (a closed panel parked below the screen costs nothing).
    bool onScreen(const Rect& r, float margin = 0) const;
    void drawUIParticles(Engine& engine, const ParticleSystem& system);
    void quad(const TexturePtr& texture, const Rect& screen, const Rect& uv, Color color);
    void drawStencilled(const Graphic& graphic, const TexturePtr& texture, const Rect& screen, const Rect& uv,
                        Color color, StencilCompare compare);

    DrawList* out_ = nullptr;
    size_t used_ = 0;  // commands of out_ written this frame
    bool lastMergeable_ = false;
    std::vector<LitVertex> lit_;
    std::vector<DrawVertex> meshVerts_;              // three per visible triangle, unsorted
    std::vector<std::pair<float, uint32_t>> order_;  // (depth, first vertex) to sort far to near
    std::vector<uint8_t> staticTriangle_;            // by first vertex / 3: from a static mesh
    std::vector<uint8_t> coveredTriangle_;           // by first vertex / 3: from a mesh covered below a height
    float depthBias_ = 0;                            // added to the sort depth of the triangles emitted
    bool emittingStatic_ = false;                    // the mesh being emitted is static
    float farthestMoving_ = 0;                       // the greatest sort depth of a moving mesh's triangle
    bool anyMoving_ = false;
    // The mesh being emitted is covered on the far side of this view-space plane (normal . p < offset).
    struct CoverPlane {
        bool active = false;
        Vec3 normal;
        float offset = 0;
    } cover_;
    float uncoveredBottom_ = 0;  // the lowest screen row the uncovered part of covered meshes reaches
    std::vector<std::pair<float, uint32_t>> particleOrder_;
    std::vector<DrawVertex> particleVerts_;
    // Cuts a graphic that meets a mask against the mask's shape.
    StencilClipper stencil_;
    std::vector<Vec2> maskShape_;
};

// The draw list of the current frame of `engine`.
DrawList BuildDrawList(Engine& engine, int screenWidth, int screenHeight);
// The same into `out`, reusing its storage: what a back end calls every frame.
void BuildDrawList(Engine& engine, int screenWidth, int screenHeight, DrawList& out);

}  // namespace engine
