// The results of the doublet with circulation in a uniform stream (the spinning cylinder): the
// cylinder radius and the stagnation points.
#pragma once

#include "psi/windows/ResultWindow.h"

namespace psi {

class Demo4_Results : public ResultWindow {
  Q_OBJECT
 public:
  // Loads the window: builds it and computes its values from the superposition window's
  // boxes of demonstration 4.
  explicit Demo4_Results(const Super1& super);
};

}  // namespace psi
