#include "velumar/airfoil/windows/NACA4digitm.h"

namespace velumar {

NACA4digitm::NACA4digitm() : forms::ChildForm("NACA4digitm", kNACA4digitmCaption, 13155, 9465) {}

}  // namespace velumar
