#include "velumar/analysis/windows/DragPolar.h"

namespace velumar {

DragPolar::DragPolar() : forms::ChildForm("DragPolar", kDragPolarCaption, 14150, 12000) {}

}  // namespace velumar
