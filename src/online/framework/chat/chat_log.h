#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/net/net_behaviour.h"

namespace online {

/// The match's chat: lines that every player sees for a few seconds at the lower left. Return opens
/// the input line and Return sends it; the line goes through the sender's character to the
/// server, which names the sender and hands it to everybody. It stands beside the match rules and
/// shows in the HUD's chat texts.
class ChatLog : public engine::NetBehaviour {
 public:
  static constexpr int kLineLength = 120;  ///< Characters of one typed line at most.

  std::string Log;  ///< Every line received, each after a line break.
  engine::Color TextColor = engine::kWhite;
  bool ActiveChat = false;     ///< The input line is open.
  float ShowTextDuration = 5;  ///< Seconds the log stays after the last activity.
  float timeTemp = -1e9f;
  bool showLog = false;
  std::string chattext;  ///< The line being typed.

  void Declare(engine::NetSchema& schema) const override;
  void OnFrame() override;

  void AddLog(const std::string& text);
  void Clear() { Log.clear(); }
  /// Sends the typed line, unless it is empty, and closes the input.
  void Submit(const std::string& text);

  /// The chat of the match being played, when there is one.
  static engine::Ref<ChatLog> Current();
  /// The line as everybody reads it: the sender's name in yellow, then the text; neither can
  /// carry tags of its own.
  static std::string Compose(const std::string& sender, const std::string& text);

 private:
  void Open();
  void Close();
  void ShowLog();

  int closedFrame_ = -1;
};

}  // namespace online
