// The "Flight Conditions" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kstdatmCaption = "Flight Conditions";

class stdatm : public forms::ChildForm {
  Q_OBJECT
 public:
  stdatm();
};

}  // namespace velumar
