// A running Velumar main window for window tests: temporary settings, the main window loaded
// as at start-up, and the program folder moved to a sandbox that holds links to the outside
// programs, so that exchange files of parallel tests never meet.
#pragma once

#include "support/support.h"
#include "velumar/shell/windows/frmMain.h"

#include <memory>

namespace testsupport {

class VelumarFixture {
 public:
  // `linkOutsidePrograms`: put korvane, dremlit, pardune and stavix into the sandbox.
  explicit VelumarFixture(bool linkOutsidePrograms = true);
  ~VelumarFixture();

  velumar::frmMain& main() { return *main_; }
  velumar::FormRegistry& forms() { return main_->forms(); }
  TempFolder& appFolder() { return folder_; }

 private:
  TempSettings settings_;
  TempFolder folder_;
  std::unique_ptr<velumar::frmMain> main_;
};

}  // namespace testsupport
