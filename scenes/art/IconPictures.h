#pragma once
// The drawings behind MakeIcon, each painting one icon into a canvas laid out as a unit square.
#include "scenes/art/Canvas.h"

namespace scenes::art::icons {

Color Rgb(float r, float g, float b, float a = 1.0f);

// Pieces that several icons share.
void DrawCoin(Canvas& c, Vec2 centre, float radius, bool shadow);
void DrawGem(Canvas& c, Vec2 centre, float scale);
void DrawTwinkle(Canvas& c, Vec2 centre, float radius);

void DrawCoinIcon(Canvas& c);
void DrawDiamondIcon(Canvas& c);
void DrawTapPower(Canvas& c);
void DrawSound(Canvas& c, bool on);
void DrawShop(Canvas& c);
void DrawCollector(Canvas& c);
void DrawArrow(Canvas& c, bool right);
void DrawTime(Canvas& c);
void DrawCapacity(Canvas& c);
void DrawVideo(Canvas& c);
void DrawCandyCane(Canvas& c);
void DrawLeaderboard(Canvas& c);
void DrawClose(Canvas& c);
void DrawGift(Canvas& c);

}  // namespace scenes::art::icons
