#pragma once

#include <optional>

#include "engine/platform/xml.h"
#include "engine/scene/component.h"

namespace services {

using namespace engine::vocabulary;

/// Fetches the common settings and the menu ad's document side by side at start-up, copies their
/// values into the hub, and fetches the pictures that they name. What fails keeps its default.
class XMLReader : public Component {
 public:
  std::optional<engine::XmlElement> MainNode;        ///< "GameData".
  std::optional<engine::XmlElement> MainMenuAdNode;  ///< "games".
  std::optional<engine::XmlElement> MoreGamesNode;
  int NextMGIndex = 0;  ///< The next more-games picture to fetch.

  Routine LoadAllCommonXML();
  Routine LoadMenuAdXML();
  /// Both end at the first value that is missing or malformed, and keep what was read before it.
  void ReadAllCommonXmlData();
  void ReadMenuAdXmlData();

  Routine LoadMenuAd();
  /// Fetches one more-games picture, then the next; after the last it has their list built.
  Routine DownloadImg(std::string url, int Index);
  /// Another position with the same address whose picture is there; -1 when there is none.
  int IsFoundMGLink(int Index) const;

  void OnStart() override;

 private:
  /// `document` stays none unless the download succeeds.
  Routine Fetch(std::string url, const char* startLine,
                std::optional<engine::XmlDocument>* document);
  void ReadMoreGames();
};

}  // namespace services
