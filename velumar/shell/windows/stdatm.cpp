#include "velumar/shell/windows/stdatm.h"

namespace velumar {

stdatm::stdatm() : forms::ChildForm("stdatm", kstdatmCaption, 9585, 8500) {}

}  // namespace velumar
