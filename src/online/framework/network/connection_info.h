#pragma once

#include "engine/ui/controls.h"

namespace online {

/// The connection settings panel: address, port, match name, name filter, password and view.
class ConnectionInfo : public engine::Component {
 public:
  engine::Ref<engine::TextField> PortText;
  engine::Ref<engine::TextField> PaasswordText;  ///< Masked.
  engine::Ref<engine::TextField> ServerIPText;
  engine::Ref<engine::TextField> ServerNameText;
  engine::Ref<engine::TextField> ServerNameFillterText;
  engine::Ref<engine::Text> MapSelect;
  /// Stands for the view drop-down: its labels show the three entries.
  engine::List<engine::Ref<engine::Toggle>> ViewSelect;

  void OnEnable() override;

  void SetServerIP(const std::string& field);
  /// Only a whole number from 1 to 65535 changes the port.
  void SetPort(const std::string& field);
  void SetServerName(const std::string& field);
  void SetServerNameFillter(const std::string& field);
  void SetPassword(const std::string& field);
  /// Entry 0 is both views, 1 first person, 2 third person.
  void OnViewSelected(int type);
};

/// The "connecting" panel, which gives up showing progress after `Timeout`.
class ConnectingEvent : public engine::Component {
 public:
  engine::Ref<engine::Text> TextInfo;
  float Timeout = 10;  ///< Seconds.
  engine::Ref<engine::Node> Preloading;
  bool conneted = false;

  void OnEnable() override;
  void OnFrame() override;

 private:
  float timeTemp_ = 0;
};

/// Loads the front end when it starts.
class NextScene : public engine::Component {
 public:
  std::string SceneName = "mainmenu";

  void OnStart() override;
};

}  // namespace online
