/*
 * Decides each frame which parts of the match view show, and fills the bars and texts from the
 * local character. `OnFrame` first lets `ShowCharacter` settle whether there is a living character
 * to show, then looks through the open pages, and from both decides on the controls, the mouse and
 * what lies over the world. Other code calls in between frames to set texts or open pages; the
 * timed texts are only stored then, and `ShowTexts` ends them once their time has passed.
 */
#include "online/framework/hud/player_hud_canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "online/framework/character/player_character.h"
#include "online/framework/control/mobile_controller.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/hud/minimap.h"
#include "online/framework/hud/value_bar.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/gui_item_loader.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/pop_process.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/framework/vehicles/character_sky_driving.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

using namespace engine;

namespace {

void Show(const Ref<Node>& node, bool shown) {
  if (node && node->IsActiveSelf() != shown) node->SetActive(shown);
}

void Show(const Ref<Image>& image, bool shown) {
  if (image) Show(Ref<Node>(image->node()), shown);
}

/// What the HUD shows of the item in hand: its name and what its first-person model tells, as a
/// gun's rounds in the magazine over those carried.
std::string InHandInfo(const CharacterInventory& inventory) {
  const Ref<FPSItemEquipment> held = inventory.FPSEquipment;
  // The first collector in use that has an item decides. One whose model has no `Info` shows its
  // bare name.
  for (const ItemCollectorPtr& collector : inventory.Items) {
    if (!collector || !collector->InUse || !collector->Item) continue;
    if (!held || held->Info.empty()) return collector->Item->ItemName;
    return fmt::format("{}  {}", collector->Item->ItemName, held->Info);
  }
  return "";  // Bare hands tell nothing.
}

}  // namespace

// The vehicle is asked first, since a passenger has not jumped yet. After the jump the answer
// stays true until the body is grounded, whether or not the parachute is open.
bool PlayerHUDCanvas::IsAboveTheGround(Node& body) {
  const Ref<CharacterDriver> driver = body.Get<CharacterDriver>();
  if (driver && driver->CurrentVehicle && driver->NeedParachute) return true;
  const Ref<CharacterSkyDriving> diving = body.Get<CharacterSkyDriving>();
  return diving && diving->isJumpped && !diving->isGrounded;
}

void PlayerHUDCanvas::OnCreate() {
  // A HUD that is inactive at creation leaves `Corvo::Hud` as it is.
  if (!node().IsActive()) return;
  Corvo::Hud = this;
  if (!Pages.empty() && Pages.front()) ClosePanel(Pages.front());
  if (ProcessPopup) ProcessPopup->SetActive(false);
}

void PlayerHUDCanvas::OnFrame() {
  if (!Canvas) return;
  // Runs before the pages are weighed, because its answer is the starting value for the controls.
  const bool alive = ShowCharacter();
  bool controls = alive;
  bool pageOpen = false;
  for (const Ref<PanelInstance>& page : Pages) {
    if (!page || !page->node().IsActiveSelf()) continue;
    pageOpen = true;
    // One open page without `LockMouse` is enough to take the controls away; pages that have it
    // leave them alone. Either kind hides `SystemHUD`.
    if (!page->LockMouse) controls = false;
  }
  SetControls(controls);
  // A page stands alone over the world: nothing of the view shows through it.
  Show(SystemHUD, alive && !pageOpen);
  // Does not ask for `alive`, so the dead keep their match information.
  Show(MatchInfo, Corvo::NetworkGameplay && !pageOpen);
  // Counts of survivors and the rings' legend mean something only under rules that have them.
  const bool lastOneStanding = Corvo::NetworkGameplay && Corvo::NetworkGameplay->CountsSurvivors();
  Show(SurvivorCounts, lastOneStanding);
  Show(RingLegend, lastOneStanding);
  // Without a picture from above there is no map to open.
  const bool mapShown = MapHasPicture();
  Show(MapHint, mapShown);
  // The page may already be open when the picture turns out to be missing, so hiding the hint
  // alone would leave it standing.
  if (!mapShown && MiniMapBig && MiniMapBig->IsActiveSelf()) ClosePanelByName("Map");
  ShowTexts();
}

bool PlayerHUDCanvas::ShowCharacter() {
  const Ref<CharacterSystem> character =
      Corvo::playerManager ? Corvo::playerManager->PlayingCharacter : nullptr;
  // The end screen stands alone, also over a winner who is still standing.
  if (!character || !character->IsAlive || IsPanelOpened(std::string(kEndPage))) {
    // The crosshairs are put out one by one here, and the living path below turns only `Canvas` on
    // again.
    Show(Canvas, false);
    Show(Crosshair, false);
    Show(CrosshairHit, false);
    Show(CrosshairScope, false);
    return false;
  }
  if (Equipped) Equipped->UpdateEquippedShortcut();
  if (GunShortcut) GunShortcut->UpdateEquippedShortcut();
  Show(Canvas, true);
  if (Map) {
    // Set anew each frame, so the map follows whichever character is being played now, also after
    // a change of character.
    Map->Player = character->node();
    // A scope fills the view: the map would stand over its edge.
    if (CrosshairScope && CrosshairScope->node().IsActiveSelf()) Show(Map->node(), false);
  }
  if (HPbar) {
    // Only the numbers are handed over; `ValueBar` sizes its fill in its own frame.
    HPbar->Value = *character->HP;
    HPbar->ValueMax = character->HPmax;
  }
  const Ref<PlayerCharacter> player = character->node().Get<PlayerCharacter>();
  if (WaterBar && player) {
    WaterBar->Value = *player->Pill;
    WaterBar->ValueMax = player->PillMax;
  }
  if (AmmoText && character->inventory) {
    AmmoText->text = InHandInfo(*character->inventory);
    // Empty, it would leave a gap among the bars.
    Show(Ref<Node>(AmmoText->node()), !AmmoText->text.empty());
  }
  if (AirHint) {
    const Ref<CharacterSkyDriving> diving = character->node().Get<CharacterSkyDriving>();
    // `Released` ends the hint during the fall, while `IsAboveTheGround` still holds.
    Show(AirHint, IsAboveTheGround(character->node()) && !(diving && diving->Released));
  }
  return true;
}

void PlayerHUDCanvas::SetControls(bool controls) {
  // The nodes are set on every call, since the rules and the level can change while `controls`
  // stays the same.
  if (MobileController) Show(MobileController, controls && Corvo::IsMobile);
  // The rules may keep the map away, as while the players wait for the plane.
  const bool rulesHideMap = Corvo::NetworkGameplay && Corvo::NetworkGameplay->HidesMiniMap();
  Show(MiniMap, controls && !rulesHideMap && MapHasPicture());
  // The mouse is touched only when the answer changes, so a lock set elsewhere stands until then.
  // As `controls_` starts false, a HUD that opens without a character leaves the mouse alone.
  if (controls == controls_) return;
  controls_ = controls;
  MouseLock::MouseLocked(controls && !Corvo::IsMobile);  // A touch screen keeps its pointer.
}

bool PlayerHUDCanvas::MapHasPicture() {
  const LevelPreset* level = Corvo::levelManager ? Corvo::levelManager->GetCurrentLevel() : nullptr;
  // With no level known the map counts as having a picture.
  return !level || level->Minimap;
}

void PlayerHUDCanvas::ShowTexts() {
  const float now = Time::Now();
  // `ShowInfo` has to be called again within `kInfoLinger` to keep the text up: after a call at
  // 10.0 it goes in the first frame past 10.1.
  if (isShowinfo && now > timeInfo + kInfoLinger) isShowinfo = false;
  if (Info) Show(Ref<Node>(Info->node()), isShowinfo);
  if (!BroadcastText) return;
  BroadcastText->text = now <= broadcastingTime + broadcastDuration ? broadcastText : "";
}

void PlayerHUDCanvas::ShowInfo(const std::string& info, Vec3 position) {
  isShowinfo = true;
  timeInfo = Time::Now();
  if (!Info) return;
  Info->text = info;
  if (const Ref<Widget> widget = Info->node().Get<Widget>()) {
    widget->SetAnchoredPosition(GetWorldSpaceUIposition(position));
  }
}

// A new text replaces the running one at once, with its own full duration; nothing is queued.
void PlayerHUDCanvas::BroadcastingText(const std::string& text, float time) {
  broadcastText = text;
  broadcastingTime = Time::Now();
  broadcastDuration = time;
}

// Holds until `SetControls` next decides, which happens in each frame that has a `Canvas`.
void PlayerHUDCanvas::SetMiniMapVisible(bool visible) { Show(MiniMap, visible); }

void PlayerHUDCanvas::ShowMiniMapBig() { Show(MiniMapBig, true); }

void PlayerHUDCanvas::ResetAllHud() {
  if (Equipped) Equipped->RestEquipShortcut();
  if (GunShortcut) GunShortcut->RestEquipShortcut();
  CloseAllPanels();
}

void PlayerHUDCanvas::OpenSecondInventory(Ref<CharacterInventory> inventory,
                                          const std::string& type) {
  // Acts as a switch: while the page is open, the arguments are ignored and no inventory is
  // loaded.
  if (IsPanelOpened(std::string(kTradePage))) return CloseSecondInventory();
  if (SecondItemLoader) SecondItemLoader->OpenInventory(inventory, type);
  OpenPanelByName(std::string(kTradePage));
}

void PlayerHUDCanvas::CloseSecondInventory() { ClosePanelByName(std::string(kTradePage)); }

void PlayerHUDCanvas::OnPauseBtnClicked() {
  Debuger::Log("Pause Button Clicked");
  Time::SetScale(0);
  // The same name as `GameMenuCanvas::kPage`, the page whose closing starts the clock again.
  OpenPanelByName("InGameMenu");
}

void PlayerHUDCanvas::OnAudioBtnClicked(Ref<Toggle> toggle) {
  if (!toggle || !Corvo::dataManager) return;
  const bool soundOn = !toggle->IsOn();
  // Writes only a real change, so a switch that was set from the stored value does not store it
  // back.
  if (soundOn != Corvo::dataManager->AudioOn()) Corvo::dataManager->AudioOn(soundOn);
}

Vec2 PlayerHUDCanvas::GetWorldSpaceUIposition(Vec3 position) const {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Widget> whole = Canvas ? Canvas->Get<Widget>() : nullptr;
  if (!camera || !whole) return Vec2(0);
  const Vec3 viewport = camera->WorldToViewportPoint(position);
  const Vec2 size = whole->Size();
  // The viewport runs from 0 to 1, so half the canvas is taken off to count from its middle. On a
  // 1920 × 1080 canvas, (0.75, 0.5) gives (480, 0).
  return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

void PlayerHUDCanvas::ShowProcessPopup(bool shown) const { Show(ProcessPopup, shown); }

Ref<PopProcess> PlayerHUDCanvas::Progress() const {
  return ProcessPopup ? ProcessPopup->GetInChildren<PopProcess>() : nullptr;
}

}  // namespace online
