#pragma once
// The engine's log: info, warning and error lines to stderr and to a file under
// the data directory. Tests capture lines with LogCapture and assert on them.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kiln {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Where log files go ("<dir>/runeleaf.log"); empty turns the file off.
  static void SetDirectory(const std::string& dir);
  // Whether lines are echoed to stderr (on by default; tests turn it off).
  static void SetEcho(bool echo);
  static bool Echo();

  using Sink = std::function<void(const LogEntry&)>;
  // Sinks see every line; the returned id removes the sink again.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Records every log line while it lives. Thread-safe.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  // True when some line of that level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  bool ContainsError(std::string_view text) const { return Contains(LogLevel::Error, text); }
  bool ContainsWarning(std::string_view text) const { return Contains(LogLevel::Warning, text); }
  size_t Count(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
  int sink_ = 0;
};

}  // namespace kiln
