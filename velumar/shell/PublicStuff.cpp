#include "velumar/shell/PublicStuff.h"

#include <cmath>

namespace velumar {

PublicStuffData PublicStuff;

void resetToProcessStart() { PublicStuff = PublicStuffData{}; }

void setProgramFolder(const std::string& folder) {
  PublicStuff.AppFolder = folder;
  PublicStuff.AppDrive = folder.substr(0, 2);
}

void applyStartupValues() {
  PublicStuff.KinematicViscosity = 0.0002293;
  PublicStuff.ReynoldsPerLength = 3000000.0;
  PublicStuff.Reynolds = 3000000.0;
  PublicStuff.Mach = 0.1;
  PublicStuff.FreestreamSpeed = 150.0;
  PublicStuff.Pi = 4.0 * std::atan(1.0);
  PublicStuff.UnitSystem = "English";
}

}  // namespace velumar
