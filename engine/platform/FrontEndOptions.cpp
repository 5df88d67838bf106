/*
 * Turns the command line into a FrontEndOptions, checking each value as it is met. Parse walks the
 * arguments once, splits off an inline value, and hands numbers and language codes to the small
 * checkers above it. It stops at the first problem with a message that names the option. The usage
 * text is kept by hand beside it, so a new option has to be added in both places.
 */
#include "engine/platform/FrontEndOptions.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace kiln {
namespace {

// The classic locale makes the decimal point a dot whatever the system's settings. The
// end-of-input test refuses trailing text such as "3s". Negative numbers pass here, and the caller
// checks the range.
bool Seconds(const std::string& text, double& out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  if (!(in >> out) || !in.eof() || !std::isfinite(out)) return false;
  return true;
}

// A whole number that fits in 32 bits, in decimal.
bool Seed(const std::string& text, uint32_t& out) {
  // The largest seed has ten digits, so the length cap also keeps the 64-bit sum from overflowing.
  // Leading zeros count towards the ten.
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  // Ten digits can still be too many: 4294967296 is refused here.
  if (value > UINT32_MAX) return false;
  out = static_cast<uint32_t>(value);
  return true;
}

// A language code as the locale takes it ("en", "pt-BR", "zh_Hant"); nothing else
// reaches the locale.
bool LanguageCode(const std::string& code) {
  if (code.empty() || code.size() > 16) return false;
  // The cast is needed because isalpha is undefined for negative char values. Digits are refused,
  // so "es-419" does not pass.
  for (char c : code)
    if (!std::isalpha(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return std::isalpha(static_cast<unsigned char>(code[0])) != 0;
}

}  // namespace

const char* FrontEndOptions::Usage() {
  return "usage: runeleaf [--headless] [--fixed-dt SECONDS] [--run-seconds S] [--script FILE]\n"
         "                [--data-dir DIR] [--assets DIR] [--language CODE] [--seed N]\n"
         "                [--frame-times]\n"
         "  --headless         run the frame loop without a window\n"
         "  --fixed-dt S       every frame advances S seconds (default: the real clock)\n"
         "  --run-seconds S    stop after S seconds of game time\n"
         "  --script FILE      drive the input from FILE (see scripts/demo/level0.txt)\n"
         "  --data-dir DIR     where the game keeps its files\n"
         "  --assets DIR       the built-in assets folder\n"
         "  --language CODE    the device language for a first start (en, ru, de, fr, es, pt, it)\n"
         "  --seed N           seed the random draws (0 to 4294967295) to replay a logged session\n"
         "  --frame-times      log the frame times (median and longest) every 10 seconds\n";
}

// Options are written to `o` as they are read, so after a false return it may be partly filled and
// should not be used. When an option is repeated, the last one counts.
bool FrontEndOptions::Parse(int argc, const char* const* argv, FrontEndOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i], value;
    bool inline_ = false;
    // Only the first '=' splits, so "--script=a=b.txt" names the file "a=b.txt".
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inline_ = true;
    }
    // Gives the inline value if there was one, otherwise consumes the next argument by moving `i`
    // on. That argument is taken as it stands, even if it starts with "--".
    auto take = [&](std::string& out) {
      if (inline_) {
        out = value;
        return true;
      }
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frame-times") {
      o.frameTimes = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--fixed-dt" || arg == "--run-seconds") {
      std::string v;
      double s = 0;
      if (!take(v)) return false;
      // A step of 0 is refused because a fixedDt of 0 already means the real clock, while a run
      // time of 0 is allowed.
      if (!Seconds(v, s) || s < 0 || (arg == "--fixed-dt" && (s <= 0 || s > 1))) {
        error = arg + " takes a number of seconds" + (arg == "--fixed-dt" ? " above 0, at most 1" : ", 0 or more") +
                ", not \"" + v + "\"";
        return false;
      }
      if (arg == "--fixed-dt") o.fixedDt = static_cast<float>(s);
      else o.runSeconds = s;
    } else if (arg == "--script") {
      if (!take(o.script)) return false;
    } else if (arg == "--data-dir") {
      if (!take(o.dataDir)) return false;
    } else if (arg == "--assets") {
      if (!take(o.assetsDir)) return false;
    } else if (arg == "--language") {
      if (!take(o.language)) return false;
      if (!LanguageCode(o.language)) {
        error = "--language takes a language code such as en or pt-BR, not \"" + o.language + "\"";
        return false;
      }
    } else if (arg == "--seed") {
      std::string v;
      uint32_t seed = 0;
      if (!take(v)) return false;
      if (!Seed(v, seed)) {
        error = "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
        return false;
      }
      o.seed = seed;
    } else {
      error = "unknown option \"" + std::string(argv[i]) + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace kiln
