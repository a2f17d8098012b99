/*
 * Turns a line of text into a call on the Driver and its result into a JSON object. RunCommand
 * splits the line into words, and Run finds the first one in a table whose functions take the
 * remaining words through Arguments. A word that does not fit throws BadArguments, which Run turns
 * into a Failure with the command's usage. RunCommand reports exceptions as an answer, so a bad
 * line does not end the session.
 */
#include "playtest/commands.h"

#include <cctype>

#include "engine/core/text.h"

namespace playtest {
namespace {

using engine::Json;
using Answer = Json::Object;

constexpr float kLongestWait = 1e6f;  ///< Seconds.

/// A word is missing, left over or not of the kind that the command takes.
struct BadArguments {};

/// The words after a command's name, taken one by one.
class Arguments {
 public:
  // Only views the words, so the vector must outlive this object, as it does in Run.
  explicit Arguments(std::span<const std::string> words) : words_(words) {}

  bool IsEmpty() const { return words_.empty(); }
  // Hands out the first word and keeps the view of the others: from "tap Play 2" it returns "tap"
  // and leaves "Play 2".
  std::string Word() {
    if (IsEmpty()) throw BadArguments();
    return std::exchange(words_, words_.subspan(1)).front();
  }
  // Joins with single spaces, so a run of spaces survives only inside quotes.
  std::string Rest() {
    const auto rest = std::exchange(words_, {});
    return engine::Join({rest.begin(), rest.end()}, " ");
  }
  int Int() { return Checked(engine::ParseInt(Word())); }
  float Number() { return Checked(engine::ParseFloat(Word())); }
  engine::Vec2 Point() { return {Number(), Number()}; }
  float Seconds() {
    const float seconds = Number();
    if (seconds < 0 || seconds > kLongestWait) throw BadArguments();
    return seconds;
  }
  /// Which of the choices the next word is.
  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
    // Matches the whole word, case included. The word is used up even when nothing matches.
    const std::string word = Word();
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
    }
    throw BadArguments();
  }
  // Commands that act on the game call this before acting, so that a line with a word too many
  // does nothing.
  void End() const {
    if (!IsEmpty()) throw BadArguments();
  }

 private:
  template <class T>
  static T Checked(std::optional<T> value) {
    // Turns a failed parse into the same error as a missing word, so both are answered with the
    // usage.
    if (!value) throw BadArguments();
    return *value;
  }

  std::span<const std::string> words_;
};

Json ToJson(engine::Vec3 vector) { return Json::Array{vector.x, vector.y, vector.z}; }

Answer Wait(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Seconds();
  arguments.End();
  driver.Wait(seconds);
  return {};
}

Answer Until(Driver& driver, Arguments& arguments) {
  // The choice is a pointer to one of three methods with the same signature, called below once all
  // words are checked.
  const auto until =
      arguments.Choice<decltype(&Driver::UntilScene)>({{"scene", &Driver::UntilScene},
                                                       {"widget", &Driver::UntilWidget},
                                                       {"text", &Driver::UntilText}});
  // One word only, so a text with spaces needs quotes: until text "Game over" 5.
  const std::string value = arguments.Word();
  const float seconds = arguments.Seconds();
  arguments.End();
  (driver.*until)(value, seconds);
  return {};
}

Answer Tap(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  // "tap Play" means index 0, "tap Play 2" index 2.
  const int index = arguments.IsEmpty() ? 0 : arguments.Int();
  arguments.End();
  driver.Tap(name, index);
  return {};
}

Answer Touch(Driver& driver, Arguments& arguments) {
  const int finger = arguments.Int();
  // Lifting a finger takes a position too, as the three methods share one signature.
  const auto touch = arguments.Choice<decltype(&Driver::TouchDown)>(
      {{"down", &Driver::TouchDown}, {"move", &Driver::TouchMove}, {"up", &Driver::TouchUp}});
  const engine::Vec2 position = arguments.Point();
  arguments.End();
  (driver.*touch)(finger, position);
  return {};
}

// Reads the "down" or "up" that ends both a key command and a mouse button command; the caller has
// already taken the words before it.
Answer WorkKey(Driver& driver, Arguments& arguments, engine::Key key) {
  const auto work = arguments.Choice<decltype(&Driver::KeyDown)>(
      {{"down", &Driver::KeyDown}, {"up", &Driver::KeyUp}});
  arguments.End();
  (driver.*work)(key);
  return {};
}

Answer Key(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const std::optional<engine::Key> key = engine::KeyFromName(name);
  // A Failure passes through Run unchanged, so the answer names the key instead of showing the
  // usage.
  if (!key) throw Failure(fmt::format("there is no key \"{}\"", name));
  return WorkKey(driver, arguments, *key);
}

Answer Type(Driver& driver, Arguments& arguments) {
  driver.Type(arguments.Rest());
  return {};
}

Answer Mouse(Driver& driver, Arguments& arguments) {
  const std::string what = arguments.Word();
  if (what == "left") return WorkKey(driver, arguments, engine::Key::kMouseLeft);
  if (what == "right") return WorkKey(driver, arguments, engine::Key::kMouseRight);
  if (what == "move") {
    const engine::Vec2 delta = arguments.Point();
    arguments.End();
    driver.MoveMouse(delta);
    return {};
  }
  // Whatever is left must be the wheel; any other word gets the usage.
  if (what != "wheel") throw BadArguments();
  const float notches = arguments.Number();
  arguments.End();
  driver.Scroll(notches);
  return {};
}

// Ignores its arguments: Run calls End afterwards and refuses words left over.
Answer Scene(Driver& driver, Arguments&) { return {{"scene", driver.Scene()}}; }

Answer Widgets(Driver& driver, Arguments&) {
  Json::Array widgets;
  for (const engine::PressableWidget& widget : driver.Widgets()) {
    const engine::Rect& rect = widget.screenRect;
    // x and y are the centre, not a corner: an x of 120 with a w of 40 covers 100 to 140.
    widgets.push_back(Answer{{"name", widget.name},
                             {"label", widget.label},
                             {"x", rect.Centre().x},
                             {"y", rect.Centre().y},
                             {"w", rect.width},
                             {"h", rect.height}});
  }
  return {{"widgets", widgets}};
}

Answer Texts(Driver& driver, Arguments&) {
  Json::Array texts;
  for (const engine::VisibleText& text : driver.Texts()) {
    texts.push_back(Answer{{"name", text.name}, {"text", text.text}});
  }
  return {{"texts", texts}};
}

Answer Objects(Driver& driver, Arguments& arguments) {
  Json::Array objects;
  // The class name is read before the driver is asked, so a missing one gives the usage.
  for (const ObjectView& object : driver.Objects(arguments.Word())) {
    objects.push_back(Answer{{"name", object.name},
                             {"position", ToJson(object.position)},
                             {"forward", ToJson(object.forward)}});
  }
  return {{"objects", objects}};
}

Answer Camera(Driver& driver, Arguments&) {
  const CameraView camera = driver.Camera();
  return {{"position", ToJson(camera.position)},
          {"forward", ToJson(camera.forward)},
          {"fov", camera.fieldOfView}};
}

Answer Route(Driver& driver, Arguments& arguments) {
  // Braces read the numbers in their order; a call's arguments may be read in any.
  const engine::Vec3 from{arguments.Number(), arguments.Number(), arguments.Number()};
  const engine::Vec3 to{arguments.Number(), arguments.Number(), arguments.Number()};
  Json::Array corners;
  for (const engine::Vec3& corner : driver.Route(from, to)) corners.push_back(ToJson(corner));
  return {{"corners", corners}};
}

Answer Shot(Driver& driver, Arguments& arguments) {
  const std::string file = arguments.Word();
  arguments.End();
  const ShotStats shot = driver.Shot(file);
  return {{"triangles", shot.triangles}, {"draw_calls", shot.drawCalls}, {"draw_ms", shot.drawMs}};
}

Answer Statistics(Driver& driver, Arguments&) {
  const Stats stats = driver.TakeStats();
  return {{"faults", stats.faults},
          {"nodes", stats.nodes},
          {"frames", stats.frames},
          {"frame_ms_mean", stats.wall.mean},
          {"frame_ms_p99", stats.wall.p99},
          {"frame_ms_max", stats.wall.max},
          {"cpu_ms_mean", stats.cpu.mean},
          {"cpu_ms_p99", stats.cpu.p99},
          {"cpu_ms_max", stats.cpu.max},
          {"bytes_sent", stats.bytesSent},
          {"network_wait_ms_max", stats.longestNetworkWaitMs}};
}

// The usage is what follows the name in the error message, and is empty for a command that takes
// no words.
struct Command {
  std::string_view name;
  std::string_view usage;
  Answer (*run)(Driver&, Arguments&);
};

// A new command needs a function above and a row here; the lookup goes by the name alone.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", Wait},
    {"until", "scene|widget|text VALUE SECONDS", Until},
    {"tap", "[ROW/]NAME [INDEX]", Tap},
    {"touch", "ID down|move|up X Y", Touch},
    {"key", "NAME down|up", Key},
    {"type", "TEXT", Type},
    {"mouse", "move DX DY | left|right down|up | wheel NOTCHES", Mouse},
    {"scene", "", Scene},
    {"widgets", "", Widgets},
    {"texts", "", Texts},
    {"objects", "CLASS", Objects},
    {"camera", "", Camera},
    {"route", "FROM_X FROM_Y FROM_Z TO_X TO_Y TO_Z", Route},
    {"shot", "FILE", Shot},
    {"stats", "", Statistics},
};

Answer Run(Driver& driver, const std::vector<std::string>& words) {
  Arguments arguments(words);
  // An empty line gives an empty name, which no row has, so it is answered as an unknown command.
  const std::string name = arguments.IsEmpty() ? "" : arguments.Word();
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Failure(fmt::format("unknown command \"{}\"", name));
  try {
    Answer answer = command->run(driver, arguments);
    // Catches leftover words for the commands that do not check for them. For the others it checks
    // again and finds nothing.
    arguments.End();
    return answer;
  } catch (const BadArguments&) {
    throw Failure(fmt::format("usage: {} {}", name, command->usage));
  }
}

}  // namespace

// Splits much as a shell does. Quotes may start inside a word and are dropped: a"b c"d is the one
// word ab cd.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char letter = line[i];
    if (!quote && std::isspace(static_cast<unsigned char>(letter))) {
      inWord = false;
      continue;
    }
    // The first letter of a word adds an empty string to fill. An opening quote counts as one, so
    // "" gives an empty word.
    if (!std::exchange(inWord, true)) words.emplace_back();
    const char next = i + 1 < line.size() ? line[i + 1] : 0;
    if (letter == '\\' && next && (!quote || (quote == '"' && (next == '"' || next == '\\')))) {
      words.back() += line[++i];
    } else if (quote ? letter == quote : letter == '"' || letter == '\'') {
      // Only the quote that opened closes, so "it's" keeps its apostrophe.
      quote = quote ? 0 : letter;
    } else {
      words.back() += letter;
    }
  }
  if (quote) throw Failure("a quote is not closed");
  return words;
}

Json RunCommand(Driver& driver, std::string_view line) {
  Answer answer;
  try {
    answer = Run(driver, SplitWords(line));
    answer["ok"] = true;
  } catch (const std::exception& error) {
    // Replaces the whole answer, so a failed command returns no partial results.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Added after success and failure alike, so a caller whose command failed can see that the game
  // has ended. The field is absent while it runs.
  if (driver.HasQuit()) answer["quit"] = true;
  return answer;
}

}  // namespace playtest
