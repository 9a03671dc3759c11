// Norvath: the lifting-line wing program. Starts with its one window and ends on its Exit
// button.
#include "forms/MessageBox.h"
#include "forms/fonts.h"
#include "norvath/windows/PLL.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(norvath::kProgramTitle);
  forms::loadProgramFonts();
  QApplication::setFont(forms::makeFont("MS Sans Serif", 8.25));
  forms::setProgramTitle(norvath::kProgramTitle);

  norvath::PLL window;
  window.load();
  window.show();
  return app.exec();
}
