#pragma once

#include "offline/ostrel/object_pool.h"

namespace content {

/// Fills a pool with what soldiers take from it: bullets at 0 to 8, grenades at 9 and 10, the
/// muzzle flash (also the miss effect) at 12, hit effects at 13 and 14, the blast at 15, and a
/// missile's miss at 18.
void FillSoldierPool(ostrel::ObjectPool& pool);

}  // namespace content
