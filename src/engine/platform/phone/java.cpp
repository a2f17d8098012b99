/*
 * Turns calls by name into overlays, saves and replies. Both entry points log the call, then let
 * `Dispatch` look the method up in the table of its class; a name that is not there throws
 * `JavaError`. Only the first argument reaches a function, and always as text. Answers go back as
 * messages to a named node, which `ReplyToNode` delivers in a later frame.
 */
#include "engine/platform/phone/java.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/phone/overlays.h"
#include "engine/platform/phone/phone.h"
#include "engine/platform/phone/stand_in.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr float kVideoLength = 3;  ///< Seconds.
constexpr char kPrivacyText[] =
    "Your progress, scores and settings are kept on this computer, in the game's data folder. "
    "In a network match, your name and your moves go to the other players.";

/// `show` gets the call's first argument, and is null for a call that is only logged.
struct Method {
  std::string_view name;
  void (*show)(const std::string& text) = nullptr;
};

// The result of the save is not looked at, so a failed write does not keep the player in the game.
void SaveAndQuit() {
  Preferences::Save();
  FrameLoop::RequestQuit();
}

// The base `Overlays` ends a video at once with false, so even without a screen the node gets an
// answer: `callFail` with `skipped`.
void PlayVideo(const std::string&) {
  TheOverlays()->ShowVideo(kVideoLength, [](bool watched) {
    ReplyToNode(Activity::kReceiver, watched ? "callMsg" : "callFail",
                watched ? "watched" : "skipped");
  });
}

void ShowToast(const std::string& text) { TheOverlays()->ShowToast(text); }

void AskToQuit(const std::string&) {
  // The last member is `onYes`, which makes this a question. The privacy dialog leaves it out and
  // is a text to read.
  TheOverlays()->ShowDialog({"QuitDialog", "Quit", "Do you want to leave the game?", SaveAndQuit});
}

void ShowPrivacyPolicy(const std::string&) {
  TheOverlays()->ShowDialog({"PrivacyDialog", "Privacy", kPrivacyText});
}

void ShowPublishersGames(const std::string&) {
  const auto open = [](std::string id) { ThePhone().device->OpenUrl(StorePageOf(id)); };
  TheOverlays()->ShowWebPage({.onTile = open});
}

void AnswerChannel(const std::string&) {
  const Json channel =
      Json::Object{{"channelName", "test"},
                   {"mail", Settings::GetString("services.support_mail", "support@example.com")},
                   {"moreGames", true},
                   {"ysclBtn", true},
                   {"showMail", true},
                   {"showAdIcon", true}};
  // A reply carries one text, so the whole object travels as JSON.
  ReplyToNode(Activity::kReceiver, "callChannel", channel.ToText());
}

void ReplyFromWebView(const char* message, std::string text = {}) {
  ReplyToNode(JavaClasses::kWebViewReceiver, message, std::move(text));
}

// Leaves each choice to the node: a tile sends `OpenLink` with the application's id, and closing
// sends `hostahideWebView`. Nothing is opened here.
OverlayWebPage MoreGamesPage() {
  return {.onTile = [](std::string id) { ReplyFromWebView("OpenLink", std::move(id)); },
          .onClose = [] { ReplyFromWebView("hostahideWebView"); }};
}

void ShowExitPage(const std::string&) {
  OverlayWebPage page = MoreGamesPage();
  // Having `onQuit` turns the page into the exit page. It only sends `ExitApp`; the game goes on
  // unless something else then quits it.
  page.onQuit = [] { ReplyFromWebView("ExitApp"); };
  TheOverlays()->ShowWebPage(page);
}

// Names are matched exactly, so their spelling has to stay as the callers have it. An entry
// without a function still matters: without it, that call would throw instead of being logged and
// ignored.
constexpr Method kActivityMethods[] = {
    {"ADShowVideo", PlayVideo},
    {"TestADShowVideo", PlayVideo},
    {"ADShowAlert", ShowToast},
    {"ADShowTost", ShowToast},
    {"ADShowQuit", AskToQuit},
    {"ADShowMoreExciting", ShowPublishersGames},
    {"YinSiZhengCe", ShowPrivacyPolicy},
    {"onChannelInfo", AnswerChannel},
    {"onReady"},
    {"ADInterstitial"},
    {"TestADInterstitial"},
    {"ADShowNative"},
    {"TestADShowNative"},
    {"ADShowNativeNt"},
    {"ADHideNative"},
    {"showIconNavtive"},
};

constexpr Method kHelperMethods[] = {
    {"showAd"},
    {"gameExit", [](const std::string&) { SaveAndQuit(); }},
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in `Method`.
constexpr Method kWebViewMethods[] = {
    {"SetToastObj"},
    {"LoadDummyExitView"},
    {"LoadDummyMoreGamesView"},
    {"ShowToastMessage", ShowToast},
    {"showMoreGamesView", [](const std::string&) { TheOverlays()->ShowWebPage(MoreGamesPage()); }},
    {"showExitView", ShowExitPage},
    {"hideWebView", [](const std::string&) { TheOverlays()->HideWebPage(); }},
    {"FBShare", [](const std::string& link) { ShowToast("Share this link: " + link); }},
    {"shareIt"},
};

void Dispatch(std::span<const Method> methods, std::string_view name, const std::string& text) {
  const auto method = std::ranges::find(methods, name, &Method::name);
  if (method == methods.end()) throw JavaError(fmt::format("there is no method \"{}\"", name));
  if (method->show) method->show(text);
}

}  // namespace

void DesktopActivity::Call(std::string_view method, const std::string& parameter) {
  // Logged before the check, so that calls which fail show up as well.
  Log("phone: activity {}({})", method, parameter);
  if (fails) throw JavaError("the activity is not there");
  Dispatch(kActivityMethods, method, parameter);
}

void DesktopJavaClasses::CallStatic(std::string_view className, std::string_view method,
                                    const JavaArguments& arguments) {
  std::vector<std::string> texts;
  for (const auto& argument : arguments) {
    // Gives every kind of argument its text: `{"a", true, 7}` is logged as `a, true, 7`, and `a`
    // is what the function gets.
    texts.push_back(
        std::visit([](const auto& value) { return fmt::format("{}", value); }, argument));
  }
  Log("phone: {}.{}({})", className, method, Join(texts, ", "));
  const std::string first = texts.empty() ? "" : texts.front();
  // With `fails` set both tests are passed over, so a known class ends in the same error as an
  // unknown one.
  if (!fails && className == kPublisherHelper) return Dispatch(kHelperMethods, method, first);
  if (!fails && className == kWebViewActivity) return Dispatch(kWebViewMethods, method, first);
  throw JavaError(fmt::format("there is no class \"{}\"", className));
}

}  // namespace engine
