#include "velumar/analysis/windows/Airfoilperf1.h"

namespace velumar {

Airfoilperf1::Airfoilperf1() : forms::ChildForm("Airfoilperf1", kAirfoilperf1Caption, 12840, 10100) {}

}  // namespace velumar
