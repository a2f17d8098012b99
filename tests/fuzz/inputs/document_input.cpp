#include <cstdlib>

#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "engine/platform/xml.h"
#include "entry_points.h"
#include "services/hub/stored_flags.h"
#include "services_yard.h"

namespace fuzz {
namespace {

/// Enough for both documents, ten more-games pictures one after another and the menu's picture.
constexpr int kFramesForTheDocuments = 24;

/// Walks the whole tree, as the readers of a document do.
std::size_t CountElements(const engine::XmlElement& element) {
  std::size_t count = 1;
  for (const engine::XmlElement& child : element.children) count += CountElements(child);
  return count;
}

}  // namespace

void FeedXml(std::string_view bytes) {
  const engine::XmlDocument document = engine::ParseXml(bytes);
  if (document.error.empty()) {
    CountElements(document.top);
    for (const engine::XmlElement& root : document.top.children) {
      for (const auto& [name, value] : root.attributes) {
        if (root.Attribute(name) != value) std::abort();
      }
    }
  }
  // Then as the remote configuration, read on a launch after the first.
  engine::Preferences::DeleteAll();
  services::SetFlag(services::kGotWelcomeGift);
  StartServices(bytes, kFramesForTheDocuments);
}

void FeedJson(std::string_view bytes) {
  const std::optional<engine::Json> read = engine::Json::Parse(bytes);
  if (!read) return;
  // What the game writes it must read back as the same value, as preferences are.
  for (const bool indented : {false, true}) {
    const std::optional<engine::Json> again = engine::Json::Parse(read->ToText(indented));
    if (!again || !(*again == *read)) std::abort();
  }
}

}  // namespace fuzz
