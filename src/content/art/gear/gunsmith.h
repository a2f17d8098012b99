#pragma once

#include <array>

#include "content/art/gear/weapons.h"
#include "content/art/modelling/modelling.h"

namespace art {

/// The pieces of a weapon that move or are drawn on their own.
enum class WeaponPart { kBody, kMagazine, kAction, kGlass };
inline constexpr int kWeaponPartCount = 4;
using WeaponShapes = std::array<Shape, kWeaponPartCount>;

/// From one value to another along an axis.
struct Extent {
  float from;
  float to;

  float Middle() const { return (from + to) / 2; }
  float Size() const { return to - from; }
};

/// Builds a weapon from its side view: z forward and y up, in centimetres. One description gives
/// both the fine model and the simple one, which has no bevels and no small parts.
class Gunsmith {
 public:
  Gunsmith(const WeaponSpec& spec, bool fine) : spec_(spec), fine_(fine) {}

  /// What follows goes into this part.
  void Begin(WeaponPart part) { part_ = part; }
  void Add(const Shape& shape);
  /// For the fine model only.
  void Detail(const Shape& shape);

  /// A side view with worn, bevelled edges.
  void Slab(const Outline& outline, float width, Color color);
  /// A bar along z with its long edges cut off.
  void Block(Extent z, Extent y, float width, Color color, float chamfer = 0.5f);
  /// Points of (z, radius) spun round a line at height `y`.
  void Pipe(float y, const Outline& profile, Color color);
  /// A pipe on the line of the bore; one that reaches the muzzle shows its hole.
  void Barrel(const Outline& profile, Color color);
  /// `count` patches, `step` apart, on both sides of something `width` wide: vents, slots, panels.
  void Marks(Extent z, Extent y, float width, Color color, int count = 1, float step = 0);
  /// A bolt head through something `width` wide.
  void Pin(Vec2 at, float width, Color color = palette::kSteel);

  void PistolGrip(Color color);
  /// With its guard, below a receiver whose underside is at `y`.
  void Trigger(float y = 4.5f);
  void EjectionPort(float width);
  void Rail(Extent z, float y);
  void ButtPad(Extent y, float width, Color color = palette::kSoot);
  void FoldedBipod(Extent z, float y);

  /// Sights stand on something at height `base` and reach the weapon's sight line.
  void NotchSight(float base);
  void RingSight(float base);
  void FrontPost(float z, float base, bool guarded = true);
  void DotSight(float base, Color color);
  void Scope(float length, float lensRadius, float base, Color color);

  /// Hangs from `top`, leaning forward by `lean` degrees there and by `curve` more at its foot.
  void BoxMagazine(Vec2 top, Vec3 size, float lean, float curve, Color color);
  void ChargingHandle();
  void BoltHandle();

  /// In metres, with the shade baked in.
  WeaponShapes Finish() &&;

 private:
  int Sides() const { return fine_ ? 8 : 4; }
  void AddGlass(const Shape& shape);

  const WeaponSpec& spec_;
  bool fine_;
  WeaponPart part_ = WeaponPart::kBody;
  WeaponShapes shapes_;
};

}  // namespace art
