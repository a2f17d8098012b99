/*
 * Writes the scene's placed objects to preferences as four parallel texts and rebuilds them
 * through the item catalogue. Entry number i in each text describes the same object, so the writer
 * appends to all four together and the reader uses one index for all. Starting as a client
 * triggers the load or the clear. A load that gets through, or a clear, sets mayWrite_; until then
 * the timed saves from OnFrame leave the texts untouched.
 */
#include "online/framework/sandbox/scene_save.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/net/wire.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/core/corvo.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/sandbox/object_placing.h"

namespace online {

using namespace engine;

namespace {

/// A coordinate that does not parse, or lies beyond what peers can be sent, reads as zero.
float NumberOrZero(const std::string& text) {
  const float value = ParseFloat(text).value_or(0);
  return IsSendable(value) ? value : 0;
}

}  // namespace

std::string SceneSave::Key(std::string_view suffix) {
  return CurrentSceneName() + std::string(suffix);
}

void SceneSave::OnStart() { timeTemp = Time::Now(); }

void SceneSave::OnStartClient() { LevelIsLoaded(); }

void SceneSave::OnFrame() {
  // With a start at 10 s and an interval of 3, the first attempt comes on the first frame past 13
  // s. The clock restarts even when the save declines to write.
  if (!IsServer() || !AutoSave || Time::Now() <= timeTemp + SaveInterval) return;
  SaveObjectPlacing();
  timeTemp = Time::Now();
}

void SceneSave::LevelIsLoaded() {
  if (ClearEveryplay) {
    ClearObjectPlacing();
  } else {
    LoadObjectPlacing();
  }
}

void SceneSave::SaveObjectPlacing() {
  if (!IsServer() || !mayWrite_) return;
  std::string ids, uids, positions, rotations;
  for (const Ref<ObjectPlacing>& placed : FindAll<ObjectPlacing>()) {
    // A doomed node written here would be placed again by the next load.
    if (placed->node().IsDoomed()) continue;
    const Vec3 p = placed->node().Position();
    const Quat q = placed->node().Rotation();
    ids += *placed->ItemID + ",";
    uids += *placed->ItemUID + ",";
    // Seven significant digits, commas within an object and a bar between objects: 1234.5678 is
    // stored as 1234.568.
    positions += fmt::format("{:.7g},{:.7g},{:.7g}|", p.x, p.y, p.z);
    rotations += fmt::format("{:.7g},{:.7g},{:.7g},{:.7g}|", q.x, q.y, q.z, q.w);
  }
  Preferences::SetString(Key(kIDs), ids);
  Preferences::SetString(Key(kUIDs), uids);
  Preferences::SetString(Key(kPositions), positions);
  Preferences::SetString(Key(kRotations), rotations);
}

void SceneSave::LoadObjectPlacing() {
  // Leaving here does not set mayWrite_, so a missing catalogue does not open the way for a timed
  // save over the stored objects.
  if (!IsServer() || !Corvo::itemManager) return;
  const List<std::string> ids = Split(Preferences::GetString(Key(kIDs)), ',');
  const List<std::string> uids = Split(Preferences::GetString(Key(kUIDs)), ',');
  const List<std::string> positions = Split(Preferences::GetString(Key(kPositions)), '|');
  const List<std::string> rotations = Split(Preferences::GetString(Key(kRotations)), '|');
  for (int i = 0; i < ids.Count(); ++i) {
    // Skipped in place, not removed, so that i still picks the matching uid, position and
    // rotation.
    if (ids[i].empty()) continue;
    Vec3 position;
    if (i < positions.Count()) {
      const List<std::string> parts = Split(positions[i], ',');
      if (parts.Count() >= 3) {
        position = {NumberOrZero(parts[0]), NumberOrZero(parts[1]), NumberOrZero(parts[2])};
      }
    }
    // A rotation that is not all there leaves the object as its template stands.
    Quat rotation;
    if (i < rotations.Count()) {
      const List<std::string> parts = Split(rotations[i], ',');
      if (parts.Count() >= 4) {
        // The text holds x, y, z, w, but the constructor takes w first, hence part 3 in front.
        const Quat read(NumberOrZero(parts[3]), NumberOrZero(parts[0]), NumberOrZero(parts[1]),
                        NumberOrZero(parts[2]));
        // Numbers that did not parse may leave no rotation at all.
        if (glm::length(read) > 1e-4f) rotation = glm::normalize(read);
      }
    }
    const std::string uid = i < uids.Count() ? uids[i] : std::string();
    Corvo::itemManager->DirectPlacingObject(ids[i], uid, position, rotation);
  }
  mayWrite_ = true;
}

void SceneSave::ClearObjectPlacing() {
  Preferences::SetString(Key(kIDs), "");
  Preferences::SetString(Key(kPositions), "");
  Preferences::SetString(Key(kRotations), "");
  mayWrite_ = true;
}

}  // namespace online
