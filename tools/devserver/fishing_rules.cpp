/*
 * Decodes the fishing sample's client messages, decides by chance whether a hit kills, and answers
 * only the player who sent it. A player must join before hitting: Join ties the connection to a
 * name, and Hit finds the score through that name, so players with the same name share one score.
 */
#include "devserver/fishing_rules.h"

#include "base/binary_io.h"
#include "base/error.h"

namespace fenmo {
namespace {

// A message's first byte. What follows is little-endian.
enum class Message : uint8_t {
  Join = 1,     // the angler's name
  Welcome = 2,  // int32 score
  Hit = 3,      // int32 fish, byte kind
  Kill = 4,     // int32 fish, int32 prize, int32 score
};

// For the kinds from 1.
constexpr std::array prizes = {20, 30, 40, 60, 150, 200};
constexpr int meanPrizeOfAHit = 10;

void Send(Player& player, Message message, std::initializer_list<int32_t> numbers) {
  BinaryWriter writer;
  writer.Write(message);
  for (int32_t number : numbers) writer.Write(number);
  player.Send(writer.Written());
}

}  // namespace

void FishingRules::OnMessage(Player& player, ByteView body) {
  BinaryReader reader(body);
  auto message = reader.Read<Message>();
  if (message == Message::Join) return Join(player, std::string(reader.ReadBytes(reader.Remaining())));
  if (message != Message::Hit) throw Error("unknown message {}", static_cast<int>(message));
  // Read in its own statement because the order in which call arguments are evaluated is
  // unspecified, and fish comes before kind in the message.
  auto fish = reader.Read<int32_t>();
  Hit(player, fish, reader.Read<uint8_t>());
}

void FishingRules::Join(Player& player, std::string name) {
  // A new name starts at 0 here. This must come before the name is moved away.
  Send(player, Message::Welcome, {scores_[name]});
  anglers_[&player] = std::move(name);
}

void FishingRules::Hit(Player& player, int32_t fish, uint8_t kind) {
  auto angler = anglers_.find(&player);
  if (angler == anglers_.end()) throw Error("a hit came before the player had joined");
  if (kind < 1 || kind > prizes.size()) throw Error("unknown kind of fish {}", kind);

  int prize = prizes[kind - 1];
  // The chance is 10 / prize, so 20 dies on one hit in 2 and 200 on one in 20, and a hit earns 10
  // on average whatever the kind.
  if (std::uniform_int_distribution(1, prize)(dice_) > meanPrizeOfAHit) return;
  int32_t& score = scores_[angler->second];
  // Stops at INT32_MAX instead of overflowing: with 5 left to the limit, a prize of 20 adds 5.
  score += std::min(prize, INT32_MAX - score);
  Send(player, Message::Kill, {fish, prize, score});
}

}  // namespace fenmo
