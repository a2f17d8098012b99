#pragma once

// All that the description of a model needs.
#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
