// The UI pass of the frame builder: canvases in drawing order, their images, raw images, texts and
// particles.
#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIOrder.h"

namespace engine {
namespace {

constexpr int kCornerSegments = 6;

bool Visible(const Rect& r, Color c) { return r.width > 0 && r.height > 0 && c.a > 0; }

// The part of the rect (and of the texture) a filled image shows. Screen y runs down, texture v too.
bool Cut(const Image& image, Rect* r, Rect* uv) {
    float f = Clamp01(image.fillAmount);
    if (f <= 0) return false;
    if (image.fillMethod == FillMethod::Horizontal) {
        if (image.fillOrigin == 1) {
            r->x += r->width * (1 - f);
            uv->x += uv->width * (1 - f);
        }
        r->width *= f;
        uv->width *= f;
    } else {
        if (image.fillOrigin == 0) {
            r->y += r->height * (1 - f);
            uv->y += uv->height * (1 - f);
        }
        r->height *= f;
        uv->height *= f;
    }
    return true;
}

// The sprite's proportions, centred in the rect.
Rect FitAspect(const Rect& r, const Texture& sprite) {
    float aspect = float(sprite.width) / float(sprite.height);
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

Vec2 UvAt(const Rect& screen, const Rect& uv, Vec2 p) {
    return {uv.x + (p.x - screen.x) / screen.width * uv.width, uv.y + (p.y - screen.y) / screen.height * uv.height};
}

// The outline of a rounded rect: each corner an arc of kCornerSegments steps, clockwise on screen.
template <class F>
void ForEachRimPoint(const Rect& r, float radius, F&& f) {
    const Vec2 arcCentres[4] = {{r.x + radius, r.y + radius},
                                {r.x + r.width - radius, r.y + radius},
                                {r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = kPi + corner * 0.5f * kPi;  // top left begins pointing left
        for (int i = 0; i <= kCornerSegments; ++i) {
            float a = start + 0.5f * kPi * float(i) / kCornerSegments;
            f(Vec2{arcCentres[corner].x + std::cos(a) * radius, arcCentres[corner].y + std::sin(a) * radius});
        }
    }
}

void AppendQuad(DrawTriangles& t, const Rect& r, const Rect& uv, Color color) {
    int first = int(t.vertices.size());
    t.vertices.push_back({{r.x, r.y}, color, {uv.x, uv.y}});
    t.vertices.push_back({{r.x + r.width, r.y}, color, {uv.x + uv.width, uv.y}});
    t.vertices.push_back({{r.x + r.width, r.y + r.height}, color, {uv.x + uv.width, uv.y + uv.height}});
    t.vertices.push_back({{r.x, r.y + r.height}, color, {uv.x, uv.y + uv.height}});
    const int q[6] = {0, 1, 2, 0, 2, 3};
    for (int k : q) t.indices.push_back(first + k);
}

// A fan round the centre.
void AppendRoundedQuad(DrawTriangles& t, const Rect& r, const Rect& uv, Color color, float radius) {
    int centre = int(t.vertices.size());
    Vec2 c = r.center();
    t.vertices.push_back({c, color, UvAt(r, uv, c)});
    ForEachRimPoint(r, radius, [&](Vec2 p) { t.vertices.push_back({p, color, UvAt(r, uv, p)}); });
    const int rim = 4 * (kCornerSegments + 1);
    for (int i = 0; i < rim; ++i) {
        t.indices.push_back(centre);
        t.indices.push_back(centre + 1 + i);
        t.indices.push_back(centre + 1 + (i + 1) % rim);
    }
}

float ScaledRadius(const Image& image, const Rect& r) {
    float radius = image.cornerRadius * std::fabs(image.transform().lossyScale().x);
    return std::min(radius, 0.5f * std::min(r.width, r.height));
}

// The comparison the graphic's material asks for; only a graphic that asks for one looks for its mask.
StencilCompare StencilOf(const Graphic& g) {
    MaterialPtr m = g.materialForRendering();
    if (!m || !m->HasProperty("_StencilComp")) return StencilCompare::Disabled;
    const int c = m->GetInt("_StencilComp");
    return c == int(StencilCompare::Equal) || c == int(StencilCompare::NotEqual) ? StencilCompare(c)
                                                                                 : StencilCompare::Disabled;
}

// The nearest active mask above the graphic's own object.
const Mask* MaskAbove(const Graphic& g) {
    for (Transform* t = g.transform().parent(); t; t = t->parent())
        if (const Mask* m = t->gameObject().GetComponent<Mask>(); m && m->isActiveAndEnabled()) return m;
    return nullptr;
}

// The mask's shape on screen: its image's rect, rounded as the image is, or its bare rect.
void MaskShape(const Mask& mask, std::vector<Vec2>& out) {
    out.clear();
    RectTransform* rt = mask.gameObject().rectTransform();
    if (!rt) return;
    const Rect r = rt->GetScreenRect();
    const Image* image = mask.GetComponent<Image>();
    const float radius = image ? ScaledRadius(*image, r) : 0;
    if (radius > 0.5f) {
        ForEachRimPoint(r, radius, [&](Vec2 p) { out.push_back(p); });
        return;
    }
    out = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
}

}  // namespace

void FrameBuilder::uiPass(Engine& engine) {
    lastMergeable_ = false;
    ForEachUIObject(engine, [&](Canvas&, GameObject& obj) { uiObject(engine, obj); });
}

void FrameBuilder::uiObject(Engine& engine, GameObject& obj) {
    for (auto& c : obj.components()) {
        Component* comp = c.get();
        if (!comp->isActiveAndEnabled()) continue;
        if (auto* image = ComponentAs<Image>(comp))
            drawImage(*image);
        else if (auto* raw = ComponentAs<RawImage>(comp))
            drawRawImage(*raw);
        else if (auto* label = ComponentAs<Text>(comp))
            drawText(*label);
        else if (auto* particles = ComponentAs<ParticleSystem>(comp))
            drawUIParticles(engine, *particles);
    }
}

bool FrameBuilder::onScreen(const Rect& r, float margin) const {
    return r.x + r.width + margin > 0 && r.y + r.height + margin > 0 && r.x - margin < float(out_->width) &&
           r.y - margin < float(out_->height);
}

void FrameBuilder::drawImage(const Image& image) {
    RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Rect r = rt->GetScreenRect();
    Color color = image.drawColor();
    if (!Visible(r, color) || !onScreen(r)) return;
    Rect uv{0, 0, 1, 1};
    if (image.preserveAspect && image.sprite && image.sprite->width > 0 && image.sprite->height > 0)
        r = FitAspect(r, *image.sprite);
    if (image.type == ImageType::Filled && !Cut(image, &r, &uv)) return;
    const float radius = ScaledRadius(image, r);
    const StencilCompare stencil = StencilOf(image);
    if (stencil != StencilCompare::Disabled) {
        drawStencilled(image, image.sprite, r, uv, color, stencil);  // as a plain rect: the corners are the mask's
        return;
    }
    DrawTriangles& t = triangles(image.sprite, true);
    if (radius > 0.5f)
        AppendRoundedQuad(t, r, uv, color, radius);
    else
        AppendQuad(t, r, uv, color);
}

// Draws the rect cut against the graphic's mask; with no mask above it, whole.
void FrameBuilder::drawStencilled(const Graphic& graphic, const TexturePtr& texture, const Rect& r, const Rect& uv,
                                  Color color, StencilCompare compare) {
    if (const Mask* mask = MaskAbove(graphic)) {
        MaskShape(*mask, maskShape_);
        stencil_.SetMask(maskShape_);
    } else {
        compare = StencilCompare::Always;
    }
    stencil_.SetBounds({0, 0, float(out_->width), float(out_->height)});
    stencil_.Clip(r, uv, color, compare, triangles(texture, true));
}

void FrameBuilder::drawRawImage(const RawImage& image) {
    RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Rect r = rt->GetScreenRect();
    if (!Visible(r, image.drawColor()) || !onScreen(r)) return;
    const StencilCompare stencil = StencilOf(image);
    if (stencil == StencilCompare::Disabled) {
        quad(image.texture, r, image.uvRect, image.drawColor());
        return;
    }
    drawStencilled(image, image.texture, r, image.uvRect, image.drawColor(), stencil);
}

void FrameBuilder::drawText(const Text& label) {
    RectTransform* rt = label.rectTransform();
    if (!rt || label.text.empty()) return;
    Color color = label.drawColor();
    if (color.a <= 0) return;
    Rect r = rt->GetScreenRect();
    const float fontSize = label.fontSize * std::fabs(label.transform().lossyScale().y);
    // A label's text may spill out of its rect (a line wider than it, a font taller): only one well clear
    // of the screen is left out.
    if (!onScreen(r, std::max(fontSize, std::max(r.width, r.height)))) return;
    DrawText& t = text();
    t.text.assign(label.text);
    t.rectMin = r.min();
    t.rectSize = r.size();
    t.fontSize = fontSize;
    t.color = color;
    t.align = label.alignment;
    t.bold = label.bold;
    t.wrap = label.wrap;
}

void FrameBuilder::quad(const TexturePtr& texture, const Rect& r, const Rect& uv, Color color) {
    AppendQuad(triangles(texture, true), r, uv, color);
}

}  // namespace engine
