#pragma once

#include <string>

#include "engine/net/net_behaviour.h"

namespace online {

/// Keeps every placed object of the map in the hosting device's preferences, four texts under the
/// scene's name, and places them again the next time the map is entered.
class SceneSave : public engine::NetBehaviour {
 public:
  static constexpr std::string_view kIDs = "OBJID";
  static constexpr std::string_view kUIDs = "OBJUID";
  static constexpr std::string_view kPositions = "OBJPOS";
  static constexpr std::string_view kRotations = "OBJROT";

  bool AutoSave = true;
  float SaveInterval = 3;  ///< Seconds between two saves.
  bool ClearEveryplay = false;
  float timeTemp = 0;  ///< When it last saved.

  void OnStart() override;
  void OnStartClient() override;
  void OnFrame() override;

  /// The server's: writes every placed object of the scene. Until the map's own objects have been
  /// placed again (or cleared) it writes nothing, so that what could not be loaded is not lost.
  void SaveObjectPlacing();
  /// The server's, with an item catalogue: places again what was saved.
  void LoadObjectPlacing();
  /// Forgets the placed objects of the scene; their identifiers stay until the next save.
  void ClearObjectPlacing();
  void LevelIsLoaded();

  /// The preference key of one of the four texts in the running scene.
  static std::string Key(std::string_view suffix);

 private:
  bool mayWrite_ = false;
};

}  // namespace online
