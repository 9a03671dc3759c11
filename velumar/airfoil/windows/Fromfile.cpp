#include "velumar/airfoil/windows/Fromfile.h"

#include "forms/MessageBox.h"
#include "forms/WaitCursor.h"
#include "forms/build.h"
#include "forms/vbcolor.h"
#include "numtext/numtext.h"
#include "velumar/airfoil/AirfoilCharacteristics.h"
#include "velumar/airfoil/CoordinateExchange.h"
#include "velumar/airfoil/CoordinateFile.h"
#include "velumar/airfoil/windows/CharacteristicsBoxes.h"
#include "velumar/shell/PublicStuff.h"

#include <QFileDialog>
#include <QGroupBox>
#include <optional>

namespace velumar {
namespace {

OpenFileChooser& chooser() {
  static OpenFileChooser c;
  return c;
}

// The platform's Open dialog: no filter, no title, no folder of its own; it starts with the
// name it was left with.
QString platformOpenDialog(QWidget* parent, const QString& lastName) {
  return QFileDialog::getOpenFileName(parent, QString(), lastName);
}

// The drawing of this window: outline first, the camber ticks at x = 0 without camber.
PlotStyle fromfileStyle() {
  PlotStyle style;
  style.order = BlockOrder::OutlineFirst;
  style.noCamberTicks = NoCamberTicks::AtOrigin;
  return style;
}

}  // namespace

void setOpenFileChooser(OpenFileChooser c) { chooser() = std::move(c); }

Fromfile::Fromfile() : forms::ChildForm("Fromfile", kFromfileCaption, 12480, 9400) {
  setFormBackColor(forms::kLightGrey);
  constexpr double colL = 120, colW = 2880, picL = 3060, picW = 9105, picH = 5472;

  // The file, across the top.
  QGroupBox* f = forms::addFrame(this, "Frame1", "Airfoil", {colL, 60, picL + picW - colL, 1140});
  forms::addLabel(f, "Label1", "Enter Airfoil file name (include path):", {150, 300, 2940, 255});
  UserFile_ = forms::addTextBox(f, "UserFile", "", {3120, 270, 7380, 315});
  Airfoil_browse_ = forms::addButton(f, "Airfoil_browse", "Browse", {10620, 240, 1200, 375});
  forms::addLabel(f, "Label2", "Title of Airfoil", {150, 750, 2940, 255});
  Airfoildescription_ = forms::addTextBox(f, "Airfoildescription", "", {3120, 720, 7380, 315});

  // The point counts.
  constexpr double countsTop = 1260;
  f = forms::addFrame(this, "Frame2", "Number of Airfoil Points", {colL, countsTop, colW, 1380});
  QLabel* l = forms::addLabel(f, "Label3", "Input data file has this number of points", {120, 240, 1950, 480});
  l->setWordWrap(true);
  // Grey, but a text box like the others: nothing reads what is typed in it.
  NFp_ = forms::addTextBox(f, "NFp", "", {2130, 300, 630, 315});
  NFp_->setBackColor(forms::kLightGrey);
  l = forms::addLabel(f, "Label4", "Number of points to be used in the analysis", {120, 780, 1950, 480});
  l->setWordWrap(true);
  NPp_ = forms::addTextBox(f, "NPp", "121", {2130, 840, 630, 315});

  // The characteristics, the chord first, down to the read-out, which stands level with the
  // draw boxes under the picture.
  constexpr double charTop = countsTop + 1380 + 60, drawTop = countsTop + picH + 60;
  constexpr double charHeight = drawTop - 60 - charTop, rowH = (charHeight - 300) / 8;
  f = forms::addFrame(this, "Frame3", "Airfoil Characteristics", {colL, charTop, colW, charHeight});
  ChordUnits_ = forms::addLabel(f, "ChordUnits", "Chord Length (ft)", {120, 270, 1800, 255});
  ChordLength_ = forms::addTextBox(f, "ChordLength", "1", {1920, 240, 840, 285});
  const struct {
    const char* name;
    const char* caption;
    forms::TextBox* CharacteristicsBoxes::*box;
  } rows[] = {{"LE_Radius", "LE Radius/c", &CharacteristicsBoxes::LE_Radius},
              {"airfthk", "Max Thickness/c", &CharacteristicsBoxes::airfthk},
              {"airfthkloc", "Max Thickness Loc/c", &CharacteristicsBoxes::airfthkloc},
              {"airfcmb", "Max Camber / c", &CharacteristicsBoxes::airfcmb},
              {"airfcmbloc", "Loc. of Max Camber / c", &CharacteristicsBoxes::airfcmbloc},
              {"TEAngle", "TE incl angle, deg", &CharacteristicsBoxes::TEAngle},
              {"TEThickness", "TE Thickness (%c)", &CharacteristicsBoxes::TEThickness}};
  for (int r = 0; r < 7; ++r) {
    const double y = 240 + (r + 1) * rowH;
    forms::addLabel(f, nullptr, rows[r].caption, {120, y + 30, 1800, 255});
    characteristics_.*rows[r].box = addOutputBox(f, rows[r].name, {1920, y, 840, 285});
  }

  // The read-out takes typing in this window.
  crosshair_ = addCrosshairFrame(this, colL, drawTop, colW, 1080, false);

  fPic_ = forms::addPicture(this, "fPic", {picL, countsTop, picW, picH});
  fPic_->setBackColor(forms::kPaleGrey);
  connectCrosshair(fPic_, crosshair_.mousex, crosshair_.mousey);

  draw_ = addDrawFrame(this, picL, drawTop, picW, 1080, "drwAirfoil", "drwAirfoilpts", "drwgrid", 4);

  connect(Airfoil_browse_, &QPushButton::clicked, this, &Fromfile::browse);
  connect(UserFile_, &forms::TextBox::enterPressed, this, &Fromfile::userFileEnter);
  connect(NPp_, &forms::TextBox::enterPressed, this, &Fromfile::respace);
  for (forms::CheckBox* box : draw_.boxes()) connect(box, &forms::CheckBox::click, this, &Fromfile::drawFilePoints);
}

void Fromfile::load() {
  PublicStuff.Chord = 1.0;
  ChordLength_->setText8(numtext::printForm(PublicStuff.Chord));
  PublicStuff.Reynolds = PublicStuff.ReynoldsPerLength * PublicStuff.Chord;
  ChordUnits_->setText(PublicStuff.UnitSystem == "English" ? "Chord Length (ft)" : "Chord Length (m)");
}

FilePreviewer* Fromfile::previewer() const {
  return previewer_ && previewer_->isLoaded() ? previewer_.data() : nullptr;
}

void Fromfile::browse() {
  const OpenFileChooser& open = chooser();
  const QString chosen = open ? open(this, dialogFileName_) : platformOpenDialog(this, dialogFileName_);
  // A cancelled dialog keeps the name it was left with.
  if (!chosen.isEmpty()) dialogFileName_ = chosen;
  PublicStuff.SelectedFileName = dialogFileName_.toStdString();
  UserFile_->setText(dialogFileName_);
  ShowFilePreviewer();
}

// The typed path, taken as if the Open dialog had chosen it.
void Fromfile::userFileEnter() {
  dialogFileName_ = UserFile_->text();
  PublicStuff.SelectedFileName = dialogFileName_.toStdString();
  ShowFilePreviewer();
}

void Fromfile::ShowFilePreviewer() {
  PublicStuff.SelectedFileName = dialogFileName_.toStdString();
  FilePreviewer* p = previewer();
  if (!p) {
    previewer_ = new FilePreviewer(this, [this](const std::string& path, int first, int count) {
      return ReadFile(path, first, count);
    });
    p = previewer_.data();
  }
  // The load lists the file (and gives its message when the listing fails) before the window
  // appears.
  p->load();
  p->show();
  p->raise();
  p->activateWindow();
}

void Fromfile::closePreviewer() {
  if (FilePreviewer* p = previewer()) p->unload();
  previewer_ = nullptr;
}

void Fromfile::ReadFile() {
  ReadFile(PublicStuff.SelectedFileName, PublicStuff.FirstDataLine, PublicStuff.FilePointCount);
}

bool Fromfile::ReadFile(const std::string& path, int firstDataLine, int pointCount) {
  closePreviewer();
  CoordinateReading reading = ReadCoordinateFile(path, firstDataLine, pointCount);
  if (!reading.contents) {
    forms::msgBox(this, reading.message);
    return false;
  }
  const CoordinateFileContents& c = *reading.contents;
  const NormalisedSection s = normaliseFilePoints(c.x, c.y, c.count);

  // The file's points, as read.
  PublicStuff.SelectedFileName = path;
  PublicStuff.FirstDataLine = static_cast<std::int16_t>(firstDataLine);
  PublicStuff.FilePointCount = c.count;
  PublicStuff.FileX = c.x;
  PublicStuff.FileY = c.y;

  // The name: the title, or the file's own name when it gives none.
  std::string name = c.title && !isBlankLine(*c.title) ? *c.title : fileBaseName(path);
  PublicStuff.AirfoilName = name;
  Airfoildescription_->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));

  const std::string count = numtext::formatMask(c.count, "###");
  NFp_->setText8(count);
  NPp_->setText8(count);

  // The current airfoil: lower surface first, divided by the chord.
  PublicStuff.Chord = s.chord;
  PublicStuff.AirfoilX = s.x;
  PublicStuff.AirfoilY = s.y;
  PublicStuff.AirfoilPointCount = c.count;
  showCharacteristics(c.count);
  draw(PublicStuff.AirfoilX, PublicStuff.AirfoilY, c.count);
  return true;
}

// The characteristics of the current airfoil's points 1..n, which they scale once more by
// their x-extent (about 1), leaving the chord at that extent.
void Fromfile::showCharacteristics(int n) {
  const AirfoilCharacteristics a =
      ComputeAirfoilCharacteristics(PublicStuff.AirfoilX, PublicStuff.AirfoilY, n, PublicStuff.Chord);
  characteristics_.show(a, kCoordinateFileMasks);
}

// Enter in NPp: the file's own points, in file order and file units, re-spaced by dremlit to
// the number in the box (6..401), on every Enter. Only a re-spacing that succeeds changes the
// current airfoil; the file's points stay, so the draw boxes show them again and the next
// Enter starts from them again.
void Fromfile::respace() {
  const forms::WaitCursor hourglass;
  const std::optional<std::int16_t> n = numtext::roundToInt16(numtext::leadingNumber(NPp_->text8()));
  std::string refusal;
  if (PublicStuff.FilePointCount < kMinFilePoints)
    refusal = kNoFileToRespaceMessage;
  else if (!n || *n < kMinFilePoints || *n > kMaxAirfoilPoints)
    refusal = kRespacingCountMessage;
  if (!refusal.empty()) {
    const forms::ArrowCursorWhileOpen arrow;
    forms::msgBox(this, refusal);
    return;
  }
  const ExchangeResult answer = RepanelAirfoil(PublicStuff.FileX, PublicStuff.FileY, PublicStuff.FilePointCount, *n);
  if (!answer.ok) {
    const forms::ArrowCursorWhileOpen arrow;
    forms::msgBox(this, answer.message);
    return;
  }
  storeCurrentAirfoil(answer.points);
  const int m = answer.points.count;
  showCharacteristics(m);
  draw(PublicStuff.AirfoilX, PublicStuff.AirfoilY, m);
}

void Fromfile::drawFilePoints() {
  const NormalisedSection s = normaliseFilePoints(PublicStuff.FileX, PublicStuff.FileY, PublicStuff.FilePointCount);
  draw(s.x, s.y, s.count);
}

void Fromfile::draw(const PointArray& x, const PointArray& y, int n) {
  DrawAirfoil(*fPic_, draw_.options(), x, y, n, fromfileStyle());
}

}  // namespace velumar
