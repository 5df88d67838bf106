/*
 * Sends log lines to stderr, to an append-mode file and to registered sinks. Info, Warning and
 * Error go through Write, which does the echo and file output under one process-wide lock and
 * calls the sinks after releasing it. Settings, file and sinks share a single LogState. LogCapture
 * is itself a sink: it registers on construction, collects entries under its own mutex and
 * unregisters on destruction.
 */
#include "engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace kiln {
namespace {

struct LogState {
  std::mutex mutex;
  bool echo = true;
  std::string directory;
  std::ofstream file;
  int nextSink = 1;
  std::map<int, Log::Sink> sinks;
};

// Built on first use, so logging from another file's static initializer finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogEntry entry{level, std::string(message)};
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(State().mutex);
    auto& s = State();
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", LevelTag(level), entry.message.c_str());
    if (s.file.is_open()) {
      s.file << '[' << LevelTag(level) << "] " << entry.message << '\n';
      // Flushed per line, so what was logged before a crash has already left the process.
      s.file.flush();
    }
    // The map is ordered by id, so sinks run in the order they were added.
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  // Sinks run outside the lock so that one may log or remove itself.
  for (auto& sink : sinks) sink(entry);
}

void Log::SetDirectory(const std::string& dir) {
  std::lock_guard lock(State().mutex);
  auto& s = State();
  // An ofstream that is already open refuses a second open, so the old file is closed first.
  if (s.file.is_open()) s.file.close();
  s.directory = dir;
  if (dir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  s.file.open(std::filesystem::path(dir) / "runeleaf.log", std::ios::app);
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

bool Log::Echo() {
  std::lock_guard lock(State().mutex);
  return State().echo;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  // Ids start at 1 and are not reused after a removal.
  int id = State().nextSink++;
  State().sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  // An unknown id erases nothing.
  State().sinks.erase(id);
}

LogCapture::LogCapture() {
  sink_ = Log::AddSink([this](const LogEntry& e) {
    std::lock_guard lock(mutex_);
    entries_.push_back(e);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

// Returns a copy, so the caller can walk it while other threads keep logging.
std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (auto& e : entries_)
    if (e.level == level && e.message.find(text) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (auto& e : entries_) n += e.level == level;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace kiln
