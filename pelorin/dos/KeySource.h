// The keyboard of the DOS programs: a wait takes one key press from the buffer and throws it
// away. Keys pressed before a wait stay in the buffer; a modifier key alone is no key press.
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

namespace pelorin {

class DosScreen;

// Thrown by a wait when the program is to end there (its window was closed, or a script of
// keys has run out).
class ProgramAborted : public std::runtime_error {
 public:
  ProgramAborted() : std::runtime_error("The program was ended during a key wait.") {}
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  // Shows `screen` as it stands and waits for one key press; throws ProgramAborted.
  virtual void waitKey(const DosScreen& screen) = 0;
};

// Key presses for tests: a fixed number of keys, already in the buffer. At each wait the
// callback sees the screen (numbered from 1); a wait after the last key ends the program.
class ScriptedKeys : public KeySource {
 public:
  using OnWait = std::function<void(int wait, const DosScreen& screen)>;
  explicit ScriptedKeys(int keys, OnWait onWait = {}) : keys_(keys), onWait_(std::move(onWait)) {}

  void waitKey(const DosScreen& screen) override {
    ++waits_;
    if (onWait_) onWait_(waits_, screen);
    if (keys_ <= 0) throw ProgramAborted();
    --keys_;
  }
  int waits() const { return waits_; }
  int keysLeft() const { return keys_; }

 private:
  int keys_;
  OnWait onWait_;
  int waits_ = 0;
};

}  // namespace pelorin
