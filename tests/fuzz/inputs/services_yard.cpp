/*
 * Runs the services on a given document with downloads answered in the process. `StartServices`
 * installs `Answer` as the source of downloads, loads a scene in which `BuildServices` wires the
 * hub, the readers and the pages to plain widgets, and runs the frames in which they do their
 * work. The local answers are removed at the end, so they cover one call only.
 */
#include "services_yard.h"

#include "engine/core/bitmap.h"
#include "engine/platform/download.h"
#include "engine/platform/phone/java.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "services/ads/ad_android_message.h"
#include "services/configuration/xml_reader.h"
#include "services/hub/ad_manager.h"
#include "services/hub/callbacks_controller.h"
#include "services/notifications/notification_controller.h"
#include "services/popups/pop_ups.h"
#include "services/web/lc_more_games.h"
#include "services/web/web_view_controller.h"

namespace fuzz {
namespace {

using engine::CreateNode;
using engine::Node;
using engine::Ref;

constexpr float kFrameLength = 1.0f / 60;
constexpr char kCommonAddress[] = "https://config.example.com/allcomman.xml";
constexpr char kMenuAdAddress[] = "https://config.example.com/Action.xml";

Ref<Node> Box(Ref<Node> parent, std::string name) {
  const auto widget = engine::AddWidget(parent, std::move(name));
  // Anchored at the parent's middle and shifted by half its size, so each box is 100 by 100 and
  // centred.
  widget->Place({0.5f, 0.5f}, {-50, -50}, {100, 100});
  return widget->node();
}

Ref<Node> Button(Ref<Node> parent, std::string name) {
  const Ref<Node> button = Box(parent, std::move(name));
  button->Add<engine::Image>()->catchesPointers = true;
  button->Add<engine::Button>();
  return button;
}

/// The services' objects that the readers fill in, on bare widgets, with both documents at
/// addresses of their own.
void BuildServices() {
  using namespace services;
  const Ref<Node> hubNode = CreateNode("Services");
  const Ref<AdManager> hub = hubNode->Add<AdManager>();
  hub->Game_Category = AdManager::GameCategory::Action;
  // `Answer` compares against these same two constants, so the hub's requests for either document
  // get the fuzzed text.
  hub->AllCommonUrl = kCommonAddress;
  hub->MenuAdUrl = kMenuAdAddress;
  hubNode->Add<CallbacksController>();
  hubNode->Add<XMLReader>();
  hubNode->Add<NotificationController>();
  // This node and the next take their names from the engine's constants, so they stay equal to the
  // receiver names declared there.
  CreateNode(engine::Activity::kReceiver)->Add<AdAndroidMessage>();
  CreateNode(engine::JavaClasses::kWebViewReceiver)->Add<WebViewController>();

  const Ref<Node> canvas = CreateNode("ServicesCanvas");
  canvas->Add<engine::Canvas>(100);
  hub->Loading = Box(canvas, "Loading");
  const Ref<WelcomeGiftPage> gift = Box(canvas, "WelcomeGiftPage")->Add<WelcomeGiftPage>();
  gift->PopUp = Box(gift->node(), "PopUp");
  gift->ClaimBtn = Button(gift->PopUp, "ClaimWelcomeGift");
  const Ref<MenuAdPage> menuAd = Box(canvas, "MenuAdPage")->Add<MenuAdPage>();
  menuAd->MenuAdImg = Box(menuAd->node(), "MenuAdImg")->Add<engine::Image>();
  menuAd->CloseBtn = Button(menuAd->node(), "Close");
  const Ref<LCMoreGames> moreGames = Box(canvas, "LCMoreGames")->Add<LCMoreGames>();
  for (int tile = 0; tile < 3; ++tile) {
    moreGames->MGList.push_back(Box(moreGames->node(), "Tile")->Add<engine::Image>());
  }
}

/// Bundled names never come here: they are read from the bundled folder as always.
engine::Download::Answer Answer(const std::string& address, std::string_view document) {
  // Small, so that decoding it takes little of each run.
  static const std::string picture = engine::EncodePng(engine::Bitmap(4, 4));
  // One input serves as both documents, so the same bytes go through the reading of each.
  if (address == kCommonAddress || address == kMenuAdAddress)
    return {.body = std::string(document)};
  // Any host and path will do, so a picture named in the document is found as long as its address
  // ends this way. The match is exact: "a.png" gets the picture, while "a.PNG" or "a.png?x=1"
  // falls through to the error.
  if (address.ends_with(".png")) return {.body = picture};
  // Whatever else the document names fails like a missing page, which takes the services through
  // their failed downloads.
  return {.error = "The requested URL returned error: 404"};
}

}  // namespace

void StartServices(std::string_view document, int frames) {
  // Installed before the scene loads, so that even the first request is answered here. The lambda
  // keeps only a view of `document`, whose bytes must stay alive until the answers are removed
  // below.
  engine::Download::AnswerLocally(
      [document](const std::string& address) { return Answer(address, document); });
  engine::SetSceneList({{"Services", BuildServices}, {"Menu", [] {}}});
  engine::LoadScene("Services");
  // The count limits how much gets done: 24 frames of a sixtieth are 0.4 seconds of game time, and
  // requests that follow one another need frames of their own.
  for (int frame = 0; frame < frames; ++frame) engine::FrameLoop::RunFrame(kFrameLength);
  // Drops the lambda before the caller's bytes can go away.
  engine::Download::AnswerLocally({});
}

}  // namespace fuzz
