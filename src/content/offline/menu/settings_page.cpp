/*
 * Builds the settings dialog, with a pair of sound buttons and a slider for look sensitivity. The
 * slider reports each change to two listeners: Checkslidervalue, which is bound to it, and a small
 * function that rewrites the number beside it. The sound buttons are made first without an action
 * and bound once the Settingspage behaviour exists, which has to come after Checkslidervalue.
 */
#include <cmath>

#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "offline/menu/checkslidervalue.h"
#include "offline/menu/settingspage.h"

namespace content::menu_pages {

void AddSettings(Ref<Node> canvas) {
  auto dialog = ui::Dialog(canvas, "Settingspage", "Settings", 560);
  const Ref<Node> node = dialog;

  auto sound = ui::Setting(dialog, "Sound");
  // The label is the opposite of the method's name: the button reading "Off" calls Soundonfunc,
  // and the one reading "On" calls Soundofffunc. Keep each label with its button when changing
  // either.
  auto soundOn = ui::Button(sound, "Soundonfunc", "Off", ui::Icon::kMuted).Width(160).Silent();
  auto soundOff = ui::Button(sound, "Soundofffunc", "On", ui::Icon::kSound).Width(160).Silent();

  auto look = ui::Setting(dialog, "Look sensitivity");
  const auto slider = ui::Slider(look, "Sensitivity", om::Checkslidervalue::kLowest,
                                 om::Checkslidervalue::kHighest, true)
                          .Width(240);
  // Added before the page's own behaviour, so that it is created before the page hides itself and
  // the stored step is in force from the menu's first frame.
  const auto check = slider.Frame()->Add<om::Checkslidervalue>();
  check->_Slidervalue = slider;
  slider.OnChanged(check, &om::Checkslidervalue::CheckSlidervaluefunc);
  const Ref<engine::Text> step = ui::Heading(look, "Sensitivitystep", "5").Width(36);
  // Rounds up, so 4.2 reads as 5 while 0 stays 0. The text is checked first because the slider
  // keeps this function and may outlive the text it captured.
  slider->onChanged.Add([step](float value) {
    if (step) step->text = std::to_string(static_cast<int>(std::ceil(value)));
  });
  ui::Caption(dialog, "Hint", "Aiming speed in missions, from 0 to 10");

  const auto settings = node->Add<om::Settingspage>();
  settings->Setanim = ui::Slide(dialog, ui::kTop);
  settings->Soundon = soundOn.Frame();
  settings->Soundoff = soundOff.Frame();
  soundOn.OnClick(settings, &om::Settingspage::Soundonfunc);
  soundOff.OnClick(settings, &om::Settingspage::Soundofffunc);
  ui::BackButton(dialog, "SettingsDown", settings, &om::Settingspage::SettingsDown).Silent();
}

}  // namespace content::menu_pages
