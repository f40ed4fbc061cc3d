#pragma once
// The look of the match screens: palette, type scale, shapes and spacing, in reference units
// of the 1920 x 1080 canvas.
#include "engine/core/Math.h"

namespace screens {

namespace colors {
using engine::Color;
constexpr Color kGround = Color::rgba8(0x14, 0x12, 0x1F);
constexpr Color kBackdrop = Color::rgba8(0x14, 0x12, 0x1F, 210);
// Opaque: a banner left up behind an end screen must not show through it.
constexpr Color kPanel = Color::rgba8(0x23, 0x25, 0x3A);
constexpr Color kPlate = Color::rgba8(0x2E, 0x31, 0x4C);  // rows and tiles inside a panel
constexpr Color kHud = Color::rgba8(0x23, 0x25, 0x3A, 215);
constexpr Color kHighlight = Color::rgba8(0xF2, 0xD1, 0x6B);
constexpr Color kPrimary = Color::rgba8(0xF2, 0xB3, 0x3D);
constexpr Color kPrimaryInk = Color::rgba8(0x1A, 0x1A, 0x1A);
constexpr Color kSecondary = Color::rgba8(0x3A, 0x3F, 0x58);
constexpr Color kDanger = Color::rgba8(0xE0, 0x44, 0x3A);
constexpr Color kSuccess = Color::rgba8(0x4C, 0xC3, 0x8A);
constexpr Color kText = Color::rgba8(0xF5, 0xF5, 0xF7);
constexpr Color kMuted = Color::rgba8(0xA9, 0xAE, 0xC4);
constexpr Color kStarEarned = Color::rgba8(0xFF, 0xD2, 0x3F);
constexpr Color kStarEmpty = Color::rgba8(0x4A, 0x4E, 0x66);
constexpr Color kCoin = Color::rgba8(0xFF, 0xC8, 0x3D);
constexpr Color kCover = Color::rgba8(0x14, 0x12, 0x1F, 215);
constexpr Color kPlayer = Color::rgba8(0x2F, 0x7D, 0xE1);
constexpr Color kSecondPlayer = Color::rgba8(0x3C, 0xC4, 0x7C);
}  // namespace colors

namespace type {
constexpr float kTitle = 120.0f;
constexpr float kHeading = 64.0f;
constexpr float kButton = 44.0f;
constexpr float kBody = 32.0f;
constexpr float kCaption = 24.0f;
}  // namespace type

constexpr float kPanelRadius = 28.0f;
constexpr float kButtonRadius = 22.0f;
constexpr float kIcon = 64.0f;
constexpr float kGap = 24.0f;  // between buttons
// The smallest side of anything pressed: a fingertip with room to spare.
constexpr float kTarget = 120.0f;
// Clear of every edge: 4 % of the shorter side, which is at most 1440 units tall on a 4:3
// output, rounded up.
constexpr float kSafeMargin = 64.0f;
constexpr float kPanelShadow = 14.0f;
constexpr float kButtonShadow = 6.0f;

}  // namespace screens
