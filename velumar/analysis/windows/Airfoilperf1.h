// The "Cp Distribution" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kAirfoilperf1Caption = "Cp Distribution";

class Airfoilperf1 : public forms::ChildForm {
  Q_OBJECT
 public:
  Airfoilperf1();
};

}  // namespace velumar
