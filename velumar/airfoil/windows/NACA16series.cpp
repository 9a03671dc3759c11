#include "velumar/airfoil/windows/NACA16series.h"

namespace velumar {

NACA16series::NACA16series() : forms::ChildForm("NACA16series", kNACA16seriesCaption, 12500, 9000) {}

}  // namespace velumar
