// "Prandtl Lifting Line ": Norvath's one window. The wing inputs with their spin buttons, the
// choice of the section lift-curve slope, Compute / Plot Distributions / Exit, the three
// results and the picture BigPic with the planform, the lift law and the span distributions.
#pragma once

#include "forms/PictureBox.h"
#include "forms/controls.h"

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>
#include <string>

namespace norvath {

// Program identity: the title of every message box.
inline constexpr const char* kProgramTitle = "Norvath";

inline constexpr const char* kPLLCaption = "Prandtl Lifting Line ";
inline constexpr const char* kPleaseSolveFirst = "Please solve first...";

// Design size of the window (outer, twips) and of its client area.
inline constexpr double kPLLWidth = 10800, kPLLHeight = 9210;
inline constexpr double kPLLClientWidth = 10680, kPLLClientHeight = 8805;

class PLL : public QWidget {
  Q_OBJECT
 public:
  PLL();

  // The window's load: the wing geometry from its boxes and the planform drawn.
  void load();

  // "true" once a solution exists; Plot Distributions requires it.
  std::string solved = "false";

  // The buttons' handlers.
  void Compute_Stuff_Click();
  void Distributions_Click();
  void Command3_Click();

  forms::TextBox *NFourier, *Aspect_Ratio, *Taper_Ratio, *Root_Alpha, *Tip_Alpha;
  forms::UpDown *UpDown1, *UpDown3, *UpDown2, *RootChUpDown, *TipChUpDown;
  forms::OptionButton *const2pi, *constuser, *linvar;
  forms::TextBox *Span_Constant, *Root_LiftCurveSlope, *Tip_LiftCurveSlope;
  forms::TextBox *Root_ZeroLiftAlpha, *Tip_ZeroLiftAlpha;
  QPushButton *Compute_Stuff, *Distributions, *Command3;
  forms::TextBox *Lift_Coefficient, *Induced_Drag_Coefficient, *Span_Eff_Factor;
  forms::PictureBox* BigPic;

 private:
  int solvedCount_ = 0;  // stations of the solution on show

  void Aspect_Ratio_Change();
  void Taper_Ratio_Change();
  void clampSlope(forms::TextBox* box);
  void stepAngle(forms::TextBox* box, int direction);
  void stepTaper(int direction);
  void markSlopeBoxes(bool spanConstant, bool rootAndTip);
};

}  // namespace norvath
