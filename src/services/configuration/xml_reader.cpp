/*
 * Downloads two XML documents at the start and copies their values into `AdManager`, which other
 * pages share. Each load is a routine of its own: `Fetch` fills the caller's document, and a
 * reader then goes through it with `Values`, whose getters throw `BadDocument` when a value is
 * missing or malformed. The reader catches that, so a failure ends the reading but keeps what was
 * stored before it. Pictures come last, because their links are in the documents.
 * `AdManager::instance` must exist before the routines run.
 */
#include "services/configuration/xml_reader.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/download.h"
#include "engine/platform/phone/phone.h"
#include "engine/ui/graphic.h"
#include "services/hub/ad_manager.h"
#include "services/hub/stored_flags.h"
#include "services/notifications/notification_controller.h"
#include "services/popups/pop_ups.h"
#include "services/web/lc_more_games.h"
#include "services/web/web_view_controller.h"

namespace services {
namespace {

using engine::Download;
using engine::XmlElement;

// 256 << 10 is 262,144 bytes; the 4 << 20 for pictures is 4,194,304.
constexpr std::size_t kLargestDocument = 256 << 10;  ///< Bytes.
constexpr std::size_t kLargestPicture = 4 << 20;
constexpr int kMostMoreGames = 10;
constexpr char kLoadedLine[] = "------------------------ loaded";

/// Ends the reading of a document.
class BadDocument : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Turns an absent value into an exception that names it, so the readers below can be plain runs of
// assignments.
template <class T>
T Required(std::optional<T> value, std::string_view name) {
  if (!value) throw BadDocument(fmt::format("\"{}\" is missing or malformed", name));
  return *std::move(value);
}

// Returns a copy, so `MainNode` and its like can outlast the document, which is local to the
// loading routine.
std::optional<XmlElement> ChildOf(const XmlElement& parent, std::string_view name) {
  const XmlElement* child = parent.Child(name);
  if (!child) return std::nullopt;
  return *child;
}

/// The attributes of an element that must be there.
class Values {
 public:
  // Throws when the element is absent, so an existing `Values` has an element to read.
  Values(const XmlElement& parent, std::string_view name)
      : element_(Required(ChildOf(parent, name), name)) {}

  bool Has(std::string_view name) const { return element_.attributes.contains(name); }
  std::string Text(std::string_view name) const { return Required(element_.Attribute(name), name); }
  int Int(std::string_view name) const { return Required(engine::ParseInt(Text(name)), name); }
  float Seconds(std::string_view name) const {
    return Required(engine::ParseFloat(Text(name)), name);
  }
  List<std::string> Pieces(std::string_view name) const { return engine::Split(Text(name), '_'); }

  void Refill(List<int>& list, std::string_view name) const {
    // Fetched before the list is cleared, so a missing attribute leaves the old list whole. A bad
    // piece is met later: "3_x_7" throws with only 3 in the list.
    const List<std::string> pieces = Pieces(name);
    list.clear();
    for (const std::string& piece : pieces) list.push_back(Required(engine::ParseInt(piece), name));
  }

 private:
  XmlElement element_;
};

void ReadRewards(const XmlElement& root, AdManager& hub) {
  const Values levels(root, "PopUpLvls");
  levels.Refill(hub.RatingPopInLevels, "RateInLvls");
  levels.Refill(hub.SharingPopInLevels, "ShareInLvls");
  const Values coins(root, "Coins");
  hub.RateCoins = coins.Int("RateCoins");
  hub.ShareCoins = coins.Int("ShareCoins");
}

void ReadRotations(const Values& values, AdManager& hub) {
  values.Refill(hub.RotationAdsList, "RotationType");
  values.Refill(hub.RotationVideoAdsList, "RotationRewardType");
  // Must follow both refills, so that it works with the new lists.
  hub.SetInitialAdIndex();
}

void ReadDescriptions(const Values& values, AdManager& hub) {
  hub.RateDesc = values.Text("RateDesc");
  hub.ShareDesc = values.Text("ShareDesc");
}

void ReadDelays(const Values& values, AdManager& hub) {
  hub.LcAdDelay = values.Seconds("lcaddelay");
  hub.LfAdDelay = values.Seconds("lfaddelay");
  hub.PreLfAdDelay = values.Seconds("prelfdelay");
  hub.LsAdDelay = values.Seconds("upldelay");
  hub.AdDelay = values.Int("Addelay");
  // With a delay of 30 the last ad counts as shown at -30, so at time 0 the full delay already
  // lies behind it.
  hub.LastAdShownTime = -static_cast<float>(hub.AdDelay);
}

void ReadPageSwitches(const Values& values, AdManager& hub) {
  std::size_t slot = 0;
  for (const std::string& piece : values.Pieces("pages")) {
    // Too many switches throw only after all slots have been filled; too few leave the remaining
    // slots as they were.
    if (slot == hub.AdInPages.size()) throw BadDocument("\"pages\" has too many switches");
    hub.AdInPages[slot++] = Required(engine::ParseInt(piece), "pages");
  }
}

void ReadPushIds(const Values& values) {
  const List<std::string> pieces = values.Pieces("pushwell");
  // Stored before the count is checked, so a value without "_" still replaces the application id
  // and then ends the reading. "A_7" gives the id "A" and the sender "7".
  NotificationController::instance->PushwellAppID = pieces[0];
  if (pieces.Count() < 2) throw BadDocument("\"pushwell\" has no sender number");
  NotificationController::instance->GoogleProjectID = pieces[1];
}

// Prefers the element named after the application's own id and falls back to "common", which must
// then exist. Push ids are taken here only from the application's own element.
Values ChooseMenuAd(const XmlElement& root) {
  const std::string application = engine::ThePhone().device->ApplicationId();
  if (!root.Child(application)) {
    engine::Log("not found");
    return {root, "common"};
  }
  engine::Log("---------- found");
  const Values own(root, application);
  if (own.Has("pushwell")) ReadPushIds(own);
  return own;
}

void LogReadingEnded(const BadDocument& error) {
  engine::LogError("---------- The reading ends here: {}", error.what());
}

/// None when the download failed or holds no picture.
engine::SpritePtr PictureIn(const Download& download) {
  std::optional<engine::Bitmap> bitmap = engine::DecodeBitmap(download.body);
  if (!bitmap) return nullptr;
  return engine::Share(engine::Sprite{engine::Texture::FromBitmap(std::move(*bitmap))});
}

// The condition holds a reference, so the download must outlive the wait; the callers keep it in a
// local of their routine.
engine::Wait UntilDone(const Download& download) {
  return engine::Until([&download] { return download.isDone; });
}

}  // namespace

// Starts both loads without waiting for either, so neither may rely on the other's values.
void XMLReader::OnStart() {
  Run(LoadAllCommonXML());
  Run(LoadMenuAdXML());
}

// Leaves `document` empty without a connection or after a failed download, but fills it even when
// the XML is malformed, so callers check both the optional and its `error`. The pointer must stay
// valid until the end, which holds because callers await this routine.
Routine XMLReader::Fetch(std::string url, const char* startLine,
                         std::optional<engine::XmlDocument>* document) {
  if (!AdManager::instance->isWifi_OR_Data_Availble()) {
    engine::Log("No Internet Connection to get XML data");
    co_return;
  }
  engine::LogError("{}", startLine);
  const auto download = Download::Start(url, kLargestDocument);
  co_await UntilDone(*download);
  if (!download->error.empty()) {
    engine::LogError("---------- error DoSomething");
    engine::Log("{}: {}", url, download->error);
    co_return;
  }
  engine::LogError("implement code");
  const std::string& error = document->emplace(engine::ParseXml(download->body)).error;
  if (!error.empty()) engine::LogError("----------------Error loading :\n{}", error);
}

Routine XMLReader::LoadAllCommonXML() {
  std::optional<engine::XmlDocument> document;
  co_await Fetch(AdManager::instance->AllCommonUrl, "------------------------XML Reader Start",
                 &document);
  if (!document) co_return;
  engine::LogError(kLoadedLine);
  MainNode = ChildOf(document->top, "GameData");
  if (document->error.empty()) ReadAllCommonXmlData();
}

Routine XMLReader::LoadMenuAdXML() {
  std::optional<engine::XmlDocument> document;
  co_await Fetch(AdManager::instance->MenuAdUrl, "------------------------MenuAdXML Reader Start",
                 &document);
  if (!document) co_return;
  // A malformed document skips `ReadMenuAdXmlData`, which otherwise ends with this same call.
  if (!document->error.empty()) NotificationController::instance->initPushwellLocally();
  engine::LogError(kLoadedLine);
  MainMenuAdNode = ChildOf(document->top, "games");
  if (document->error.empty()) ReadMenuAdXmlData();
}

void XMLReader::ReadAllCommonXmlData() {
  engine::LogError("---------- ReadingXmlData ------------");
  AdManager& hub = *AdManager::instance;
  try {
    const XmlElement root = Required(MainNode, "GameData");
    ReadRewards(root, hub);
    ReadRotations({root, "AdType"}, hub);
    ReadDescriptions({root, "Desc"}, hub);
    ReadDelays({root, "Addelay"}, hub);
    hub.ShareUrl = Values(root, "shareLink").Text("urlFB");
    ReadPageSwitches({root, "AdIn"}, hub);
    // Optional as an element, but once present it must hold a complete "pushwell".
    if (root.Child("Notification")) ReadPushIds({root, "Notification"});
    // Comes last, so a failure in any element above also leaves out the more-games list.
    MoreGamesNode = ChildOf(root, "moregames");
    if (MoreGamesNode) ReadMoreGames();
  } catch (const BadDocument& error) {
    LogReadingEnded(error);
  }
}

void XMLReader::ReadMoreGames() {
  // Collects numbered attributes and closes gaps: with only numbers 1 and 3 present, the value of
  // 3 lands at index 1.
  const auto numbered = [this](std::string_view attribute, int last) {
    List<std::string> values;
    for (int number = 1; number <= last; ++number) {
      const auto value = MoreGamesNode->Attribute(fmt::format("{}{}", attribute, number));
      if (value) values.push_back(*value);
    }
    return values;
  };
  AdManager& hub = *AdManager::instance;
  hub.MgImgLinkList = numbered("mgImgLink", kMostMoreGames);
  hub.MgLinkToList = numbered("mgLinkto", hub.MgImgLinkList.Count());
  // One empty slot for each link, since `DownloadImg` and `IsFoundMGLink` use the same index in
  // both lists.
  hub.MgImgList.assign(hub.MgImgLinkList.size(), nullptr);
  if (!hub.MgImgLinkList.empty()) Run(DownloadImg(hub.MgImgLinkList[0], 0));
}

void XMLReader::ReadMenuAdXmlData() {
  AdManager& hub = *AdManager::instance;
  try {
    const Values ad = ChooseMenuAd(Required(MainMenuAdNode, "games"));
    hub.MenuAdImgLink = ad.Text("mimg");
    hub.MenuAdLinkTo = ad.Text("linkto");
    hub.MgLink = ad.Text("MgLink");
    hub.ExitLink = ad.Text("exitLink");
  } catch (const BadDocument& error) {
    return LogReadingEnded(error);
  }
  // Reached only when all four links have been read.
  WebViewController::instance->LoadDummyUrls();
  if (!hub.MenuAdImgLink.empty()) Run(LoadMenuAd());
  // Follows `ChooseMenuAd`, which may have replaced the push ids.
  NotificationController::instance->initPushwellLocally();
}

Routine XMLReader::LoadMenuAd() {
  const Ref<AdManager> hub = AdManager::instance;
  const auto download = Download::Start(hub->MenuAdImgLink, kLargestPicture);
  co_await UntilDone(*download);
  const engine::SpritePtr picture = PictureIn(*download);
  if (!picture) {
    engine::Log("menuAd not loaded={}",
                download->error.empty() ? "the picture is broken" : download->error);
    co_return;
  }
  engine::Log("---------- OpenMenuScene from XML Reader is Menuloaded={}",
              hub->IsMenuLoaded ? "True" : "False");
  // Stored first, since `SetMenuAdTexture` is not handed the picture.
  hub->menuAdImg = picture;
  MenuAdPage::instance->SetMenuAdTexture();
  if (!WelcomeGiftPage::instance->IsOpen() && IsFlagSet(kGotWelcomeGift)) {
    hub->Run(hub->OpenMenuScene(0, true));
  }
}

// Loads one picture and then starts itself for the next, so they arrive one at a time. With three
// pictures and three targets, the call for index 2 gets a `next` of 3, starts nothing more and
// creates the list. A failed picture leaves its slot null and the chain goes on.
Routine XMLReader::DownloadImg(std::string url, int Index) {
  const Ref<AdManager> hub = AdManager::instance;
  const int found = IsFoundMGLink(Index);
  // The local copy keeps this call's own position across the wait, whatever becomes of the member.
  const int next = NextMGIndex = Index + 1;
  if (found >= 0) {
    hub->MgImgList[Index] = hub->MgImgList[found];
  } else {
    const auto download = Download::Start(url, kLargestPicture);
    co_await UntilDone(*download);
    hub->MgImgList[Index] = PictureIn(*download);
  }
  if (next < hub->MgLinkToList.Count()) Run(DownloadImg(hub->MgImgLinkList[next], next));
  // The flag keeps a list that already exists from being created again.
  if (!LCMoreGames::instance->IsCreatedMGList && next >= hub->MgImgList.Count()) {
    LCMoreGames::instance->CreateMGList(hub->MgImgList.Count());
  }
}

// Finds another entry with the same link whose picture is already there: for links A, B, A, index
// 2 yields 0. A null picture does not count, so a link that failed before is downloaded again.
int XMLReader::IsFoundMGLink(int Index) const {
  const AdManager& hub = *AdManager::instance;
  for (int other = 0; other < hub.MgImgLinkList.Count(); ++other) {
    const bool isSame = other != Index && hub.MgImgLinkList[other] == hub.MgImgLinkList[Index];
    if (isSame && hub.MgImgList[other]) return other;
  }
  return -1;
}

}  // namespace services
