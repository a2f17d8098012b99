/*
 * Tells the time outside the game and turns it to and from text. Write and Read do the text for
 * both forms; each public method hands them a form and the C library function for its time zone,
 * and the two directions of a form must use the same zone to agree.
 */
#include "engine/platform/calendar.h"

#include <ctime>

#include "engine/scene/time.h"

namespace engine {
namespace {

using Clock = std::chrono::system_clock;

// The game never leaves the "C" locale, so the names are English everywhere.
constexpr char kLocalForm[] = "%Y-%m-%d %H:%M:%S";
constexpr char kUniversalForm[] = "%A, %B %-d, %Y %-I:%M:%S %p";

const Clock::time_point launchTime = Clock::now();
std::chrono::seconds advance{0};

std::string Write(DateTime time, const char* form, std::tm* (*split)(const time_t*, std::tm*)) {
  const std::time_t seconds = time.time_since_epoch().count();
  std::tm fields{};
  split(&seconds, &fields);
  char text[80];
  return {text, std::strftime(text, sizeof text, form, &fields)};
}

std::optional<DateTime> Read(const std::string& text, const char* form, time_t (*join)(std::tm*)) {
  // Minus one lets mktime work out whether summer time applied, which the text does not say.
  std::tm fields{.tm_isdst = -1};
  const char* end = strptime(text.c_str(), form, &fields);
  // Text left over after the form is refused like text that does not fit it.
  if (!end || *end) return std::nullopt;
  return DateTime(std::chrono::seconds(join(&fields)));
}

}  // namespace

// If 90 seconds were played within 10 real ones since a launch at 12:00:00, this gives 12:01:30,
// plus the advance.
DateTime Calendar::Now() {
  const std::chrono::seconds played(static_cast<std::int64_t>(Time::ExactRealNow()));
  const Clock::time_point now = std::max(Clock::now(), launchTime + played);
  return std::chrono::floor<std::chrono::seconds>(now) + advance;
}

void Calendar::Advance(std::chrono::seconds by) { advance += by; }

std::string Calendar::ToLocalText(DateTime time) { return Write(time, kLocalForm, localtime_r); }

std::optional<DateTime> Calendar::FromLocalText(const std::string& text) {
  return Read(text, kLocalForm, std::mktime);
}

std::string Calendar::ToUniversalText(DateTime time) {
  return Write(time, kUniversalForm, gmtime_r);
}

std::optional<DateTime> Calendar::FromUniversalText(const std::string& text) {
  return Read(text, kUniversalForm, timegm);
}

}  // namespace engine
