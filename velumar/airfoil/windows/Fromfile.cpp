#include "velumar/airfoil/windows/Fromfile.h"

namespace velumar {

Fromfile::Fromfile() : forms::ChildForm("Fromfile", kFromfileCaption, 12480, 9400) {}

}  // namespace velumar
