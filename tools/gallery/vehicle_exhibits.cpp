/*
 * Draws the helicopter, the transport plane, cars and parachutes from several sides, passing the
 * art functions themselves as builders where no extra setup is needed.
 */
#include "content/art/gear/vehicles.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

const Exhibit kVehicles("vehicles", [] {
  constexpr Vec3 kViews[] = {{15, 220, 0}, {4, 275, 0}, {-12, 35, 0}};
  Sheet sheet(3, 620, 380);
  for (Vec3 view : kViews) sheet.AddModel("Helicopter", art::AddHelicopter, {.viewAngles = view});
  for (Vec3 view : {Vec3(22, 215, 0), Vec3(25, 330, 0), Vec3(-8, 25, 0)}) {
    sheet.AddModel("Transport plane", art::AddTransportPlane, {.viewAngles = view});
  }
  int colour = 0;
  for (Vec3 view : {kViews[0], kViews[1], Vec3(22, 30, 0)}) {
    // The counter moves on each time the builder runs, so with one run for each picture the cars
    // take colours 0, 1 and 2.
    sheet.AddModel("Car", [&](Ref<Node> node) { art::AddCar(node, colour++); },
                   {.viewAngles = view});
  }
  // A close view aimed one unit above the door's own point, framed by hand because the whole
  // helicopter would otherwise fill the picture.
  sheet.AddModel("Cabin", art::AddHelicopter,
                 {.viewAngles = {8, 255, 0},
                  .fieldOfView = 55,
                  .frame = engine::Bounds::Around(art::kHelicopterDoor + engine::kUp, Vec3(2))});
  sheet.AddModel("Ramp", art::AddTransportPlane,
                 {.viewAngles = {0, 20, 0},
                  .fieldOfView = 55,
                  .frame = engine::Bounds::Around(art::kPlaneExit + engine::kUp, Vec3(5))});
  sheet.AddModel(
      "Shut",
      [](Ref<Node> node) {
        // Turns the ramp after the plane is built, through the parts that AddTransportPlane
        // returns.
        art::AddTransportPlane(node).ramp->SetLocalEulerAngles({art::kPlaneRampShutPitch, 0, 0});
      },
      {.viewAngles = {-25, 40, 0}});
  sheet.Save("vehicles");
});

const Exhibit kParachutes("parachutes", [] {
  constexpr Vec3 kViews[] = {{-25, 0, 0}, {12, 20, 0}, {-10, 210, 0}};
  Sheet sheet(3, 420, 360);
  for (int colour = 0; colour < art::kParachuteColourCount; ++colour) {
    // Views repeat after three, so colour 3 is seen from the same side as colour 0.
    sheet.AddMesh("Parachute", art::ParachuteMesh(colour), {.viewAngles = kViews[colour % 3]});
  }
  sheet.Save("parachutes");
});

}  // namespace
}  // namespace gallery
