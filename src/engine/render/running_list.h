#pragma once

#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/transient.h"

namespace engine {

/// The components of one class that are running, for walks that happen every frame.
template <class T>
class RunningList {
 public:
  /// A component's place in the list.
  class Entry {
   public:
    void Enter(T& owner) {
      RunningList& list = Immortal<RunningList>();
      list.owners_.push_back(&owner);
      list.entries_.push_back(this);
      number_ = list.owners_.size();
    }

    void Leave() {
      if (*number_ == 0) return;
      RunningList& list = Immortal<RunningList>();
      list.owners_[*number_ - 1] = list.owners_.back();
      list.entries_[*number_ - 1] = list.entries_.back();
      list.entries_.back()->number_ = *number_;
      list.owners_.pop_back();
      list.entries_.pop_back();
      number_ = 0;
    }

   private:
    Transient<std::size_t> number_;  ///< From 1; 0 outside the list.
  };

  /// In no useful order, but in the same one in every run.
  static const std::vector<T*>& All() { return Immortal<RunningList>().owners_; }

 private:
  std::vector<T*> owners_;
  std::vector<Entry*> entries_;
};

}  // namespace engine
