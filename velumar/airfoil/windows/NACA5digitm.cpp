#include "velumar/airfoil/windows/NACA5digitm.h"

namespace velumar {

NACA5digitm::NACA5digitm() : forms::ChildForm("NACA5digitm", kNACA5digitmCaption, 12500, 9000) {}

}  // namespace velumar
