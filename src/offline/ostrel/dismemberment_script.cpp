/*
 * Answers the death message by swapping the body's material and spawning an effect, provided the
 * hit box recorded a hard enough blow.
 */
#include "offline/ostrel/dismemberment_script.h"

#include "engine/scene/scene.h"
#include "offline/ostrel/hit_box.h"

namespace ostrel {

void DismembermentScript::OnCreate() {
  if (!myHitBox) myHitBox = node().Get<HitBox>();
}

void DismembermentScript::ListMessages(engine::MessageTable& table) const {
  table.Add("OnAIDeath", &DismembermentScript::OnAIDeath);
}

void DismembermentScript::OnAIDeath() {
  // The test is strict: with the default minimum of 1, recorded damage of 1 changes nothing.
  if (!isEnabled || !myHitBox || myHitBox->damageTakenThisFrame <= damageMinimum) return;
  if (myRenderer) myRenderer->material = materialSet;
  if (!effect || !effectSpawn) return;
  const Ref<Node> burst =
      engine::Instantiate(effect, effectSpawn->Position(), effectSpawn->Rotation());
  if (shouldParentEffectToSpawn) burst->SetParent(effectSpawn);
}

}  // namespace ostrel
