// The hourglass pointer around long work, restored on every way out of the scope.
#pragma once

namespace forms {

class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Whether the hourglass is shown now (for tests).
bool waitCursorShown();

// The ordinary pointer while a message box is open over long work.
class ArrowCursorWhileOpen {
 public:
  ArrowCursorWhileOpen();
  ~ArrowCursorWhileOpen();
  ArrowCursorWhileOpen(const ArrowCursorWhileOpen&) = delete;
  ArrowCursorWhileOpen& operator=(const ArrowCursorWhileOpen&) = delete;

 private:
  bool pushed_;
};

}  // namespace forms
