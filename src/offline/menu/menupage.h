#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"
#include "offline/menu/sliding_page.h"

namespace offline::menu {

/// The main menu, shown when the "Menu" scene opens, and the owner of what the pages share: the
/// background, the music, the click, the fade and the loading screen.
class Menupage : public SlidingPage {
 public:
  static inline Ref<Menupage> Obj;
  /// Whether the main menu has started before in this run; a later start is a return.
  static inline bool Isstarted = false;

  Ref<engine::Animator> Bganim;  ///< Moves the background; the image on its node takes the tint.
  Ref<Node> Fadeobj;
  Ref<engine::AudioSource> AudiosourceMenu;
  Ref<engine::AudioSource> Selectionaudiosource;
  Ref<engine::Image> Bgimage;
  engine::SpritePtr Normlabg;
  engine::SpritePtr Levelsbg;
  engine::SpritePtr Upgradebg;
  engine::SpritePtr Teamselecitonbg;
  Ref<Node> Loadingset;
  Ref<engine::AudioSource> Butttonsound;
  Color Colorvalue;
  float fadeSeconds = 0.35f;  ///< How long the fade overlay takes to clear.

  /// Silent when there is no main menu.
  static void Playbuttonsound();
  static void Showfadeobj();
  /// Runs or stops the background's movement, and tints it.
  void BganimStatus(bool status, Color colorvalue);
  /// Shows the background with that picture.
  void ShowBackground(const engine::SpritePtr& sprite);
  /// Unmutes one music source and mutes the other.
  void PlayMenuMusic();
  void PlaySelectionMusic();

  void Menupageup();
  void MenupageDown();
  void Closepopup();
  void ShowModeselectionpage();
  void ShowMissionsspage();
  void ShowUpgradenow(bool campaignmodestatus);
  void ShowSettingsnow();
  void ShowTeamselecionpage();
  void Showachievements();
  void Showleaderboard();
  void EnterChoose();

  void OnCreate() override;
  void OnStart() override;

 private:
  static constexpr float kCloseDelay = 1;
};

}  // namespace offline::menu
