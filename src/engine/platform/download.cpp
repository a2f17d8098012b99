/*
 * Fetches files in the background through libcurl's multi interface, with one shared list of
 * transfers. Starting adds a transfer: a bundled file or a local answer has its outcome at once,
 * while a web address gets a curl request. The poll at the network stage of each frame drives
 * curl, hands finished outcomes to their Download objects and drops those transfers. Callers see
 * results only through that poll, even when the outcome was known at the start.
 */
#include "engine/platform/download.h"

#include <curl/curl.h>

#include <list>

#include "engine/core/immortal.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr std::string_view kBundledScheme = "bundled:";
constexpr char kWebProtocols[] = "http,https";
constexpr long kMostRedirects = 5;
// Limits both the wait for a connection and the time a transfer may crawl below one byte a second.
constexpr long kLongestStall = 15;  ///< Seconds.
constexpr long kLongestTransfer = 120;
constexpr char kTooLarge[] = "the file is too large";

// A null `request` with an empty `error` means success. The download is held weakly, so the
// caller's pointer alone decides whether the result is still wanted.
struct Transfer {
  std::weak_ptr<Download> download;
  std::size_t largestSize = 0;
  CURL* request = nullptr;  ///< Null once there is an outcome.
  std::string body;
  std::string error;
};

class Downloads {
 public:
  Downloads() {
    FrameLoop::AddWork(Stage::kNetwork, [this] { Poll(); });
  }

  void Start(std::weak_ptr<Download> download, const std::string& address, std::size_t largest) {
    // The reference stays good while others are added or removed, because list elements do not
    // move; curl keeps this address until the request ends.
    Transfer& transfer = transfers_.emplace_back(Transfer{std::move(download), largest});
    if (address.starts_with(kBundledScheme)) {
      ReadBundled(transfer, address.substr(kBundledScheme.size()));
    } else if (answerer_) {
      Take(transfer, answerer_(address));
    } else {
      Request(transfer, address);
    }
  }

  bool AnyUsesNetwork() const { return std::ranges::any_of(transfers_, &Transfer::request); }

  void AnswerLocally(Download::Answerer answerer) { answerer_ = std::move(answerer); }

 private:
  /// The name may come from a remote document, so it must stay within the bundled folder.
  static void ReadBundled(Transfer& transfer, const std::filesystem::path& name) {
    // This looks at whole path components: "a/../b" is refused even though it would end up inside,
    // while "a..b" is an ordinary name.
    const bool leavesFolder = name.is_absolute() || std::count(name.begin(), name.end(), "..") > 0;
    std::optional<std::string> contents;
    if (!leavesFolder) contents = ReadFile(BundledFile(name));
    if (!contents) {
      transfer.error = "there is no such bundled file";
    } else if (contents->size() > transfer.largestSize) {
      transfer.error = kTooLarge;
    } else {
      transfer.body = std::move(*contents);
    }
  }

  static void Take(Transfer& transfer, Download::Answer answer) {
    if (!answer.error.empty()) {
      transfer.error = std::move(answer.error);
    } else if (answer.body.size() > transfer.largestSize) {
      transfer.error = kTooLarge;
    } else {
      transfer.body = std::move(answer.body);
    }
  }

  // Curl calls this for each piece that arrives; its unit size is 1 by definition, so `count` is
  // in bytes. With a limit of 100 and 90 bytes held, a piece of 10 fits and one of 20 is refused.
  // Returning fewer bytes than were offered makes curl fail the transfer.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    Transfer& transfer = *static_cast<Transfer*>(target);
    if (transfer.body.size() + count > transfer.largestSize) {
      transfer.error = kTooLarge;
      return 0;
    }
    transfer.body.append(bytes, count);
    return count;
  }

  void Request(Transfer& transfer, const std::string& address) {
    CURL* request = curl_easy_init();
    if (!multi_) multi_ = curl_multi_init();
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    // Statuses of 400 and above count as failures; otherwise the server's error page would arrive
    // as the body.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a slow name server would wait for its answer.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT, kLongestStall);
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_TIME, kLongestStall);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, kLongestTransfer);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &transfer);
    // Must be set before the handle is added, since End takes the handle from here if adding
    // fails.
    transfer.request = request;
    if (curl_multi_add_handle(multi_, request) != CURLM_OK) End(transfer, CURLE_FAILED_INIT);
  }

  void End(Transfer& transfer, CURLcode result) {
    // A reason that Receive has already given stands, as it says more than curl's general write
    // error.
    if (result != CURLE_OK && transfer.error.empty()) transfer.error = curl_easy_strerror(result);
    curl_multi_remove_handle(multi_, transfer.request);
    // Leaves `request` null, which tells Poll that there is an outcome.
    curl_easy_cleanup(std::exchange(transfer.request, nullptr));
  }

  void PollNetwork() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      const auto ended = std::ranges::find(transfers_, message->easy_handle, &Transfer::request);
      // The result goes by value because removing the handle invalidates the message.
      if (ended != transfers_.end()) End(*ended, message->data.result);
    }
    // Cancels what nobody waits for any more. Requests that finished in this round are null by now
    // and are passed over.
    for (Transfer& transfer : transfers_) {
      if (transfer.request && transfer.download.expired()) End(transfer, CURLE_ABORTED_BY_CALLBACK);
    }
  }

  void Poll() {
    // The multi handle is first made by a web request, so curl must not be called before there is
    // one.
    if (AnyUsesNetwork()) PollNetwork();
    for (Transfer& transfer : transfers_) {
      const std::shared_ptr<Download> download = transfer.download.lock();
      if (transfer.request || !download) continue;
      download->isDone = true;
      download->error = transfer.error;
      // After a failure the part received so far is withheld.
      if (transfer.error.empty()) download->body = std::move(transfer.body);
    }
    // Whatever has no request left was either delivered above or abandoned by its caller.
    transfers_.remove_if([](const Transfer& transfer) { return !transfer.request; });
  }

  CURLM* multi_ = nullptr;
  Download::Answerer answerer_;
  std::list<Transfer> transfers_;  ///< The library holds their addresses.
};

}  // namespace

std::shared_ptr<const Download> Download::Start(const std::string& address,
                                                std::size_t largestSize) {
  // The caller gets the only lasting strong reference, so discarding the result cancels the
  // download.
  const auto download = std::make_shared<Download>();
  Immortal<Downloads>().Start(download, address, largestSize);
  return download;
}

bool Download::AnyUsesNetwork() { return Immortal<Downloads>().AnyUsesNetwork(); }

void Download::AnswerLocally(Answerer answerer) {
  Immortal<Downloads>().AnswerLocally(std::move(answerer));
}

}  // namespace engine
