/*
 * Turns script text into a list of commands that ScriptRunner can play. Load reads the file and
 * passes its text to Parse, which splits each line into words, checks the count and form of the
 * arguments for the verb, and appends one command. Parsing stops at the first bad line, so
 * mistakes in the wording show up before a frame has run. Each command keeps its line number for
 * errors that only appear while it is played.
 */
#include "engine/platform/Script.h"

#include <cmath>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "engine/Text.h"

#include "engine/Files.h"

namespace kiln {
namespace {

bool Number(const std::string& token, float& out) {
  // Culture-invariant, and the whole token must be a finite number.
  std::istringstream in(token);
  in.imbue(std::locale::classic());
  double v = 0;
  if (!(in >> v) || !in.eof() || !std::isfinite(v)) return false;
  out = static_cast<float>(v);
  return true;
}

// How much of a bad line an error quotes.
constexpr size_t kQuotedLine = 80;

}  // namespace

// On failure `out` still holds the commands before the bad line, so use it only after a true
// return.
bool Script::Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
  out.clear();
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // The word splitting would skip this '\r' as white space, but an error quotes the line and
    // should not carry it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> t;
    for (std::string w; words >> w;) t.push_back(w);
    // The test looks at the first word, so an indented '#' starts a comment too. The empty check
    // must come first, because t[0] does not exist on a blank line.
    if (t.empty() || t[0][0] == '#') continue;
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(number) + ": " + what + " (\"" + Text::Excerpt(line, kQuotedLine) + "\")";
      return false;
    };
    ScriptCommand c;
    c.line = number;
    const std::string& verb = t[0];
    size_t args = t.size() - 1;
    if (verb == "wait") {
      if (args != 1 || !Number(t[1], c.seconds) || c.seconds < 0 || c.seconds > kLongestWait)
        return fail("wait takes one number of seconds, 0 to " + std::to_string(static_cast<int>(kLongestWait)));
      c.kind = ScriptCommand::Kind::Wait;
    } else if (verb == "tap" || verb == "drag") {
      bool tap = verb == "tap";
      // A drag needs two full points, so four numbers at least and an even count: "drag 0 0 10 10
      // 20" has five and is refused.
      if (tap ? args != 2 : (args < 4 || args % 2 != 0))
        return fail(tap ? "tap takes X Y" : "drag takes two or more points: X1 Y1 X2 Y2 ...");
      for (size_t i = 1; i + 1 < t.size(); i += 2) {
        Vector2 p;
        if (!Number(t[i], p.x) || !Number(t[i + 1], p.y)) return fail("coordinates must be numbers");
        c.points.push_back(p);
      }
      c.kind = tap ? ScriptCommand::Kind::Tap : ScriptCommand::Kind::Drag;
    } else if (verb == "swipe-word") {
      if (args != 1) return fail("swipe-word takes one word");
      c.kind = ScriptCommand::Kind::SwipeWord;
      c.argument = t[1];
    } else if (verb == "back" || verb == "quit") {
      if (args != 0) return fail(verb + " takes nothing");
      c.kind = verb == "back" ? ScriptCommand::Kind::Back : ScriptCommand::Kind::Quit;
    } else if (verb == "screenshot" || verb == "dump-ui") {
      // Words are split at white space, so a file name with a space counts as two arguments and is
      // refused.
      if (args != 1) return fail(verb + " takes one file name");
      c.kind = verb == "screenshot" ? ScriptCommand::Kind::Screenshot : ScriptCommand::Kind::DumpUi;
      c.argument = t[1];
    } else {
      return fail("unknown command \"" + verb + "\"");
    }
    out.push_back(std::move(c));
  }
  return true;
}

bool Script::Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
  std::error_code ec;
  // With the error code this does not throw; a path that does not exist gives false and is
  // reported by the read below.
  if (std::filesystem::is_directory(path, ec)) {
    error = path + ": is a folder, not a script file";
    return false;
  }
  auto text = ReadFile(path);
  if (!text) {
    error = path + ": cannot be read";
    return false;
  }
  if (!Parse(*text, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace kiln
