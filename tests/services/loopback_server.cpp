/*
 * Accepts connections on one listening thread and answers each connection on a thread of its own.
 * Serve and Stall fill tables that the reply threads read under the mutex, so a test may add paths
 * while requests are running. Waits are cut into short steps that check the stop flag, which lets
 * the destructor end delayed and stalled replies early.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace services {
namespace {

constexpr int kPollMilliseconds = 20;

std::string Response(int status, const std::string& reason, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
         body;
}

/// The path of the request line, once the whole head has arrived; empty on a broken request.
std::string ReadRequestPath(int connection) {
  std::string head;
  char buffer[1024];
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count <= 0) return {};
    head.append(buffer, static_cast<std::size_t>(count));
  }
  // For "GET /a.png HTTP/1.1" the spaces are at 3 and 10, which gives the 6 characters from 4.
  // Without any space, start + 1 wraps to 0 and the second search fails as well, so testing both
  // afterwards is enough.
  const auto start = head.find(' ');
  const auto end = head.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return {};
  return head.substr(start + 1, end - start - 1);
}

void SendAll(int connection, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // One call may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
    // has hung up into an error return instead of a signal that would end the test process.
    const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return;
    sent += static_cast<std::size_t>(count);
  }
}

}  // namespace

LoopbackServer::LoopbackServer() {
  socket_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is left at zero, so bind picks a free one and getsockname reads it back.
  socklen_t length = sizeof address;
  if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(socket_, 16) != 0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot listen on the loopback interface");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Listen(); });
}

LoopbackServer::~LoopbackServer() {
  stopping_ = true;
  // The listening thread goes first: once it has ended, replies_ can't grow while the loop walks
  // it.
  thread_.join();
  for (std::thread& reply : replies_) reply.join();
  close(socket_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body,
                           std::chrono::milliseconds delay) {
  const std::lock_guard lock(mutex_);
  answers_[path] = {std::move(body), delay};
}

void LoopbackServer::Stall(const std::string& path) {
  const std::lock_guard lock(mutex_);
  stalled_.push_back(path);
}

int LoopbackServer::Requests(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

void LoopbackServer::Listen() {
  while (!stopping_) {
    pollfd waiting{socket_, POLLIN, 0};
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int connection = accept(socket_, nullptr, nullptr);
    if (connection >= 0) replies_.emplace_back([this, connection] { Reply(connection); });
  }
}

void LoopbackServer::Reply(int connection) {
  const std::string path = ReadRequestPath(connection);
  std::string response;
  auto due = std::chrono::steady_clock::now();
  bool stalls = false;
  {
    // The response is built under the lock but awaited and sent outside it, so a slow path doesn't
    // hold up the others.
    const std::lock_guard lock(mutex_);
    ++requests_[path];
    stalls = std::ranges::find(stalled_, path) != stalled_.end();
    const auto found = answers_.find(path);
    if (found == answers_.end()) {
      response = Response(404, "Not Found", "no such file");
    } else {
      response = Response(200, "OK", found->second.body);
      due += found->second.delay;
    }
  }
  // A stalled reply holds the connection open until the server stops.
  while (!stopping_ && (stalls || std::chrono::steady_clock::now() < due)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
  }
  if (!stalls && !stopping_) SendAll(connection, response);
  close(connection);
}

}  // namespace services
