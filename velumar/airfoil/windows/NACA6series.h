// The "NACA 6 & 6A Series" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kNACA6seriesCaption = "NACA 6 & 6A Series";

class NACA6series : public forms::ChildForm {
  Q_OBJECT
 public:
  NACA6series();
};

}  // namespace velumar
