// The "NACA Modified 4 Digit Series" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kNACA4digitmCaption = "NACA Modified 4 Digit Series";

class NACA4digitm : public forms::ChildForm {
  Q_OBJECT
 public:
  NACA4digitm();
};

}  // namespace velumar
