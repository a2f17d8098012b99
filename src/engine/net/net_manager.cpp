/*
 * Turns settings, addresses and match tickets into a running host or client. A start obtains a
 * transport, by listening, by connecting or from a ticket, and hands it with this manager to the
 * one `Session`, which runs the match from then on.
 */
#include "engine/net/net_manager.h"

#include "engine/core/log.h"
#include "engine/net/session/session.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

constexpr int kMostConnections = 256;
/// So that a full match can still tell those who knock that it is full.
constexpr int kSparePeers = 8;

}  // namespace

void NetManager::ApplySettings() {
  // The field's present value is the fallback, so a setting that is absent changes nothing.
  networkAddress = Settings::GetString("network.address", networkAddress);
  networkPort = Settings::GetInt("network.port", networkPort, 1, 65535);
  maxConnections = Settings::GetInt("network.max_connections", maxConnections, 1, kMostConnections);
  matchSize = Settings::GetInt("network.match_size", matchSize, 1, kMostConnections);
}

bool NetManager::StartHost() {
  // A host counts as a client too, so a second start ends here, before it tries to listen on the
  // port.
  if (Network::IsClientActive()) return false;
  std::unique_ptr<Transport> transport = Listen(networkPort, maxConnections + kSparePeers);
  if (!transport) LogError("Could not listen on port {}", networkPort);
  return transport && Session::Instance().StartHost(*this, std::move(transport));
}

bool NetManager::StartSoloHost() { return Session::Instance().StartHost(*this, nullptr); }

bool NetManager::StartHost(const MatchTicket& createdMatch) {
  return createdMatch.transport && Session::Instance().StartHost(*this, createdMatch.transport);
}

bool NetManager::StartClient() {
  std::unique_ptr<Transport> transport = Connect(networkAddress, networkPort);
  if (!transport) LogError("Could not find {} at port {}", networkAddress, networkPort);
  return transport && Session::Instance().StartClient(*this, std::move(transport));
}

bool NetManager::StartClient(const MatchTicket& joinedMatch) {
  return joinedMatch.transport && Session::Instance().StartClient(*this, joinedMatch.transport);
}

void NetManager::Stop() { Session::Instance().Stop(); }

void NetManager::ServerChangeScene(const std::string& scene) {
  if (const auto server = Session::Instance().server) server->ChangeScene(scene);
}

std::string NetManager::ReasonToRefuse() const {
  // The host's own connection is counted: with a maximum of 4, the host and three others fill the
  // match, and the next client is refused.
  return std::ssize(Network::Connections()) >= maxConnections ? "The match is full" : "";
}

}  // namespace engine
