#include "offline/battle/effects/shell_eject.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace offline::battle {
namespace {

constexpr float kSideways = -3;  ///< Metres a second, along the gun's x axis.

}  // namespace

void ShellEject::OnFrame() {
  if (!bulletCasing || !engine::Input::IsHeld(engine::Key::kMouseLeft)) return;
  if (engine::Time::Now() <= nextFire) return;
  // The guns that are not in the hands are hidden by scale, and must not throw.
  if (engine::Length(node().WorldScale()) < 1e-3f) return;
  nextFire = engine::Time::Now() + fireRate;
  const Ref<Node> shell = engine::Instantiate(bulletCasing, node().Position(), node().Rotation());
  shell->SetActive(true);
  const Vec3 local{kSideways, static_cast<float>(engine::RandomRange(4, 6)),
                   static_cast<float>(engine::RandomRange(0, -2))};
  if (const auto body = shell->Get<engine::RigidBody>()) {
    body->SetVelocity(node().TransformDirection(local));
  }
  shell->Destroy(caseLifetime);
}

}  // namespace offline::battle
