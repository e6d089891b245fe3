/*
 * Filters log lines by level, then prints them, captures them or both. One mutex guards the
 * settings and the buffer, while an atomic copy of the lowest wanted level lets Write turn away
 * unwanted lines without locking. Whatever changes a setting must refresh that copy through
 * UpdateListening before it releases the lock.
 */
#include "platform/log.h"

#include <atomic>
#include <cstdio>

namespace pa {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel print_level = LogLevel::Off;
  bool capturing = false;
  std::vector<Log::Line> lines;
  // The lowest level that goes anywhere, kept beside the two above for a check without the
  // lock; Off when nothing listens.
  std::atomic<LogLevel> heard{LogLevel::Off};
};

LogState& State() {
  // Built on first use, so logging works even during static initialisation.
  static LogState state;
  return state;
}

// Called with the lock held, after either setting changed.
void UpdateListening() {
  LogState& s = State();
  // Capturing takes every level, whatever is printed. Relaxed order is enough because Write reads
  // the real settings again under the lock.
  s.heard.store(s.capturing ? LogLevel::Info : s.print_level, std::memory_order_relaxed);
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

bool Log::Listening(LogLevel level) {
  // Off >= Off holds, so a line at level Off needs its own refusal.
  return level >= State().heard.load(std::memory_order_relaxed) && level != LogLevel::Off;
}

void Log::Write(LogLevel level, std::string_view text) {
  if (!Listening(level)) return;
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // With printing at Error and a capture running, an Info line gets this far but is only captured.
  if (level >= s.print_level && s.print_level != LogLevel::Off) {
    std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "info",
                 static_cast<int>(text.size()), text.data());
  }
  if (s.capturing) s.lines.push_back({level, std::string(text)});
}

void Log::SetPrintLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().print_level = level;
  UpdateListening();
}

void Log::StartCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = true;
  State().lines.clear();
  UpdateListening();
}

void Log::StopCapture() {
  std::lock_guard lock(State().mutex);
  // The lines stay readable until cleared or until the next StartCapture.
  State().capturing = false;
  UpdateListening();
}

std::vector<Log::Line> Log::Captured() {
  std::lock_guard lock(State().mutex);
  return State().lines;
}

std::vector<std::string> Log::CapturedTexts() {
  std::vector<std::string> texts;
  // Captured returns a copy, so this loop runs without the lock.
  for (auto& line : Captured()) texts.push_back(line.text);
  return texts;
}

void Log::ClearCaptured() {
  std::lock_guard lock(State().mutex);
  State().lines.clear();
}

// Words match in lower case only; on false, level is unchanged.
bool Log::ParseLevel(std::string_view word, LogLevel& level) {
  if (word == "info")
    level = LogLevel::Info;
  else if (word == "error")
    level = LogLevel::Error;
  else if (word == "off")
    level = LogLevel::Off;
  else
    return false;
  return true;
}

}  // namespace pa
