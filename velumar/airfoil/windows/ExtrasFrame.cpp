#include "velumar/airfoil/windows/ExtrasFrame.h"

#include "forms/build.h"
#include "forms/vbcolor.h"

namespace velumar {

void ExtrasFrame::show(const ClosedFormExtras& extras) const {
  maxThicknessLocation->setText8(extras.maxThicknessLocation);
  leRadius->setText8(extras.leRadiusText);
  teAngle->setText8(extras.teAngleText);
  teThickness->setText8(extras.teThicknessText);
}

ExtrasFrame addExtrasFrame(QWidget* parent, const std::string& prefix, double left, double top, double width,
                           double height) {
  ExtrasFrame e;
  e.frame = forms::addFrame(parent, "Frame7", "Extras", {left, top, width, height});
  const struct {
    const char* name;
    const char* caption;
    forms::TextBox* ExtrasFrame::*box;
  } rows[] = {{"LERad", "LE Radius, %c", &ExtrasFrame::leRadius},
              {"thkmax", "Max Thk Loc., %c", &ExtrasFrame::maxThicknessLocation},
              {"TEAngle", "TE incl angle, deg", &ExtrasFrame::teAngle},
              {"TEThickness", "TE Thickness, %c", &ExtrasFrame::teThickness}};
  const double rowH = (height - 300) / 4;
  for (int r = 0; r < 4; ++r) {
    const double y = 240 + r * rowH;
    forms::addLabel(e.frame, nullptr, rows[r].caption, {150, y + 30, 1650, 255});
    const std::string name = prefix + rows[r].name;
    forms::TextBox* box = forms::addTextBox(e.frame, name.c_str(), "", {1800, y, width - 1950, 300});
    box->setLocked(true);
    box->setBackColor(forms::kPaleGrey);
    e.*rows[r].box = box;
  }
  return e;
}

}  // namespace velumar
