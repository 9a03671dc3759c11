/*
 * Builds the one window of the wing program and turns its text boxes into calls of the
 * lifting-line solver. The constructor lays out the controls and connects their signals; load()
 * must follow it, because only then does PublicStuff receive the starting geometry and the picture
 * its first planform. Edits of the two ratios go straight into PublicStuff and redraw the outline.
 * Compute reads the boxes, checks them, solves and prints the results, while Plot Distributions
 * only draws what the last successful solution left in PublicStuff, guarded by solved and
 * solvedCount_.
 */
#include "norvath/windows/PLL.h"

#include "forms/MessageBox.h"
#include "forms/build.h"
#include "forms/twips.h"
#include "forms/vbcolor.h"
#include "norvath/PublicStuff.h"
#include "norvath/windows/Plots.h"
#include "numtext/numtext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <cmath>

namespace norvath {
namespace {

using forms::Twips;

double leading(const forms::TextBox* box) { return numtext::leadingNumber(box->text8()); }

// Goes through the box's text, so a stepped value takes the same path as a typed one: the box's
// change handler picks it up.
void setNumber(forms::TextBox* box, double value) { box->setText8(numtext::generalForm(value)); }

// The system's button-face colour, which marks a slope box that is not in use.
std::uint32_t buttonFace() { return forms::toVbColor(QApplication::palette().color(QPalette::Button)); }

// A labelled input row of the Geometry frame: label, box and its spin button.
forms::TextBox* geometryRow(QWidget* frame, const char* name, const char* label, const char* text, double top,
                            forms::UpDown** spin, const char* spinName) {
  forms::addLabel(frame, nullptr, label, Twips{120, top + 45, 2250, 255});
  forms::TextBox* box = forms::addTextBox(frame, name, text, Twips{2400, top, 900, 315});
  box->setBackColor(forms::kWhite);
  *spin = forms::addUpDown(frame, spinName, Twips{3300, top, 255, 315});
  return box;
}

}  // namespace

PLL::PLL() {
  setObjectName("PLL");
  setWindowTitle(kPLLCaption);
  resize(forms::twipsToPx(kPLLClientWidth), forms::twipsToPx(kPLLClientHeight));
  forms::setBackColor(this, forms::kLightGrey);

  // Geometry.
  QGroupBox* geometry = forms::addFrame(this, "fraGeometry", "Geometry", Twips{60, 60, 3780, 2490});
  NFourier = geometryRow(geometry, "NFourier", "No. of Fourier Coefficients", "14", 330, &UpDown1, "UpDown1");
  Aspect_Ratio = geometryRow(geometry, "Aspect_Ratio", "Aspect Ratio", "6", 750, &UpDown3, "UpDown3");
  Taper_Ratio = geometryRow(geometry, "Taper_Ratio", "Taper Ratio", ".35", 1170, &UpDown2, "UpDown2");
  Root_Alpha = geometryRow(geometry, "Root_Alpha", "Root Chord Alpha", "5", 1590, &RootChUpDown, "RootChUpDown");
  Tip_Alpha = geometryRow(geometry, "Tip_Alpha", "Tip Chord Alpha", "3", 2010, &TipChUpDown, "TipChUpDown");
  // The 21 is kMaxStations written out, so the two must change together. The other three spin
  // buttons get no buddy; their clicks go to stepAngle and stepTaper, which write the box
  // themselves.
  UpDown1->setBuddy(NFourier, 1, 21, 1);
  UpDown3->setBuddy(Aspect_Ratio, 1, 100, 1);

  // Section lift-curve slope.
  QGroupBox* slope = forms::addFrame(this, "fraSlope", "Section Lift Curve Slope", Twips{3900, 60, 3420, 1740});
  // This option starts selected, so the three slope boxes below start grey and Compute leaves them
  // unread until another option is chosen.
  const2pi = forms::addOption(slope, "const2pi", "Constant on span = 2*Pi", true, Twips{120, 270, 3100, 285});
  constuser = forms::addOption(slope, "constuser", "User Constant on Span =", false, Twips{120, 600, 2100, 285});
  Span_Constant = forms::addTextBox(slope, "Span_Constant", "6.2", Twips{2280, 585, 900, 315});
  linvar = forms::addOption(slope, "linvar", "Linear Variation on Span", false, Twips{120, 930, 3100, 285});
  forms::addLabel(slope, nullptr, "Root Chord", Twips{1200, 1140, 1000, 210});
  forms::addLabel(slope, nullptr, "Tip Chord", Twips{2280, 1140, 1000, 210});
  forms::addLabel(slope, nullptr, "dCl/dalpha", Twips{120, 1395, 1000, 255});
  Root_LiftCurveSlope = forms::addTextBox(slope, "Root_LiftCurveSlope", "6.2", Twips{1200, 1350, 900, 315});
  Tip_LiftCurveSlope = forms::addTextBox(slope, "Tip_LiftCurveSlope", "6.2", Twips{2280, 1350, 900, 315});
  for (forms::TextBox* b : {Span_Constant, Root_LiftCurveSlope, Tip_LiftCurveSlope}) b->setBackColor(forms::kPaleGrey);

  // Zero-lift angles.
  QGroupBox* zeroLift = forms::addFrame(this, "fraZeroLift", "Zero Lift Alpha", Twips{3900, 1860, 3420, 690});
  forms::addLabel(zeroLift, nullptr, "Root Chord", Twips{120, 315, 900, 255});
  Root_ZeroLiftAlpha = forms::addTextBox(zeroLift, "Root_ZeroLiftAlpha", "-2", Twips{1020, 270, 660, 315});
  forms::addLabel(zeroLift, nullptr, "Tip Chord", Twips{1800, 315, 840, 255});
  Tip_ZeroLiftAlpha = forms::addTextBox(zeroLift, "Tip_ZeroLiftAlpha", "-2", Twips{2640, 270, 660, 315});
  for (forms::TextBox* b : {Root_ZeroLiftAlpha, Tip_ZeroLiftAlpha}) b->setBackColor(forms::kWhite);

  // Actions.
  QGroupBox* actions = forms::addFrame(this, "fraActions", "Actions", Twips{7380, 60, 1560, 2490});
  Compute_Stuff = forms::addButton(actions, "Compute_Stuff", "Compute", Twips{120, 360, 1320, 450});
  Distributions = forms::addButton(actions, "Distributions", "Plot Distributions", Twips{120, 1050, 1320, 450});
  Command3 = forms::addButton(actions, "Command3", "Exit", Twips{120, 1740, 1320, 450});

  // Outputs.
  QGroupBox* outputs = forms::addFrame(this, "fraOutputs", " Outputs", Twips{9000, 60, 1620, 2490});
  forms::addLabel(outputs, nullptr, "Cl", Twips{120, 300, 1380, 255});
  Lift_Coefficient = forms::addTextBox(outputs, "Lift_Coefficient", "", Twips{120, 555, 1380, 315});
  forms::addLabel(outputs, nullptr, "Cd", Twips{120, 960, 1380, 255});
  Induced_Drag_Coefficient = forms::addTextBox(outputs, "Induced_Drag_Coefficient", "", Twips{120, 1215, 1380, 315});
  QLabel* eLabel = forms::addLabel(outputs, nullptr, "Span Efficiency Factor, e", Twips{120, 1590, 1440, 420});
  eLabel->setWordWrap(true);
  Span_Eff_Factor = forms::addTextBox(outputs, "Span_Eff_Factor", "", Twips{120, 2025, 1380, 315});
  for (forms::TextBox* b : {Lift_Coefficient, Induced_Drag_Coefficient, Span_Eff_Factor})
    b->setBackColor(forms::kPaleGrey);

  // The picture, its drawing kept.
  BigPic = forms::addPicture(this, "BigPic", Twips{52, 2610, 10575, 6135});
  BigPic->setBackColor(forms::kPaleGrey);
  // A scalable face: the lift law is printed bold at 12 points and the panels at 8, which the
  // one-size raster face of the window's controls cannot show.
  BigPic->setFontName("Arial");

  // Handlers.
  connect(Compute_Stuff, &QPushButton::clicked, this, &PLL::Compute_Stuff_Click);
  connect(Distributions, &QPushButton::clicked, this, &PLL::Distributions_Click);
  connect(Command3, &QPushButton::clicked, this, &PLL::Command3_Click);
  // The change handlers are connected only after the boxes have their starting texts and BigPic
  // exists, since both ratio handlers draw into BigPic. Filling the boxes above therefore neither
  // draws nor touches PublicStuff.
  connect(Aspect_Ratio, &forms::TextBox::changed, this, &PLL::Aspect_Ratio_Change);
  connect(Taper_Ratio, &forms::TextBox::changed, this, &PLL::Taper_Ratio_Change);
  for (forms::TextBox* b : {Span_Constant, Root_LiftCurveSlope, Tip_LiftCurveSlope})
    connect(b, &forms::TextBox::changed, this, [this, b] { clampSlope(b); });
  // The two flags say which boxes the chosen option uses: the constant's box, and the root and tip
  // pair. The 2*Pi option uses neither.
  connect(const2pi, &forms::OptionButton::click, this, [this] { markSlopeBoxes(false, false); });
  connect(constuser, &forms::OptionButton::click, this, [this] { markSlopeBoxes(true, false); });
  connect(linvar, &forms::OptionButton::click, this, [this] { markSlopeBoxes(false, true); });
  connect(RootChUpDown, &forms::UpDown::upClick, this, [this] { stepAngle(Root_Alpha, +1); });
  connect(RootChUpDown, &forms::UpDown::downClick, this, [this] { stepAngle(Root_Alpha, -1); });
  connect(TipChUpDown, &forms::UpDown::upClick, this, [this] { stepAngle(Tip_Alpha, +1); });
  connect(TipChUpDown, &forms::UpDown::downClick, this, [this] { stepAngle(Tip_Alpha, -1); });
  connect(UpDown2, &forms::UpDown::upClick, this, [this] { stepTaper(+1); });
  connect(UpDown2, &forms::UpDown::downClick, this, [this] { stepTaper(-1); });
}

// The ratios must be stored before the drawing call, because DrawPlanform reads them from
// PublicStuff and not from the boxes.
void PLL::load() {
  PublicStuff.AspectRatio = leading(Aspect_Ratio);
  PublicStuff.TaperRatio = leading(Taper_Ratio);
  DrawPlanform(*BigPic);
  solved = "false";
}

// Angles are typed in degrees and turned into radians here, so 5 becomes about 0.0873. The section
// slopes are already per radian and go in as typed.
void PLL::Compute_Stuff_Click() {
  const double pi = 4.0 * std::atan(1.0);
  const double n = leading(NFourier);
  const double aspectRatio = leading(Aspect_Ratio);
  const double taperRatio = leading(Taper_Ratio);
  const double alphaRoot = leading(Root_Alpha) * pi / 180;
  const double alphaTip = leading(Tip_Alpha) * pi / 180;
  const double alpha0Root = leading(Root_ZeroLiftAlpha) * pi / 180;
  const double alpha0Tip = leading(Tip_ZeroLiftAlpha) * pi / 180;
  double slopeRoot, slopeTip;
  // A constant slope is passed as equal root and tip values, so the solver's linear interpolation
  // yields the same slope at each station. The last branch is the linear variation.
  if (const2pi->value()) {
    slopeRoot = slopeTip = 2 * pi;
  } else if (constuser->value()) {
    slopeRoot = slopeTip = leading(Span_Constant);
  } else {
    slopeRoot = leading(Root_LiftCurveSlope);
    slopeTip = leading(Tip_LiftCurveSlope);
  }

  // A request the solution cannot take is refused before anything is stored.
  if (auto refusal = CheckLiftingLineInputs(n, aspectRatio, taperRatio, slopeRoot, slopeTip)) {
    forms::msgBox(this, *refusal);
    return;
  }
  // SolveLiftingLine takes both ratios from PublicStuff, so they have to be stored before the
  // call. It writes nothing when it refuses, so putting these two back returns the geometry to
  // what it was before the click.
  const double oldAspectRatio = PublicStuff.AspectRatio, oldTaperRatio = PublicStuff.TaperRatio;
  PublicStuff.Pi = pi;
  PublicStuff.AspectRatio = aspectRatio;
  PublicStuff.TaperRatio = taperRatio;
  // The conversion is exact, because the check above lets only whole numbers from 1 to 21 through.
  const int count = static_cast<int>(n);
  if (auto refusal = SolveLiftingLine(count, alphaRoot, alphaTip, slopeRoot, slopeTip, alpha0Root, alpha0Tip)) {
    PublicStuff.AspectRatio = oldAspectRatio;
    PublicStuff.TaperRatio = oldTaperRatio;
    forms::msgBox(this, *refusal);
    return;
  }
  // Reached only after a successful solution. A refused request returns earlier and leaves the
  // previous solution, its flag and its count in place, so that solution can still be plotted.
  solved = "true";
  solvedCount_ = count;

  // DrawPlanform clears the picture, so the lift law has to be printed after it.
  DrawPlanform(*BigPic);
  PrintLiftLaw(*BigPic);
  Lift_Coefficient->setText8(numtext::formatMask(PublicStuff.WingCL, "##.###"));
  Induced_Drag_Coefficient->setText8(numtext::formatMask(PublicStuff.WingCDi, "##.######"));
  Span_Eff_Factor->setText8(numtext::formatMask(PublicStuff.SpanEfficiency, "#.####"));
}

void PLL::Distributions_Click() {
  if (solved != "true") {
    forms::msgBox(this, kPleaseSolveFirst);
    return;
  }
  // The count is read again now: it must name the stations of the solution on show.
  const double n = leading(NFourier);
  if (auto refusal = CheckFourierCount(n)) {
    forms::msgBox(this, *refusal);
    return;
  }
  // Entries beyond the solved count may stem from an earlier solution, so a different count is
  // turned away. Solved with 14 and then set to 10, the box brings up the message; set back to 14,
  // it plots again without a new solution.
  if (static_cast<int>(n) != solvedCount_) {
    forms::msgBox(this, kPleaseSolveFirst);
    return;
  }
  PlotDistributions(*BigPic, solvedCount_);
}

// Ends the event loop that main runs, so app.exec() returns 0 and becomes the program's exit
// status.
void PLL::Command3_Click() { QCoreApplication::exit(0); }

// Keeps the ratio within 0.1 to 100. Typing 250 sets the text to 100, which runs this handler
// again inside the first call; 100 passes both tests, so the nesting stops there. Both limits must
// pass their own tests, or the handler would call itself without end.
void PLL::Aspect_Ratio_Change() {
  const double v = leading(Aspect_Ratio);
  if (v < 0.1)
    Aspect_Ratio->setText8("0.1");
  else if (v > 100)
    Aspect_Ratio->setText8("100");
  // A correction above has run this handler for the corrected text already; read it again.
  PublicStuff.AspectRatio = leading(Aspect_Ratio);
  DrawPlanform(*BigPic);
}

void PLL::Taper_Ratio_Change() {
  const std::string t = Taper_Ratio->text8();
  // An empty box or a lone point is a number still being typed; the stored ratio and the drawn
  // outline stay as they were until a digit follows.
  if (t == "." || t.empty()) return;
  PublicStuff.TaperRatio = numtext::leadingNumber(t);
  DrawPlanform(*BigPic);
}

// Holds a slope within 0 to 10, so 12 turns into 10. A constant or root slope of 0 passes here and
// is refused by CheckLiftingLineInputs only when Compute uses it.
void PLL::clampSlope(forms::TextBox* box) {
  const std::string t = box->text8();
  if (t == "." || t.empty()) return;
  const double v = numtext::leadingNumber(t);
  if (v < 0)
    box->setText8("0");
  else if (v > 10)
    box->setText8("10");
}

// The limit is tested before the step, so 14 still goes up to 15 but 14.5 stays, and downwards -14
// reaches -15. Steps thus never carry an angle past 15 either way, while a typed 40 can still be
// stepped down.
void PLL::stepAngle(forms::TextBox* box, int direction) {
  const double v = leading(box);
  if (direction > 0 && !(v > 14)) setNumber(box, v + 1);
  if (direction < 0 && v >= -14) setNumber(box, v - 1);
}

// Steps by 0.05 with the limit tested first: 1.95 still goes up to 2, and 0.05 goes down to 0. A
// value such as 0.03 is not stepped down, since the result would be negative and the solver
// refuses a negative taper ratio. Writing the box runs Taper_Ratio_Change, which redraws the
// planform.
void PLL::stepTaper(int direction) {
  const double v = leading(Taper_Ratio);
  if (direction > 0 && !(v > 1.95)) setNumber(Taper_Ratio, v + 0.05);
  if (direction < 0 && v >= 0.05) setNumber(Taper_Ratio, v - 0.05);
}

// Changes colours only. Compute decides by the option buttons which boxes to read, and the unused
// boxes keep their text for a later switch back.
void PLL::markSlopeBoxes(bool spanConstant, bool rootAndTip) {
  Span_Constant->setBackColor(spanConstant ? forms::kWhite : buttonFace());
  Root_LiftCurveSlope->setBackColor(rootAndTip ? forms::kWhite : buttonFace());
  Tip_LiftCurveSlope->setBackColor(rootAndTip ? forms::kWhite : buttonFace());
}

}  // namespace norvath
