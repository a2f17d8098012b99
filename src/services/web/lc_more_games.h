#pragma once

#include "engine/ui/graphic.h"
#include "services/popups/service_page.h"

namespace services {

/// A small panel that shows one downloaded tile of another game, the next one at each opening.
class LCMoreGames : public ServicePage<LCMoreGames> {
 public:
  List<Ref<engine::Image>> MGList;  ///< Tile i shows the hub's picture i.
  int MgListCount = 0;              ///< The tiles in rotation.
  bool IsCreatedMGList = false;

  void CreateMGList(int count);
  /// Shows nothing until the list is built, and passes over tiles whose picture never came.
  void Open();
  void MGBtnClick(int index);
};

}  // namespace services
