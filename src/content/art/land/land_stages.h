#pragma once

#include "content/art/land/land_plan.h"

/// The steps by which a land is generated, each filling in more of its plan.
namespace art::land_stages {

/// Rounds the roads' corners and gives them points a few metres apart.
void PlanRoads(LandPlan& plan);
/// The height field: rolling heartland, outskirts, hills, terraces and roads.
void ShapeGround(LandPlan& plan);
/// The colours of the ground by height, slope and patch, with roads, fields and shores.
void ColourGround(LandPlan& plan);
/// The props and plants of the layout, then cover and woods scattered across the rest.
void Dress(LandPlan& plan);
/// Cover, crossings and loot in the world, and the meshes of water, paving, scenery and trunks.
void Finish(LandPlan& plan);

/// Four-sided posts round the solid trunks and rocks among `plants` near where people go,
/// written straight into a mesh: a land has tens of thousands of them. None when there are none.
engine::MeshPtr PostsRound(const LandPlan& plan, const List<engine::TreeInstance>& plants);
/// The colour that a surface gives the ground, and its ground map's.
Color SurfaceColor(Surface surface, Climate climate);
/// Whether a point lies in a turned rectangle.
bool IsInside(Vec2 point, Vec2 centre, Vec2 size, float yaw, float margin = 0);

/// Whether the ground there lies below the water's surface.
bool IsUnderWater(const LandPlan& plan, Vec2 point);

}  // namespace art::land_stages
