/*
 * Keeps the received chat text and drives the HUD's input field and log. OnFrame opens the field
 * on Return, closes it when focus is lost and lets the log time out. Submit raises the line on the
 * local character, and AddLog appends text and restarts the timer. A line submitted without a
 * character stays in chattext, and the next Open puts it back.
 */
#include "online/framework/chat/chat_log.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"

namespace online {

using namespace engine;

namespace {

Ref<CharacterSystem> LocalCharacter() {
  return Corvo::playerManager ? Corvo::playerManager->PlayingCharacter : nullptr;
}

/// Without the brackets that would open a tag, and on one line.
std::string Plain(std::string text) {
  std::erase_if(text, [](char c) { return c == '<' || c == '>' || c == '\n' || c == '\r'; });
  return text;
}

void Show(const Ref<Node>& node, bool shown) {
  // ShowLog calls this each frame, so the node is touched only when its state changes.
  if (node && node->IsActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

void ChatLog::Declare(NetSchema& schema) const { schema.sendInterval = 1; }

Ref<ChatLog> ChatLog::Current() {
  return Corvo::NetworkGameplay ? Corvo::NetworkGameplay->chatLog : nullptr;
}

std::string ChatLog::Compose(const std::string& sender, const std::string& text) {
  std::string line = Plain(text);
  // The limit counts code points, not bytes, so a cut never splits a character: 130 two-byte
  // letters are cut to 120, which is 240 bytes. Brackets and line breaks are already gone and do
  // not count.
  const std::u32string characters = DecodeUtf8(line);
  if (characters.size() > kLineLength) line = EncodeUtf8(characters.substr(0, kLineLength));
  return "<color=yellow>" + Plain(sender) + " : </color>" + line;
}

void ChatLog::AddLog(const std::string& text) {
  Log += "\n" + text;
  showLog = true;
  timeTemp = Time::Now();
}

void ChatLog::OnFrame() {
  const Ref<PlayerHUDCanvas> hud = Corvo::Hud;
  const Ref<TextField> field = hud ? hud->ChatField : nullptr;
  const bool playing = LocalCharacter() != nullptr;
  // The Return that sent a line is not also the one that opens the next.
  const bool justClosed = closedFrame_ == Time::FrameCount();
  if (!ActiveChat && !justClosed && playing && field && Input::WasPressed(Key::kReturn)) Open();
  if (ActiveChat) {
    timeTemp = Time::Now();  // The log stays while the player types.
    // Return, Escape or a press elsewhere took the focus away.
    if (!field || !field->HasFocus()) Close();
  }
  // With a duration of 5, a line added at second 10 hides just after second 15. The text itself
  // stays in Log and shows again with the next activity.
  if (showLog && Time::Now() - timeTemp > ShowTextDuration) showLog = false;
  ShowLog();
}

// The HUD and its field must exist: OnFrame has checked both before it calls this.
void ChatLog::Open() {
  ActiveChat = true;
  showLog = true;
  timeTemp = Time::Now();
  const Ref<TextField> field = Corvo::Hud->ChatField;
  Show(Ref<Node>(field->node()), true);
  field->SetValue(chattext);
  field->Focus();
}

void ChatLog::Close() {
  ActiveChat = false;
  // OnFrame compares this with the current frame before it opens the input again.
  closedFrame_ = Time::FrameCount();
  if (Corvo::Hud && Corvo::Hud->ChatField) {
    Corvo::Hud->ChatField->Unfocus();
    Show(Ref<Node>(Corvo::Hud->ChatField->node()), false);
  }
}

void ChatLog::Submit(const std::string& text) {
  chattext = text;
  const Ref<CharacterSystem> character = LocalCharacter();
  if (!chattext.empty() && character) {
    character->Raise(&CharacterSystem::CmdSendMessage, chattext);
    chattext.clear();
    if (Corvo::Hud && Corvo::Hud->ChatField) Corvo::Hud->ChatField->SetValue("");
  }
  Close();
}

void ChatLog::ShowLog() {
  const Ref<PlayerHUDCanvas> hud = Corvo::Hud;
  if (!hud || !hud->ChatText) return;
  const bool shown = showLog && LocalCharacter();
  hud->ChatText->color = TextColor;
  hud->ChatText->text = shown ? Log : "";
  Show(Ref<Node>(hud->ChatText->node()), shown);
}

}  // namespace online
