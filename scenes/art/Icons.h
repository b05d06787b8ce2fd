#pragma once
// The interface's pictures, drawn by code: icons, the bonus pickups, a panel background and a sparkle for
// particles. Everything has a transparent background and straight (not premultiplied) alpha.
#include <array>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace scenes::art {

enum class IconKind {
    Coin,
    Diamond,
    TapPower,
    SoundOn,
    SoundOff,
    Shop,
    Collector,
    ArrowLeft,
    ArrowRight,
    Time,
    Capacity,
    Video,
    CandyCane,
    Leaderboard,
    Close,
    Gift,
};
constexpr std::array<IconKind, 16> kAllIconKinds = {
    IconKind::Coin,       IconKind::Diamond,     IconKind::TapPower,  IconKind::SoundOn,
    IconKind::SoundOff,   IconKind::Shop,        IconKind::Collector, IconKind::ArrowLeft,
    IconKind::ArrowRight, IconKind::Time,        IconKind::Capacity,  IconKind::Video,
    IconKind::CandyCane,  IconKind::Leaderboard, IconKind::Close,     IconKind::Gift};

// "coin", "diamond", "tapPower", ... also the texture's name.
const char* IconName(IconKind kind);

// A square icon `size` pixels across (128 is the size the art is designed at; 32 and up stay legible),
// shared by everyone who asks for the same kind and size.
engine::TexturePtr MakeIcon(IconKind kind, int size = 128);
// The same picture painted anew.
engine::TexturePtr PaintIcon(IconKind kind, int size = 128);
// The same shared texture as MakeIcon's, its pixels painted only when it is first drawn: what the scenes
// use, since most of what they build is not on screen in a given run.
engine::TexturePtr IconWhenDrawn(IconKind kind, int size = 128);

// A rounded panel for buttons and popups: a vertical gradient from `top` to `bottom`, a `border` of
// `borderWidth` pixels and corners of `cornerRadius` pixels, with a soft light line along the top.
struct PanelStyle {
    engine::Color top{1.0f, 0.95f, 0.82f};
    engine::Color bottom{0.98f, 0.82f, 0.55f};
    engine::Color border{0.55f, 0.32f, 0.14f};
    float cornerRadius = 24;
    float borderWidth = 5;
};
engine::TexturePtr MakePanel(int width, int height, const PanelStyle& style = {});
// The same picture, painted only when it is first drawn.
engine::TexturePtr PanelWhenDrawn(int width, int height, const PanelStyle& style = {});

// A white four-pointed sparkle with a soft glow, for tinting in particle bursts.
engine::TexturePtr MakeSparkle(int size = 64);

}  // namespace scenes::art
