#include "velumar/airfoil/windows/NACA6series.h"

namespace velumar {

NACA6series::NACA6series() : forms::ChildForm("NACA6series", kNACA6seriesCaption, 12500, 9000) {}

}  // namespace velumar
