#include "support/velumar_support.h"

#include "velumar/FormFactory.h"
#include "velumar/shell/PublicStuff.h"

#include <QDir>

namespace testsupport {

VelumarFixture::VelumarFixture(bool linkOutsidePrograms) {
  prepareApplication(velumar::kProgramTitle);
  velumar::resetToProcessStart();
  main_ = std::make_unique<velumar::frmMain>(velumar::createForm);
  main_->load();
  main_->show();
  velumar::setProgramFolder(folder_.str());
  QDir::setCurrent(folder_.path());
  if (linkOutsidePrograms)
    for (const char* p : {"korvane", "dremlit", "pardune", "stavix"}) folder_.linkProgram(p);
}

VelumarFixture::~VelumarFixture() {
  main_.reset();
  QDir::setCurrent(QDir::tempPath());
}

}  // namespace testsupport
