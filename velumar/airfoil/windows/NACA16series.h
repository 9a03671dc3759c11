// The "NACA 16 Series" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kNACA16seriesCaption = "NACA 16 Series";

class NACA16series : public forms::ChildForm {
  Q_OBJECT
 public:
  NACA16series();
};

}  // namespace velumar
