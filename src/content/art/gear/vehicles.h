#pragma once

#include <array>

#include "engine/animation/clip_player.h"
#include "engine/core/mesh.h"

/// Vehicles at their real size, facing +Z. Points are in the vehicle's own space. The builders add
/// only what is seen, as children of the node: colliders and sound are the game's business.
namespace art {

using namespace engine::vocabulary;

struct Aircraft {
  Ref<Node> model;
  Ref<engine::ClipPlayer> rotors;  ///< Turns them for as long as it is enabled.
  Ref<Node> ramp;                  ///< The plane's. It is built open; see `kPlaneRampShutPitch`.
};

/// The origin is on the ground under the mast. Both side doors are open. It is 14 m long.
Aircraft AddHelicopter(Ref<Node> node);
/// The middle of the cabin's floor, which has 2.1 m of headroom.
inline constexpr Vec3 kHelicopterFloor{0, 0.76f, 0};
inline constexpr Vec2 kHelicopterFloorSize{2.6f, 3.2f};
/// Where somebody stands in the right-hand door.
inline constexpr Vec3 kHelicopterDoor{1, 0.76f, 0.05f};
/// The floor under the right-hand pilot's seat, which is 0.45 m high.
inline constexpr Vec3 kHelicopterPilot{0.55f, 0.76f, 2.05f};

/// The origin is in the middle of the hull. It is 26 m long and spans 33 m.
Aircraft AddTransportPlane(Ref<Node> node);
/// The outer end of the open ramp.
inline constexpr Vec3 kPlaneExit{0, -1.75f, -8.6f};
inline constexpr float kPlaneRampShutPitch = 20.5f;

inline constexpr int kCarColourCount = 4;
inline constexpr float kCarWheelRadius = 0.44f;
/// Front left, front right, rear left, rear right.
inline constexpr std::array<Vec3, 4> kCarHubs{
    {{-0.9f, 0.44f, 1.4f}, {0.9f, 0.44f, 1.4f}, {-0.9f, 0.44f, -1.3f}, {0.9f, 0.44f, -1.3f}}};
/// The floor under each seat, which is 0.45 m high. The driver's comes first.
inline constexpr std::array<Vec3, 4> kCarSeats{
    {{-0.42f, 0.5f, -0.1f}, {0.42f, 0.5f, -0.1f}, {-0.36f, 0.5f, -1.2f}, {0.36f, 0.5f, -1.2f}}};
/// The body without its wheels and roll cage, for a collider.
inline constexpr engine::Bounds kCarBody{{-0.95f, 0.42f, -2.1f}, {0.95f, 1.25f, 2.25f}};

struct Car {
  Ref<Node> model;
  std::array<Ref<Node>, 4> wheels;  ///< As `kCarHubs`. Each rolls about its X and steers about Y.
};

/// An open four-seater for rough ground, with its origin on the ground. Colours wrap round.
Car AddCar(Ref<Node> node, int colour = 0);

inline constexpr int kParachuteColourCount = 6;
/// A canopy 7 m wide and its lines, which meet 4.6 m below it at the origin: put that between the
/// shoulders, and scale it up from nothing to open it. Colours wrap round.
engine::MeshPtr ParachuteMesh(int colour = 0);

}  // namespace art
