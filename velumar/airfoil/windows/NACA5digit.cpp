#include "velumar/airfoil/windows/NACA5digit.h"

namespace velumar {

NACA5digit::NACA5digit() : forms::ChildForm("NACA5digit", kNACA5digitCaption, 12500, 9000) {}

}  // namespace velumar
