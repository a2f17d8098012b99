#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A 64-bit hash that values are added to one by one, for telling whether what something was made
/// from has changed. Equal values in the same order give the same result on every run.
class Fingerprint {
 public:
  Fingerprint& Add(std::uint64_t value) {
    hash_ = (std::rotl(hash_, 23) ^ value) * kPrime;
    return *this;
  }
  Fingerprint& Add(float value) { return Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
  Fingerprint& Add(double value) { return Add(std::bit_cast<std::uint64_t>(value)); }
  Fingerprint& Add(Vec3 value) { return Add(value.x).Add(value.y).Add(value.z); }

  std::uint64_t Value() const { return hash_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3;

  std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace engine
