#pragma once

/// The one look of every page and HUD. Sizes are units of a 1280 × 720 screen, which grows to
/// 1280 × 960 at 4:3 and to 1680 × 720 at 21:9, so tie each thing to an edge or put it in a line:
///
///     auto page = ui::Page(canvas, "Settingspage", "Settings").Hidden();
///     ui::BackButton(page, "ShowMenunow", settings, &Settingspage::ShowMenunow);
///     settings->Storetext = ui::CoinChip(ui::TitleBar(page), "Storetext");
///     auto card = ui::Card(page, "Controls").Width(560).At(ui::kCentre);
///     ui::Slider(ui::Setting(card, "Sensitivity"), "Sensitivity", 0, 10, true)
///         .OnChanged(settings, &Settingspage::SetSensitivity);
///     hud->Targettext = ui::Label(canvas, "Targettext", "0/6").At(ui::kTopRight, {24, 24});
///
/// A button's node is named after the operation it calls, a label's after the field that holds it.

#include "content/art/theme/buttons.h"
#include "content/art/theme/containers.h"
#include "content/art/theme/fields.h"
#include "content/art/theme/hud.h"
#include "content/art/theme/insignia.h"
#include "content/art/theme/labels.h"
#include "content/art/theme/motion.h"
#include "content/art/theme/pages.h"
#include "content/art/theme/pictures.h"
