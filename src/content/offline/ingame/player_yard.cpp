/*
 * Builds the practice range "PlayerYard" out of the mission's own controller, HUD, object pool and
 * player, with flat ground and fixed targets in place of the battlefield and the sky drop. A
 * picker at the top of the HUD changes the gun by writing the shop's gun index and loading the
 * scene again, so the yard is rebuilt from that shared index.
 */
#include "content/offline/ingame/player_yard.h"

#include "content/art/gear/fixtures.h"
#include "content/art/land/daylight.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "content/art/theme/theme.h"
#include "content/offline/ingame/ingame_hud.h"
#include "content/offline/ingame/mission_pool.h"
#include "content/offline/ingame/mission_tables.h"
#include "content/offline/player/first_person_player.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/ground_start.h"
#include "offline/battle/weapons/practice_target.h"
#include "offline/menu/gun_table.h"
#include "offline/menu/upgradepage.h"

namespace content {

namespace {

using offline::battle::UIcontrol;

constexpr float kYardSize = 240;  // Metres each way.

/// Boards, as offsets from the player's start: near ones to the front, far ones to the sides.
constexpr Vec3 kBoards[] = {{-3, 0, 12}, {2, 0, 16}, {6, 0, 24},
                            {-8, 0, 30}, {0, 0, 40}, {12, 0, 55}};
constexpr Vec3 kEasels[] = {{-5, 0, 8}, {4, 0, 9}};
// The first two crates stand 1.4 m apart, just the width of a crate, and the third sits 1.4 m up
// at x -1.3, midway between them, which makes a small stack.
constexpr Vec3 kCrates[] = {
    {-2, 0, 20}, {-0.6f, 0, 20}, {-1.3f, 1.4f, 20}, {8, 0, 14}, {-12, 0, 18}};

engine::MeshPtr GroundMesh() {
  return art::CachedMesh("Offline/YardGround", [] {
    // The box is 1 m thick and lowered by half of that, so the walking surface lies at y = 0,
    // where the fixtures and the player are placed.
    art::Shape ground = art::BevelBox({kYardSize, 1, kYardSize}, 0.5f).At(0, -0.5f, 0);
    ground.PaintFaces([](Vec3 centre, Vec3) {
      // The sine runs from -1 to 1, and halving and shifting it gives a blend from 0 to 1: all
      // grass at one end, all khaki at the other, in broad slanting bands.
      return engine::Lerp(art::palette::kGrass, art::palette::kKhaki,
                          0.5f + 0.5f * std::sin(centre.x * 0.07f + centre.z * 0.05f));
    });
    // Lanes of trodden earth toward the boards.
    for (float x : {-4.0f, 4.0f}) {
      // Each lane is 2.4 m wide and rises 2 cm above the ground, so that the two surfaces do not
      // flicker through each other. The lanes are only drawn: the collider in AddGround stays
      // flat.
      ground += art::BoxBetween({x - 1.2f, 0, 2}, {x + 1.2f, 0.02f, 60})
                    .Paint(art::palette::kEarth)
                    .Mottle(0.15f, static_cast<int>(x));
    }
    return ground.Mottle(0.08f);
  });
}

void AddGround() {
  const Ref<Node> ground = engine::CreateNode("Ground");
  ground->Add<engine::MeshRenderer>(GroundMesh());
  // Size and offset repeat those of the box in GroundMesh; change them together, or the player
  // will float over the ground or sink into it.
  ground->Add<engine::BoxCollider>(Vec3(kYardSize, 1, kYardSize), Vec3(0, -0.5f, 0));
}

/// Turned to face the player's start.
void AddFixture(Ref<Node> parent, art::Fixture fixture, Vec3 at, Vec3 size) {
  const Ref<Node> node =
      parent->AddChild(std::string(art::FixtureName(fixture)), at, engine::Euler(0, 180, 0));
  node->Add<engine::MeshRenderer>(art::FixtureMesh(fixture));
  // The box is raised by half its height, so it stands on the node's origin: a crate 1.4 m high is
  // centred at 0.7.
  node->Add<engine::BoxCollider>(size, Vec3(0, size.y / 2, 0));
}

/// A figure board that tips over when shot down; its top is a head.
void AddBoard(Ref<Node> parent, Vec3 at) {
  // The stand carries the place and the turn, so the board below it starts with an untouched local
  // transform of its own.
  const Ref<Node> stand = parent->AddChild("PracticeBoard", at, engine::Euler(0, 180, 0));
  const Ref<Node> board = stand->AddChild("Board");
  board->SetTag("HitBox");
  board->Add<engine::MeshRenderer>(art::FixtureMesh(art::Fixture::kFigureTarget));
  board->Add<engine::BoxCollider>(Vec3(0.6f, 1.45f, 0.08f), Vec3(0, 0.72f, 0));
  board->Add<offline::battle::PracticeTarget>()->board = board;
  // As a child of the board the head moves with it. Its box reaches from 1.43 to 1.77 m and the
  // body's ends at about 1.445, so no shot slips between them.
  const Ref<Node> head = board->AddChild("NeckHead", {0, 1.6f, 0});
  head->SetTag("HitBox");
  head->Add<engine::BoxCollider>(Vec3(0.32f, 0.34f, 0.08f));
}

/// Steps through the shop's guns, the launcher left out, and comes back to the yard with it.
void ChangeGun(int step) {
  const int count = offline::menu::kShopGunCount;
  int& gun = offline::menu::Upgradepage::Gunindexvalue;
  // In C++ the remainder of a negative number is negative, hence the second round. With 5 guns, a
  // step of -1 from gun 0 gives -1, then 4 after adding 5; a step of 1 from gun 4 gives 5, then 0.
  gun = ((gun + step) % count + count) % count;
  engine::LoadScene("PlayerYard");
}

void AddGunPicker(const IngameHud& hud) {
  const auto row = ui::Row(hud.canvas, "GunPicker", ui::kGap).At(ui::kTop, {0, 24});
  ui::Button(row, "PreviousGun", "", ui::Icon::kPrevious, [] {
    ChangeGun(-1);
  }).WithKey(ui::Key::kComma);
  // The index is shared with the shop, so it is clamped before the lookup in kGuns; the stored
  // value stays as it is.
  const int gun =
      std::clamp(offline::menu::Upgradepage::Gunindexvalue, 0, offline::menu::kShopGunCount - 1);
  ui::HudLabel(row, "Gunname", std::string(offline::menu::kGuns[gun].name));
  ui::Button(row, "NextGun", "", ui::Icon::kNext, [] { ChangeGun(1); }).WithKey(ui::Key::kPeriod);
}

void BuildYard() {
  const Ref<UIcontrol> mission = AddMissionController();
  const IngameHud hud = BuildIngameHud(mission);
  AddGunPicker(hud);
  // There is no helicopter or diver in the yard, so GroundStart goes on the controller's node and
  // the player is told below not to wait for a landing.
  mission->node().Add<offline::battle::GroundStart>();
  BuildMissionPool();
  art::AddDaylight(art::Daylight::kAfternoon, 400);
  AddGround();
  const Ref<Node> range = engine::CreateNode("Range");
  for (const Vec3& at : kBoards) AddBoard(range, at);
  for (const Vec3& at : kEasels) AddFixture(range, art::Fixture::kRoundTarget, at, {1, 1.8f, 0.3f});
  for (const Vec3& at : kCrates) AddFixture(range, art::Fixture::kSupplyCrate, at, Vec3(1.4f));
  BuildPlayer({.position = {0, 0.05f, 0},
               .moveStick = hud.moveStick,
               .map = hud.map,
               .waitForLanding = false});
}

}  // namespace

engine::SceneDefinition PlayerYardScene() { return {.name = "PlayerYard", .build = BuildYard}; }

}  // namespace content
