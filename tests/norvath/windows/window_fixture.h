// The lifting-line window as the program starts it: the module state at process start and
// the window loaded.
#pragma once

#include "norvath/PublicStuff.h"
#include "norvath/windows/PLL.h"

#include <memory>

inline std::unique_ptr<norvath::PLL> loadedWindow() {
  norvath::resetToProcessStart();
  auto w = std::make_unique<norvath::PLL>();
  w->load();
  return w;
}
