#include "velumar/airfoil/windows/FilePreviewer.h"

#include "forms/MessageBox.h"
#include "forms/build.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "numtext/numtext.h"
#include "velumar/shell/PublicStuff.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStringList>
#include <optional>

namespace velumar {
namespace {

// The window's outer size, 7260 x 8115 twips, less the title bar and the borders.
constexpr double kClientWidth = 7140, kClientHeight = 7635;

// A rounded line number from a box: the leading number to the nearest integer, halves to
// even; none beyond the 16-bit range.
std::optional<std::int16_t> lineNumberIn(const forms::TextBox* box) {
  return numtext::roundToInt16(numtext::leadingNumber(box->text8()));
}

}  // namespace

FilePreviewer::FilePreviewer(QWidget* owner, ReadFileHandler readFile)
    : QWidget(owner, Qt::Window), readFile_(std::move(readFile)) {
  setObjectName("FilePreviewer");
  setWindowTitle(kFilePreviewerCaption);
  resize(forms::twipsToPx(kClientWidth), forms::twipsToPx(kClientHeight));

  QLabel* l = forms::addLabel(this, "Label1", "File Name", {120, 90, 6900, 255});
  l->setAlignment(Qt::AlignHCenter);
  FileName_ = forms::addTextBox(this, "FileName", "", {120, 360, 6900, 315});
  FileName_->setCentred(true);
  forms::addLabel(this, "Label2", "Enter first line no. of Airfoil Coords:", {120, 855, 3720, 255});
  DataStartLine_ = forms::addTextBox(this, "DataStartLine", "2", {3900, 825, 720, 315});
  UpDown1_ = forms::addUpDown(this, "UpDown1", {4620, 825, 255, 315});
  UpDown1_->setBuddy(DataStartLine_, 0, 20, 1);
  FileLines_ = forms::addListBox(this, "FileLines", {120, 1290, 6900, 5430});
  QFont courier = forms::makeFont("Courier", 9);
  courier.setStyleHint(QFont::TypeWriter);
  FileLines_->setFont(courier);
  ReadFile_ = forms::addButton(this, "ReadFile", "Read File", {1320, 6900, 1800, 450});
  CancelFP_ = forms::addButton(this, "CancelFP", "Cancel", {4020, 6900, 1800, 450});

  connect(FileLines_, &forms::ListBox::click, this, &FilePreviewer::itemClicked);
  connect(DataStartLine_, &forms::TextBox::changed, this, &FilePreviewer::startLineChanged);
  connect(ReadFile_, &QPushButton::clicked, this, &FilePreviewer::readFileClick);
  connect(CancelFP_, &QPushButton::clicked, this, &FilePreviewer::unload);
}

void FilePreviewer::load() {
  // A fresh start: nothing listed, the initial first line.
  nlines = 0;
  listed_ = FileLines{};
  FileLines_->clear();
  DataStartLine_->setText8("2");

  if (const auto first = lineNumberIn(DataStartLine_)) PublicStuff.FirstDataLine = *first;
  path_ = PublicStuff.SelectedFileName;
  FileName_->setText8(path_);

  listed_ = readFileLines(path_);
  QStringList items;
  items.reserve(static_cast<int>(listed_.lines.size()));
  int k = 0;
  for (const std::string& line : listed_.lines) {
    const std::string item = previewerLine(++k, line);
    items << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
  }
  FileLines_->addItems(items);

  if (listed_.status != FileLines::Status::Ok || listed_.lines.size() < 2) {
    // A window that is still to appear cannot place the message: its owner does.
    forms::msgBox(isVisible() || !parentWidget() ? this : parentWidget(), kNoFileReadMessage);
    return;
  }
  nlines = static_cast<std::int16_t>(listed_.lines.size());
  // Selecting the second item runs the click handler, which writes " 2" into DataStartLine.
  FileLines_->setListIndex(1);
  DataStartLine_->setText8(numtext::printForm(FileLines_->listIndex() + 1));
}

void FilePreviewer::itemClicked() {
  const int row = FileLines_->listIndex();
  if (row < 0) return;
  DataStartLine_->setText8(numtext::printForm(row + 1));
}

void FilePreviewer::startLineChanged() {
  if (DataStartLine_->text().isEmpty()) return;
  if (const auto first = lineNumberIn(DataStartLine_)) PublicStuff.FirstDataLine = *first;
}

void FilePreviewer::readFileClick() {
  if (nlines == 0) {
    forms::msgBox(this, "No file has been listed. Choose a coordinate file with Browse.");
    return;
  }
  const std::optional<std::int16_t> first = lineNumberIn(DataStartLine_);
  if (!first || *first < 1 || *first > nlines) {
    forms::msgBox(this, "The first line of coordinates must be a line of the file, from 1 to " +
                            std::to_string(nlines) + ".");
    return;
  }
  // Every line from the first data line to the last line that is not blank.
  const int count = coordinateLineCount(listed_.lines, *first);
  const CoordinateReading check = parseCoordinateLines(listed_, *first, count);
  if (!check.contents) {
    forms::msgBox(this, check.message);
    return;
  }
  hide();
  PublicStuff.FirstDataLine = *first;
  if (readFile_) readFile_(path_, *first, count);
}

void FilePreviewer::unload() {
  if (unloaded_) return;
  unloaded_ = true;
  hide();
  deleteLater();
}

void FilePreviewer::closeEvent(QCloseEvent* e) {
  e->accept();
  unload();
}

}  // namespace velumar
