#include "velumar/airfoil/windows/NACA4digit.h"

namespace velumar {

NACA4digit::NACA4digit() : forms::ChildForm("NACA4digit", kNACA4digitCaption, 12500, 9000) {}

}  // namespace velumar
