// The "NACA 5 Digit Series" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kNACA5digitCaption = "NACA 5 Digit Series";

class NACA5digit : public forms::ChildForm {
  Q_OBJECT
 public:
  NACA5digit();
};

}  // namespace velumar
