/*
 * Hides its own node at the start, until something activates it.
 */
#include "offline/arms/collimator.h"

namespace offline::arms {

void Collimator::OnStart() { node().SetActive(false); }

}  // namespace offline::arms
