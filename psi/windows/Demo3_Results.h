// The results of the doublet in a uniform stream: the cylinder radius.
#pragma once

#include "psi/windows/ResultWindow.h"

namespace psi {

class Demo3_Results : public ResultWindow {
  Q_OBJECT
 public:
  // Loads the window: builds it and computes its values from the superposition window's
  // boxes of demonstration 3.
  explicit Demo3_Results(const Super1& super);
};

}  // namespace psi
