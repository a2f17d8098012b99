/*
 * Forwards game code's calls to the parts of the one `Session`: its server, client, spawned
 * objects and template catalogue. Sharing an object goes through a check that a server runs here,
 * while the queries answer on any peer.
 */
#include "engine/net/network.h"

#include "engine/net/session/session.h"

namespace engine {
namespace {

// Throws instead of returning null, so callers can use the result unchecked.
Server& RunningServer() {
  if (!Network::IsServerActive()) throw Fault("only the server can share objects");
  return *Session::Instance().server;
}

}  // namespace

bool Network::IsServerActive() { return Session::Instance().server != nullptr; }

bool Network::IsClientActive() { return Session::Instance().client != nullptr; }

Ref<Node> Network::Find(int netId) {
  const Ref<NetIdentity> identity = Session::Instance().objects.Find(netId);
  return identity ? Ref<Node>(identity->node()) : nullptr;
}

void Network::RegisterSpawnable(std::string templateName) {
  Session::Instance().catalogue.Add(std::move(templateName), nullptr);
}

void Network::RegisterSpawnable(Ref<Node> templateRoot) {
  Session::Instance().catalogue.Add(templateRoot->Name(), templateRoot);
}

void Network::Spawn(Ref<Node> node, const ConnectionPtr& owner) {
  RunningServer().Spawn(*node->Get<NetIdentity>(), owner);
}

void Network::SetPlayer(const ConnectionPtr& connection, Ref<Node> node) {
  if (!connection) throw Fault("a player needs a connection");
  RunningServer().SetPlayer(connection, *node->Get<NetIdentity>());
}

std::vector<ConnectionPtr> Network::Connections() {
  // The server is checked for first, so that a client gets an empty list and not the fault.
  return IsServerActive() ? RunningServer().AdmittedConnections() : std::vector<ConnectionPtr>();
}

}  // namespace engine
