#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

enum class LogLevel { Info = 0, Error = 1, Off = 2 };

// The debug log. Lines go to standard error at or above the printed level and, while a
// capture is running, into a buffer that tests and the driver read back. Advert events may
// log from other threads, so every operation is locked.
class Log {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  static void Info(std::string_view text);
  static void Error(std::string_view text);
  // Whether a line at this level goes anywhere (printed or captured), so a caller in a hot
  // loop can skip building its text. Takes no lock.
  static bool Listening(LogLevel level);

  static void SetPrintLevel(LogLevel level);
  static void StartCapture();
  static void StopCapture();
  static std::vector<Line> Captured();
  static std::vector<std::string> CapturedTexts();
  static void ClearCaptured();

  // Parses "info", "error" or "off"; false when the word is none of them.
  static bool ParseLevel(std::string_view word, LogLevel& level);

 private:
  static void Write(LogLevel level, std::string_view text);
};

}  // namespace pa
