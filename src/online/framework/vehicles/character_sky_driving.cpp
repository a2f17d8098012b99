/*
 * Takes a character from its jump out of a vehicle through free fall and parachute to the landing.
 * OnOutOfVehicle starts the jump on the server, which sets the timers and tells the peers; OnFrame
 * then opens the parachute when its time is up and reports the landing. Released is synced,
 * whereas isJumpped and isGrounded reach the other peers through the Rpc calls.
 */
#include "online/framework/vehicles/character_sky_driving.h"

#include "engine/physics/character_motor.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/player_view.h"

namespace online {

using namespace engine;

namespace {

constexpr std::uint8_t kStanding = 0;
constexpr std::uint8_t kFreeFall = 2;

}  // namespace

void CharacterSkyDriving::Declare(NetSchema& schema) const {
  schema.Variable(&CharacterSkyDriving::Released);
  // The jump and the landing are the server's to decide.
  schema.ServerCommand("CmdJumpOutThePlane", &CharacterSkyDriving::CmdJumpOutThePlane);
  schema.Rpc("RpcJumpOutThePlane", &CharacterSkyDriving::RpcJumpOutThePlane);
  schema.Command("CmdReleaseParachute", &CharacterSkyDriving::CmdReleaseParachute);
  schema.ServerCommand("CmdLanded", &CharacterSkyDriving::CmdLanded);
  schema.Rpc("RpcLanded", &CharacterSkyDriving::RpcLanded);
}

void CharacterSkyDriving::ListMessages(MessageTable& table) const {
  table.Add("OnOutOfVehicle", &CharacterSkyDriving::OnOutOfVehicle);
}

void CharacterSkyDriving::OnCreate() {
  view = node().Get<PlayerView>();
  character = node().Get<CharacterSystem>();
}

void CharacterSkyDriving::OnStart() {
  isJumpped = false;
  isGrounded = false;
}

void CharacterSkyDriving::OnFrame() {
  if (!character || !character->Motor) return;
  // Two names differ only in case: IsGrounded is the motor's contact in this frame, isGrounded
  // says that the jump has ended in a landing.
  IsGrounded = character->Motor->grounded;
  if (Parachute) Parachute->SetActive(Released);
  const float now = Time::Now();
  if (isJumpped && !isGrounded) {
    if (IsServer()) {
      // The grace time keeps a character still counted as grounded just after the jump from
      // landing at once.
      if (now > timeTmp + kLandingGrace && IsGrounded) Raise(&CharacterSkyDriving::CmdLanded);
      // Opens the parachute for a player who has not done so within TimeReleaseParachute seconds
      // of the jump.
      if (now >= timeReleaseTmp + TimeReleaseParachute && !Released) ReleaseParachute();
    }
    if (IsClient() && view) view->OrbitDistance = ViewDistance;
  }
  // Only in the air: the server hears of a remote landing late, and lifting a player who already
  // stands would throw it back into the sky.
  if (Released && character->IsMine && !IsGrounded) node().Move(kUp * UpForce * Time::Delta());
}

void CharacterSkyDriving::OnOutOfVehicle(bool needparachute) {
  if (needparachute) Raise(&CharacterSkyDriving::CmdJumpOutThePlane);
}

// Returns true only when this call opens the parachute; before a jump, after the landing or when
// already open it does nothing. Released is set here as well as in the command, so that a repeated
// call is refused without waiting for the server.
bool CharacterSkyDriving::ReleaseParachute() {
  if (Released || !isJumpped || isGrounded) return false;
  Raise(&CharacterSkyDriving::CmdReleaseParachute);
  ChangeState(kStanding);
  Released = true;
  return true;
}

void CharacterSkyDriving::ChangeState(std::uint8_t state) {
  if (character) character->Raise(&CharacterSystem::CmdChangeState, state);
}

void CharacterSkyDriving::CmdJumpOutThePlane() {
  // A repeated call must not restart the landing and release timers in the middle of a fall.
  if (isJumpped) return;
  ChangeState(kFreeFall);
  Raise(&CharacterSkyDriving::RpcJumpOutThePlane);
  const float now = Time::Now();
  timeTmp = now;
  isJumpped = true;
  isGrounded = false;
  timeReleaseTmp = now;
}

// Sets the flags on each peer that receives it: without them ReleaseParachute would refuse there
// and OnFrame would not hold the orbit distance.
void CharacterSkyDriving::RpcJumpOutThePlane() {
  isJumpped = true;
  isGrounded = false;
  timeReleaseTmp = Time::Now();
  if (!view) return;
  view->View = PlayerViewType::FreeView;
  view->OrbitDistance = ViewDistance;
}

void CharacterSkyDriving::CmdReleaseParachute() {
  Released = true;
  ChangeState(kStanding);
}

void CharacterSkyDriving::CmdLanded() {
  // Set at once, so that the server's next frame does not report the same landing again.
  isGrounded = true;
  ChangeState(kStanding);
  Raise(&CharacterSkyDriving::RpcLanded);
}

void CharacterSkyDriving::RpcLanded() {
  isGrounded = true;
  // OnFrame hides the parachute and stops the lift once this is false.
  Released = false;
  // Only the free view set by the jump is undone; a view chosen since then stays.
  if (view && view->View == PlayerViewType::FreeView) view->View = PlayerViewType::ThirdView;
}

}  // namespace online
