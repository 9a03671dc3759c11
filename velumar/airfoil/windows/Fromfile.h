// The "Read Airfoil Coordinates from File" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kFromfileCaption = "Read Airfoil Coordinates from File";

class Fromfile : public forms::ChildForm {
  Q_OBJECT
 public:
  Fromfile();
};

}  // namespace velumar
