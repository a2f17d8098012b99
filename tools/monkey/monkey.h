#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "playtest/driver.h"

/// A player who taps, drags and presses at random, from a seed, and notes where the game breaks.
namespace monkey {

/// Where the player stands: the scene and what can be pressed there.
struct Place {
  std::string scene;
  /// The path of the deepest node that holds every pressable widget, such as "Canvas/Store".
  std::string page;
  std::vector<std::string> widgets;  ///< Their names, sorted.

  /// Two places are one when the same widgets can be pressed in the same scene.
  std::string Key() const;
};

Place Look(const playtest::Driver& driver);

struct Finding {
  std::string kind;  ///< "fault", "no way out" or "failure".
  std::string scene;
  std::string page;
  double gameSeconds = 0;
  std::string detail;
  std::vector<std::string> lastActions;  ///< The oldest first.
};

struct Figures {
  double gameSeconds = 0;
  int actions = 0;
  int taps = 0;
  int faults = 0;
  bool quit = false;   ///< The game ended as a player ends it.
  bool stuck = false;  ///< Play ended at a dead end.
  std::set<std::string> scenes;
  std::set<std::string> places;             ///< Scene and page.
  std::map<std::string, double> secondsIn;  ///< Game seconds in each scene.
};

struct Options {
  std::uint64_t seed = 1;
  double gameSeconds = 60;
  /// Game seconds confined to one place, or two, with every key and every widget of the place
  /// tried, before it is a dead end.
  double stuckSeconds = 120;
};

class Monkey {
 public:
  Monkey(playtest::Driver& driver, const Options& options);
  Monkey(const Monkey&) = delete;
  ~Monkey();

  /// Plays until the time is up, the game quits or the player is stuck.
  void Play();

  const std::vector<Finding>& Findings() const { return findings_; }
  const Figures& Tally() const { return figures_; }
  /// Hears each action before it is done, with the place it is done on.
  std::function<void(const std::string& action, const Place& place)> onAction;
  /// Hears each arrival at a place, with the game seconds played.
  std::function<void(const Place& place, double gameSeconds)> onArrival;

 private:
  void Act();
  void TapWidget();
  void TapAnywhere();
  void Drag();
  void PressKey();
  void MoveMouse();
  void TypeText();
  void Rest();
  void TurnWheel();

  /// One of `count`, more likely one not yet in `tried`, which it joins.
  int Choose(int count, std::set<int>& tried);
  void Note(std::string action);
  void Tap(engine::Vec2 point);
  engine::Vec2 AnyPoint();
  double GameSeconds() const;
  /// Notes the faults that the last action caused, and whether it led somewhere else.
  void Check();
  void Arrive(Place place, std::string key, double now);
  /// Tries the back key a few times and each widget once more; false when none leads beyond the
  /// places that the player is confined to. Quitting is no way out.
  bool FindsWayOut();
  void Report(std::string kind, std::string detail);

  playtest::Driver& driver_;
  Options options_;
  engine::Random random_;
  int logListener_ = 0;
  std::vector<std::string> faultLines_;

  Place place_;
  std::string placeKey_;
  double started_ = 0;
  double lastChecked_ = 0;
  double lingersUntil_ = 0;  ///< Until then the player plays the new scene rather than its menus.
  /// The places that the player has kept to since `confinedSince_`: at most two, since the page
  /// that a dead end's back key leads to, such as the exit prompt, is no way out either. Each has
  /// the indices of its widgets tapped meanwhile.
  std::map<std::string, std::set<int>> confinedTo_;
  double confinedSince_ = 0;
  std::set<int> keysTried_;                       ///< Their indices, since `confinedSince_`.
  std::map<std::string, std::string> pageNames_;  ///< Of each place.
  std::set<std::string> faultsSeen_;
  int faultCount_ = 0;
  std::deque<std::string> lastActions_;
  bool stuck_ = false;

  std::vector<Finding> findings_;
  Figures figures_;
};

}  // namespace monkey
