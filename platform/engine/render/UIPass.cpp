// The UI pass of the frame builder: canvases in drawing order, their images, raw images, texts and
// particles.
#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/ui/Image.h"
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

void FrameBuilder::drawImage(const Image& image) {
    RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Rect r = rt->GetScreenRect();
    Color color = image.drawColor();
    if (!Visible(r, color)) return;
    Rect uv{0, 0, 1, 1};
    if (image.preserveAspect && image.sprite && image.sprite->width > 0 && image.sprite->height > 0)
        r = FitAspect(r, *image.sprite);
    if (image.type == ImageType::Filled && !Cut(image, &r, &uv)) return;
    float radius = image.cornerRadius * std::fabs(image.transform().lossyScale().x);
    radius = std::min(radius, 0.5f * std::min(r.width, r.height));
    if (radius > 0.5f)
        roundedQuad(image.sprite, r, uv, color, radius);
    else
        quad(image.sprite, r, uv, color);
}

void FrameBuilder::drawRawImage(const RawImage& image) {
    RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Rect r = rt->GetScreenRect();
    if (Visible(r, image.drawColor())) quad(image.texture, r, image.uvRect, image.drawColor());
}

void FrameBuilder::drawText(const Text& label) {
    RectTransform* rt = label.rectTransform();
    if (!rt || label.text.empty()) return;
    Color color = label.drawColor();
    if (color.a <= 0) return;
    Rect r = rt->GetScreenRect();
    DrawText& t = text();
    t.text.assign(label.text);
    t.rectMin = r.min();
    t.rectSize = r.size();
    t.fontSize = label.fontSize * std::fabs(label.transform().lossyScale().y);
    t.color = color;
    t.align = label.alignment;
    t.bold = label.bold;
    t.wrap = label.wrap;
}

void FrameBuilder::quad(const TexturePtr& texture, const Rect& r, const Rect& uv, Color color) {
    DrawTriangles& t = triangles(texture, true);
    int first = int(t.vertices.size());
    t.vertices.push_back({{r.x, r.y}, color, {uv.x, uv.y}});
    t.vertices.push_back({{r.x + r.width, r.y}, color, {uv.x + uv.width, uv.y}});
    t.vertices.push_back({{r.x + r.width, r.y + r.height}, color, {uv.x + uv.width, uv.y + uv.height}});
    t.vertices.push_back({{r.x, r.y + r.height}, color, {uv.x, uv.y + uv.height}});
    const int q[6] = {0, 1, 2, 0, 2, 3};
    for (int k : q) t.indices.push_back(first + k);
}

// A fan round the centre: each corner an arc of kCornerSegments steps, clockwise on screen.
void FrameBuilder::roundedQuad(const TexturePtr& texture, const Rect& r, const Rect& uv, Color color, float radius) {
    DrawTriangles& t = triangles(texture, true);
    int centre = int(t.vertices.size());
    Vec2 c = r.center();
    t.vertices.push_back({c, color, UvAt(r, uv, c)});
    const Vec2 arcCentres[4] = {{r.x + radius, r.y + radius},
                                {r.x + r.width - radius, r.y + radius},
                                {r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = kPi + corner * 0.5f * kPi;  // top left begins pointing left
        for (int i = 0; i <= kCornerSegments; ++i) {
            float a = start + 0.5f * kPi * float(i) / kCornerSegments;
            Vec2 p{arcCentres[corner].x + std::cos(a) * radius, arcCentres[corner].y + std::sin(a) * radius};
            t.vertices.push_back({p, color, UvAt(r, uv, p)});
        }
    }
    const int rim = 4 * (kCornerSegments + 1);
    for (int i = 0; i < rim; ++i) {
        t.indices.push_back(centre);
        t.indices.push_back(centre + 1 + i);
        t.indices.push_back(centre + 1 + (i + 1) % rim);
    }
}

}  // namespace engine
