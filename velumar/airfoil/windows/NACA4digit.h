// The "NACA 4 Digit Series" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kNACA4digitCaption = "NACA 4 Digit Series";

class NACA4digit : public forms::ChildForm {
  Q_OBJECT
 public:
  NACA4digit();
};

}  // namespace velumar
