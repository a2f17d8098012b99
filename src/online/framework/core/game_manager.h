#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"
#include "services/ads/native_class.h"

namespace online {

enum class GameView { FPS = 0, TPS = 1, Both = 2 };

/// The match settings that outlive scene loads, the end-of-match score and leaving a match. It
/// lives on the front end's one persistent manager root.
class GameManager : public engine::Component {
 public:
  std::string UserName;
  std::string Team;
  /// The profile's own id, made once and stored, so that every peer tells players apart.
  std::string UserID;
  std::string CharacterKey;
  int PlayerNetID = -1;  ///< The local character's network id once it is spawned.
  int BotNumber = 1;
  int BotMax = 20;  ///< The chosen map's seats but one, once a map is chosen.
  GameView GameViewType = GameView::FPS;
  bool IsRefreshing = false;
  std::shared_ptr<engine::SceneLoad> loadingScene;
  bool IsPlaying = false;
  bool IsBattleStart = false;
  int PrimaryScore = 0;
  int KillScore = 0;
  int RankingScore = 0;
  services::BannerLocation Location = services::BannerLocation::LocationNone;
  float updateInterval = 0.5f;  ///< Seconds between two readings of the frame rate.

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  /// Stores `UserName`.
  void UpdateProfile();
  void RestartGame();
  /// Leaves the match: chat, player manager, network, bots.
  void QuitGame();
  void StartLoadLevel(const std::string& level);
  int CalScore(int killCount, int rank) const;

  /// Reads the stored user id, or makes and stores a new one.
  static std::string LoadOrCreateUserID();

 private:
  double lastInterval_ = 0;
  int frames_ = 0;
  float fps_ = 0;
};

}  // namespace online
