// psi: streamlines of superposed elementary potential flows. Starts with the superposition
// window; ends on its Exit button or when the last window is closed.
#include "forms/MessageBox.h"
#include "forms/fonts.h"
#include "psi/windows/Super1.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("psi");
  forms::loadProgramFonts();
  QApplication::setFont(forms::makeFont("MS Sans Serif", 8.25));
  forms::setProgramTitle("psi");

  psi::Super1 window;
  window.show();
  return app.exec();
}
