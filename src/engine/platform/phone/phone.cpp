#include "engine/platform/phone/phone.h"

#include "engine/core/immortal.h"

namespace engine {

Phone& ThePhone() {
  DesktopPhone& desktop = TheDesktop();
  static Phone phone{&desktop.activity,     &desktop.java,   &desktop.push,
                     &desktop.gameServices, &desktop.social, &desktop.device};
  return phone;
}

DesktopPhone& TheDesktop() { return Immortal<DesktopPhone>(); }

}  // namespace engine
