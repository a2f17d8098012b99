/*
 * Declares the functions that describe the models, all with one signature so that weapons.cpp can
 * keep them in a table by Weapon; Rocket stays out of that table and is built with the launcher's
 * spec.
 */
#pragma once

#include "content/art/gear/gunsmith.h"

/// The description of each weapon's model.
namespace art::designs {

void Pipit(Gunsmith& gun);
void Bailiff(Gunsmith& gun);
void Midge(Gunsmith& gun);
void Tinker(Gunsmith& gun);
void Moth(Gunsmith& gun);

void Warden(Gunsmith& gun);
void Drover(Gunsmith& gun);
void Stoat(Gunsmith& gun);
void Reeve(Gunsmith& gun);
void Heron(Gunsmith& gun);
void Longmarch(Gunsmith& gun);

void Thresher(Gunsmith& gun);
void Flail(Gunsmith& gun);
void Millstone(Gunsmith& gun);
void Harrow(Gunsmith& gun);
void Launcher(Gunsmith& gun);
void Rocket(Gunsmith& gun);

void Grenade(Gunsmith& gun);
void Knife(Gunsmith& gun);
void Axe(Gunsmith& gun);

}  // namespace art::designs
