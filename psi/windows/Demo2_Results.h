// The results of the source and sink in a uniform stream (the Rankine oval): its stagnation
// points and thickness.
#pragma once

#include "psi/windows/ResultWindow.h"

namespace psi {

class Demo2_Results : public ResultWindow {
  Q_OBJECT
 public:
  // Loads the window: builds it and computes its values from the superposition window's
  // boxes of demonstration 2.
  explicit Demo2_Results(const Super1& super);
};

}  // namespace psi
