// Creates Velumar's child windows by kind, for the main window's registry.
#pragma once

#include "velumar/shell/windows/FormRegistry.h"

namespace velumar {

forms::ChildForm* createForm(FormKind kind);

}  // namespace velumar
