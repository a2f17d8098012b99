/*
 * Bakes a table of timed colours into three one-row bitmaps, for sky, sun and ambient light, and
 * hands them to a `DayNightCycle` together with the sun it is to drive. All three strips are
 * sampled from the same marks at the same times, so the colours stay in step through the day.
 */
#include "content/online/wilds/wilds.h"
#include "engine/core/bitmap.h"
#include "engine/scene/scene.h"
#include "online/framework/world/day_night_cycle.h"

namespace content {

using namespace engine;

namespace {

constexpr int kStripWidth = 96;  ///< Pixels across a day.
constexpr float kSteps = 240;    ///< Of the fading clock, in a day.

// Rows of the table must rise in time from 0 to 1, and the last repeats the colours of the first,
// so that a day runs into the next without a jump.
struct Mark {
  float time;  ///< 0 dawn, 0.25 noon, 0.5 dusk, 0.75 midnight.
  Color sky;
  Color sun;
  Color ambient;
};

/// Night keeps a moonlit blue bright enough to see by.
// clang-format off
constexpr Mark kDay[] = {
    {0.00f, Color::Hex(0xe9a982), Color::Hex(0xffa868), Color::Hex(0x9c8c98)},
    {0.07f, Color::Hex(0xe8d6c0), Color::Hex(0xffe2c0), Color::Hex(0x98a6bc)},
    {0.25f, Color::Hex(0xe6e2d6), Color::Hex(0xfff2dc), Color::Hex(0x9aaec6)},
    {0.43f, Color::Hex(0xe9d4b8), Color::Hex(0xffdcb0), Color::Hex(0x9aa2b6)},
    {0.50f, Color::Hex(0xf08a5a), Color::Hex(0xff8a48), Color::Hex(0xa08888)},
    {0.56f, Color::Hex(0x464a74), Color::Hex(0x2c2838), Color::Hex(0x58628a)},
    {0.62f, Color::Hex(0x1c2742), Color::Hex(0x101418), Color::Hex(0x4a5880)},
    {0.88f, Color::Hex(0x1c2742), Color::Hex(0x101418), Color::Hex(0x4a5880)},
    {0.95f, Color::Hex(0x5a5a82), Color::Hex(0x403448), Color::Hex(0x646488)},
    {1.00f, Color::Hex(0xe9a982), Color::Hex(0xffa868), Color::Hex(0x9c8c98)},
};
// clang-format on

Bitmap Strip(Color Mark::*channel) {
  Bitmap strip(kStripWidth, 1);
  for (int x = 0; x < kStripWidth; ++x) {
    // The pixel's centre: 0.5 / 96 for the first and 95.5 / 96 for the last, so `t` stays strictly
    // between 0 and 1.
    const float t = (x + 0.5f) / kStripWidth;
    // Starts at 1 so that `next - 1` is a valid row.
    int next = 1;
    while (next < std::ssize(kDay) - 1 && kDay[next].time < t) ++next;
    const Mark& before = kDay[next - 1];
    const Mark& after = kDay[next];
    // For x = 48, `t` is about 0.505, between the marks at 0.50 and 0.56, which gives a share of
    // about 0.09. The floor avoids a division by zero if two marks hold the same time.
    const float share = (t - before.time) / std::max(after.time - before.time, 1e-4f);
    strip.At(x, 0) = Color32(Lerp(before.*channel, after.*channel, share));
  }
  return strip;
}

}  // namespace

void AddDayAndNight(Ref<Light> sun, float secondsPerDay, float startOfDay) {
  const Ref<::online::DayNightCycle> cycle =
      CreateNode("DayNightCycle")->Add<::online::DayNightCycle>();
  cycle->DirectionLight = sun;
  cycle->SkyColors = Strip(&Mark::sky);
  cycle->LightColor = Strip(&Mark::sun);
  cycle->AmbientColor = Strip(&Mark::ambient);
  cycle->TimePerDay = secondsPerDay;
  cycle->MaxFade = kSteps;
  cycle->Timer = startOfDay;
  cycle->LightRotation = true;
}

}  // namespace content
