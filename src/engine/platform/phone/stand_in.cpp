#include "engine/platform/phone/stand_in.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/phone/overlays.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Replies {
  Replies() {
    FrameLoop::AddWork(Stage::kNetwork, [this] {
      // The queue is emptied before its replies run. One that calls `ReplyLater` therefore adds to
      // a fresh list, which leaves this loop undisturbed and waits for the next round.
      for (const auto& reply : std::exchange(waiting, {})) Guarded("the phone's reply", reply);
    });
  }

  std::vector<std::function<void()>> waiting;
};

}  // namespace

void ReplyLater(std::function<void()> reply) {
  Immortal<Replies>().waiting.push_back(std::move(reply));
}

void ReplyToNode(std::string nodeName, std::string message, std::string text) {
  ReplyLater([=] {
    // Looked up on delivery, so a node that is gone by then is passed over.
    if (const Ref<Node> receiver = FindNode(nodeName)) receiver->Send(message, text);
  });
}

Json LoadStandInFile(std::string_view name) {
  const std::filesystem::path file = DataFolder() / name;
  std::error_code error;
  if (DataFolder().empty() || !std::filesystem::exists(file, error)) return {};
  if (const std::optional<Json> contents = Json::Parse(ReadFile(file).value_or(""))) {
    return *contents;
  }
  LogError("{} is unreadable, and is set aside", file.string());
  // Otherwise the next save would replace the contents. `profile.json` becomes
  // `profile.json.unreadable`.
  std::filesystem::rename(file, file.string() + ".unreadable", error);
  return {};
}

void SaveStandInFile(std::string_view name, const Json& contents) {
  if (DataFolder().empty()) return;
  const std::filesystem::path file = DataFolder() / name;
  if (const std::error_code error = ReplaceFile(file, contents.ToText(true) + "\n")) {
    LogError("Cannot save {}: {}", file.string(), error.message());
  }
}

// Holds the base class until the application supplies its own, so callers need no test for null.
std::unique_ptr<Overlays>& TheOverlays() {
  struct Holder {
    std::unique_ptr<Overlays> overlays = std::make_unique<Overlays>();
  };
  return Immortal<Holder>().overlays;
}

}  // namespace engine
