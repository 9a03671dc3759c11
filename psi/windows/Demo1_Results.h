// The results of the source in a uniform stream (the Rankine half-body): its stagnation point.
#pragma once

#include "psi/windows/ResultWindow.h"

namespace psi {

class Demo1_Results : public ResultWindow {
  Q_OBJECT
 public:
  // Loads the window: builds it and computes its values from the superposition window's
  // boxes of demonstration 1.
  explicit Demo1_Results(const Super1& super);
};

}  // namespace psi
