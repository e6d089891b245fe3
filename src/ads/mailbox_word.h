#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace pa {

// One advert mailbox: a short word that a screen and an advert callback on another thread
// both store and read. Every store and load takes the whole word under a lock.
class MailboxWord {
 public:
  MailboxWord() = default;
  explicit MailboxWord(std::string_view start) : word_(start) {}
  MailboxWord(const MailboxWord&) = delete;
  MailboxWord& operator=(const MailboxWord&) = delete;

  MailboxWord& operator=(std::string_view word) {
    std::lock_guard lock(mutex_);
    word_.assign(word);
    return *this;
  }
  std::string Get() const {
    std::lock_guard lock(mutex_);
    return word_;
  }
  bool operator==(std::string_view word) const {
    std::lock_guard lock(mutex_);
    return word_ == word;
  }
  operator std::string() const { return Get(); }

 private:
  mutable std::mutex mutex_;
  std::string word_;
};

}  // namespace pa
