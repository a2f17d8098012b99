/*
 * Reads out a wheel's stored state, and lists the wheel in the simulation by its id while it is
 * enabled.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/internal/simulation.h"

namespace engine {

float Wheel::Rpm() const { return state_->spin * 60 / (2 * kPi); }

bool Wheel::IsGrounded() const { return state_->hit.has_value(); }

std::optional<WheelHit> Wheel::GroundHit() const { return state_->hit; }

// With a suspension distance of 0.3 and a compression of 0.1 the hub hangs 0.2 below the node.
Vec3 Wheel::HubPosition() const {
  return node().Position() - node().Up() * (suspensionDistance - state_->compression);
}

void Wheel::OnEnable() { Simulation::Instance().wheels[Id()] = this; }

void Wheel::OnDisable() {
  Simulation::Instance().wheels.erase(Id());
  state_ = State{};
}

}  // namespace engine
