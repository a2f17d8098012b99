#include "offline/battle/player/loadout.h"

namespace offline::battle {

namespace {
int ownLaunchers = 3;  // Used only where no store has been connected.
}  // namespace

int Loadout::Launchers() { return launchersAvailable ? launchersAvailable() : ownLaunchers; }

void Loadout::SetLaunchers(int count) {
  if (storeLaunchers) {
    storeLaunchers(count);
  } else {
    ownLaunchers = count;
  }
}

}  // namespace offline::battle
