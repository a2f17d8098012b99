#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services {

/// A web server on 127.0.0.1 at a free port, with a thread for each request. It answers each path
/// it knows with 200 and the body, after the delay it was given; a path that it is told to stall
/// on gets no answer at all; any other gets 404.
class LoopbackServer {
 public:
  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer();

  /// "http://127.0.0.1:port" followed by the path.
  std::string Url(const std::string& path) const;
  void Serve(const std::string& path, std::string body,
             std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  void Stall(const std::string& path);
  /// How many requests have asked for it.
  int Requests(const std::string& path) const;

 private:
  void Listen();
  void Reply(int connection);

  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  struct Answer {
    std::string body;
    std::chrono::milliseconds delay;
  };

  std::map<std::string, Answer> answers_;
  std::map<std::string, int> requests_;
  std::vector<std::string> stalled_;
  std::thread thread_;
  std::vector<std::thread> replies_;  ///< Only the listening thread touches the list.
};

}  // namespace services
