/*
 * Keeps the list of benchmarks and gives them their timing, reporting and set-up helpers.
 * Constructing a `Benchmark` enters it in the list that `All` returns. A body measures something
 * and passes the figure to `Report`, which prints it and may raise a flag in shared memory;
 * `TakeOverBudget` later reads and clears that flag, also for figures reported in a child process.
 * `PinForDrawing` has to run before the drawn figures are reported, since `Report` takes from it
 * the number of processors to warn about.
 */
#include "bench/benchmark.h"

#include <fmt/core.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/net/transport.h"
#include "engine/platform/meters.h"
#include "engine/scene/frame_loop.h"
#include "playtest/driver.h"

namespace bench {

Benchmark::Benchmark(std::string name, std::function<void()> run)
    : name(std::move(name)), run(std::move(run)) {
  // The list holds the object's own address, so a benchmark must stay where it was constructed for
  // as long as the list is read. A copy would not be listed, as this constructor alone adds
  // entries.
  engine::Immortal<std::vector<const Benchmark*>>().push_back(this);
}

const std::vector<const Benchmark*>& Benchmark::All() {
  return engine::Immortal<std::vector<const Benchmark*>>();
}

double MeanCpuMilliseconds(int repetitions, const std::function<void()>& work) {
  // The `<=` gives at least one warm-up call even below 10 repetitions; 100 repetitions get 11.
  // `repetitions` must be positive, as it divides the result.
  for (int i = 0; i <= repetitions / 10; ++i) work();
  const double start = engine::ThreadCpuMilliseconds();
  for (int i = 0; i < repetitions; ++i) work();
  return (engine::ThreadCpuMilliseconds() - start) / repetitions;
}

double MeanFrameMilliseconds(int frames, float frameLength) {
  // The warm-up frames advance the scene too: 600 frames measured means 661 run.
  return MeanCpuMilliseconds(frames, [=] { engine::FrameLoop::RunFrame(frameLength); });
}

namespace {

/// Set by any process of the run, in memory that the first shares with all that it starts.
std::atomic<bool>& OverBudgetFlag() {
  // Mapped on the first call and never unmapped. A child shares the flag with its parent when that
  // call came before the fork; otherwise the two map separate flags.
  static auto* const flag = [] {
    void* shared = mmap(nullptr, sizeof(std::atomic<bool>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("no shared memory for the budgets' flag");
    return new (shared) std::atomic<bool>(false);
  }();
  return *flag;
}

constexpr int kDrawingProcessors = 8;

/// How many processors this process draws on; 0 before `PinForDrawing`.
int& DrawnOn() {
  static int processors = 0;
  return processors;
}

/// "0-7,9" for those processors.
std::string ProcessorList(const cpu_set_t& set) {
  std::string list;
  for (int first = 0; first < CPU_SETSIZE; ++first) {
    if (!CPU_ISSET(first, &set)) continue;
    // Stretches over neighbours in the set, so 0, 1, 2 and 5 come out as "0-2,5".
    int last = first;
    while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &set)) ++last;
    list += fmt::format("{}{}", list.empty() ? "" : ",", first);
    if (last > first) list += fmt::format("-{}", last);
    first = last;
  }
  return list;
}

/// The processors of a list such as "0-7,9"; throws on anything else.
cpu_set_t ParseProcessorList(std::string_view list) {
  cpu_set_t set;
  CPU_ZERO(&set);
  const auto fail = [&] {
    throw std::runtime_error(fmt::format("\"{}\" is no list of processors", list));
  };
  const auto number = [&](std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must end exactly at the text's end, which refuses "7x". `from_chars` accepts a minus
    // sign, hence the test for negatives, and the upper bound keeps `CPU_SET` inside the set.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value >= CPU_SETSIZE) {
      fail();
    }
    return value;
  };
  for (std::string_view rest = list; !rest.empty();) {
    const std::size_t comma = rest.find(',');
    // Without a comma `find` gives `npos`, and `substr` then takes all that is left. "0-7,9"
    // yields "0-7", then "9".
    const std::string_view range = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? "" : rest.substr(comma + 1);
    const std::size_t dash = range.find('-');
    const int first = number(range.substr(0, dash));
    const int last = dash == std::string_view::npos ? first : number(range.substr(dash + 1));
    if (last < first) fail();
    for (int processor = first; processor <= last; ++processor) CPU_SET(processor, &set);
  }
  // An empty list never enters the loop and is refused here.
  if (CPU_COUNT(&set) == 0) fail();
  return set;
}

}  // namespace

bool& MeasureOnly() {
  static bool measureOnly = false;
  return measureOnly;
}

std::string& DrawingProcessors() {
  static std::string processors;
  return processors;
}

// Reads and clears in one atomic step, so a flag raised by another process meanwhile is not lost.
bool TakeOverBudget() { return OverBudgetFlag().exchange(false); }

void PinForDrawing() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
    throw std::runtime_error(fmt::format("no processors to draw on: {}", std::strerror(errno)));
  }
  cpu_set_t chosen;
  if (DrawingProcessors().empty()) {
    CPU_ZERO(&chosen);
    // Counts processors taken, not their numbers: a process allowed 4-15 gets 4-11.
    for (int processor = 0, taken = 0; processor < CPU_SETSIZE && taken < kDrawingProcessors;
         ++processor) {
      if (CPU_ISSET(processor, &allowed)) {
        CPU_SET(processor, &chosen);
        ++taken;
      }
    }
  } else {
    chosen = ParseProcessorList(DrawingProcessors());
    // Those that the process was started on bound it, as `taskset` bounds it.
    cpu_set_t outside;
    // Leaves what is chosen but not allowed. With 0-3 chosen and 2-7 allowed, the XOR gives 0-1
    // and 4-7, and the AND keeps 0-1.
    CPU_XOR(&outside, &chosen, &allowed);
    CPU_AND(&outside, &outside, &chosen);
    if (CPU_COUNT(&outside) > 0) {
      throw std::runtime_error(fmt::format("processors {} are not among those of this process ({})",
                                           ProcessorList(outside), ProcessorList(allowed)));
    }
  }
  // The threads that the driver starts inherit it.
  if (sched_setaffinity(0, sizeof chosen, &chosen) != 0) {
    throw std::runtime_error(fmt::format("cannot draw on processors {}: {}", ProcessorList(chosen),
                                         std::strerror(errno)));
  }
  // The last argument, 0, keeps a value that the environment already has.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("LP_NUM_THREADS", std::to_string(kDrawingProcessors).c_str(), 0);
  DrawnOn() = CPU_COUNT(&chosen);
  fmt::print(
      "  drawn on processors {} ({} of the {} that the machine has), the rasteriser on {} "
      "threads\n",
      ProcessorList(chosen), CPU_COUNT(&chosen), sysconf(_SC_NPROCESSORS_ONLN),
      std::getenv("LP_NUM_THREADS"));
  if (DrawnOn() < kDrawingProcessors) {
    fmt::print("  WARNING: drawn on {} processors, fewer than the {} that the targets are for\n",
               DrawnOn(), kDrawingProcessors);
  }
  std::fflush(stdout);
}

void Report(std::string_view what, double milliseconds, double budget) {
  Report(what, milliseconds, "ms", budget);
}

void Report(std::string_view what, double value, std::string_view unit, double budget) {
  fmt::print("  {:<60} {:9.4f} {}", what, value, unit);
  if (budget > 0) {
    // A figure equal to its budget counts as over: 5 ms against 5 is "OVER". A budget of 0 means
    // none and skips the judgement.
    const bool over = value >= budget;
    fmt::print("  ({} {} {})", over ? "OVER" : "within", budget, unit);
    if (over && !MeasureOnly()) OverBudgetFlag() = true;
  }
  if (DrawnOn() > 0 && DrawnOn() < kDrawingProcessors) {
    fmt::print("  WARNING: on {} processors, not {}", DrawnOn(), kDrawingProcessors);
  }
  fmt::print("\n");
  // Text left in the buffer would be copied into a child forked later and could be printed twice.
  std::fflush(stdout);
}

bool InOwnProcess(const std::function<void()>& work) {
  return playtest::InOwnProcess("the benchmark", work);
}

namespace {

/// Each process probes from a place of its own, below the ports that the system hands out to
/// sockets that ask for none, so that benchmarks run side by side seldom meet.
constexpr int kFirstProbedPort = 20000;
constexpr int kProbingProcesses = 1000;
constexpr int kPortsEach = 10;

}  // namespace

int UnusedPort() {
  // Process 12345 starts at 20000 + 345 * 10 = 23450. Starting points run from 20000 to 29990.
  const int first = kFirstProbedPort + getpid() % kProbingProcesses * kPortsEach;
  // Stops short of 0xffff so that `port + 1` is still a valid port. Where its own ten are taken,
  // the search goes on into the next processes' places.
  for (int port = first; port < 0xffff; ++port) {
    const auto host = engine::Listen(port, 1);
    const auto relay = engine::Listen(port + 1, 1);
    // Nothing reserves the pair after the return, so another program may still take it before the
    // caller listens.
    if (host && relay) return port;  // Both probes close as they go.
  }
  throw std::runtime_error("no two neighbouring ports are free");
}

void WriteNetworkSettings(const std::filesystem::path& folder) {
  const int port = UnusedPort();
  std::ofstream(folder / "settings.json")
      << R"({"network": {"port": )" << port << R"(, "relay_port": )" << port + 1 << "}}";
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // `stod` skips the blanks after the label and stops before the unit: 204800 kB gives 200.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // Given in kB.
  }
  // Reached when the status cannot be read or has no such line, so 0 means unknown.
  return 0;
}

}  // namespace bench
