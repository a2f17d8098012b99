#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace engine {

[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t size);

/// A vector for game code: counted in `int`, and a bad index is a fault rather than a crash.
/// Loop over a copy when the loop's body may change the list.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;
  List() = default;
  List(Base items) : Base(std::move(items)) {}

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(std::ptrdiff_t index) const { return index >= 0 && index < Count(); }
  decltype(auto) operator[](std::ptrdiff_t index) { return Base::operator[](Checked(index)); }
  decltype(auto) operator[](std::ptrdiff_t index) const { return Base::operator[](Checked(index)); }
  decltype(auto) RandomItem() const { return (*this)[RandomRange(0, Count())]; }

  /// -1 when it is not there.
  int IndexOf(const T& item) const {
    const auto found = std::find(this->begin(), this->end(), item);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void RemoveAt(std::ptrdiff_t index) { this->erase(this->begin() + Checked(index)); }
  /// Removes the first equal item, and says whether there was one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

 private:
  std::size_t Checked(std::ptrdiff_t index) const {
    if (!HasIndex(index)) ThrowBadIndex(index, this->size());
    return static_cast<std::size_t>(index);
  }
};

}  // namespace engine
