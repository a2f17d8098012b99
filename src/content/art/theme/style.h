/*
 * Fixes the colours, lengths, text sizes and anchor points that the theme's pages and HUDs share,
 * so that a change here reaches everything that uses them.
 */
#pragma once

#include "engine/core/vocabulary.h"

namespace ui {

using namespace engine::vocabulary;

inline constexpr Color kAccent = Color::Hex(0xffb52e);
inline constexpr Color kOnAccent = Color::Hex(0x221703);
inline constexpr Color kText = Color::Hex(0xf5f1e8);
inline constexpr Color kMutedText = Color::Hex(0xa9b1ba);
inline constexpr Color kGood = Color::Hex(0x7fd66b);
inline constexpr Color kDanger = Color::Hex(0xf0533f);
inline constexpr Color kFriend = Color::Hex(0x58b7f2);

inline constexpr Color kNight = Color::Hex(0x0b0f14);  ///< For scrims and fades.
inline constexpr Color kPanel = Color::Hex(0x141b23, 0.9f);
inline constexpr Color kRaised = Color::Hex(0x2d3946, 0.95f);  ///< Buttons and tiles.
inline constexpr Color kSunken = Color::Hex(0x06090d, 0.6f);   ///< Tracks, slots and fields.
// The colour of `kNight` at half opacity; change the two together.
inline constexpr Color kGlass = Color::Hex(0x0b0f14, 0.5f);    ///< Behind what is on a HUD.
inline constexpr Color kHairline = Color::Hex(0xffffff, 0.12f);

inline constexpr float kGap = 8;  ///< The grid.
// Two steps of `kGap`. The padding is three steps, the page margin five, a control's height seven
// and the title bar's twelve, which keeps them on the grid.
inline constexpr float kWideGap = 16;
inline constexpr float kPadding = 24;
inline constexpr float kPageMargin = 40;
inline constexpr float kRadius = 10;
inline constexpr float kControlHeight = 56;
inline constexpr float kTitleBarHeight = 96;

inline constexpr float kDisplaySize = 72;
inline constexpr float kTitleSize = 40;
inline constexpr float kHeadingSize = 26;
inline constexpr float kBodySize = 20;
inline constexpr float kCaptionSize = 15;

/// Places in a parent, for `Piece::At`.
inline constexpr Vec2 kTopLeft{0, 1};
// Shares of the parent's size: x runs from 0 at the left to 1 at the right, y from 0 at the bottom
// to 1 at the top.
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

}  // namespace ui
