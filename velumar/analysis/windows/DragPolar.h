// The "Drag Polar" child window.
#pragma once

#include "forms/ChildForm.h"

namespace velumar {

inline constexpr const char* kDragPolarCaption = "Drag Polar";

class DragPolar : public forms::ChildForm {
  Q_OBJECT
 public:
  DragPolar();
};

}  // namespace velumar
