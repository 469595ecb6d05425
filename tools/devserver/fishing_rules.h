#pragma once

#include <map>
#include <random>

#include "base/strings.h"
#include "devserver/game_server.h"

namespace fenmo {

// The sample's rules; sample/lua/Network.lua is the other side. A hit kills by chance, the more seldom the
// greater the prize, and each name keeps its score for as long as the server runs. It takes the client's word
// for what was hit, which a real server would not.
class FishingRules final : public GameRules {
 public:
  void OnMessage(Player& player, ByteView body) override;
  void OnLeave(Player& player) override { anglers_.erase(&player); }

 private:
  void Join(Player& player, std::string name);
  void Hit(Player& player, int32_t fish, uint8_t kind);

  StringMap<int32_t> scores_;
  std::map<const Player*, std::string> anglers_;
  std::minstd_rand dice_;
};

}  // namespace fenmo
