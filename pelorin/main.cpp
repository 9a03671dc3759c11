// Pelorin: the laminar flat-plate boundary layer by its similarity solution, on a DOS screen.
#include "pelorin/Screens.h"
#include "pelorin/windows/DosWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
  // The program takes no arguments: only the program name reaches the toolkit.
  int toolkitArgc = argc > 0 ? 1 : 0;
  QApplication app(toolkitArgc, argv);
  pelorin::DosScreen screen;
  pelorin::DosWindow window;
  window.show();
  try {
    return pelorin::MainProgram(screen, window);
  } catch (const pelorin::ProgramAborted&) {
    return 0;  // the window was closed during a wait
  }
}
