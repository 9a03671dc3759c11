// The "NACA Modified 5 Digit Series" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kNACA5digitmCaption = "NACA Modified 5 Digit Series";

class NACA5digitm : public forms::ChildForm {
  Q_OBJECT
 public:
  NACA5digitm();
};

}  // namespace velumar
