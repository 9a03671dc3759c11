// The "Read Airfoil Coordinates from File" child window: the current airfoil from a text file
// of coordinates. Browse (or Enter in the file-name box) chooses the file and lists it in the
// file previewer, where the user says on which line the coordinates begin; ReadFile then
// reads the points, puts them in the point order of the current airfoil, scales them to unit
// chord, shows the section's characteristics and draws it. Enter in the point-count box
// re-spaces the file's points to another number of points through dremlit.
//
// A file is read into temporaries and checked whole first: a file refused (with a message)
// leaves the current airfoil, the file's points and their count as they were.
#pragma once

#include "forms/ChildForm.h"
#include "forms/PictureBox.h"
#include "forms/controls.h"
#include "velumar/airfoil/windows/AirfoilPlot.h"
#include "velumar/airfoil/windows/CharacteristicsBoxes.h"
#include "velumar/airfoil/windows/FilePreviewer.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>

namespace velumar {

inline constexpr const char* kFromfileCaption = "Read Airfoil Coordinates from File";
inline constexpr const char* kRespacingCountMessage =
    "The number of points to be used in the analysis must lie between 6 and 401.";
inline constexpr const char* kNoFileToRespaceMessage = "No coordinate file has been read, so there are no points to re-space.";

// The Open dialog: returns the chosen file's path, or an empty text when the user cancels.
// `lastName` is the name the dialog was left with last time (empty before any choice).
using OpenFileChooser = std::function<QString(QWidget* parent, const QString& lastName)>;
// Replaces the platform's dialog (for tests); an empty chooser restores it.
void setOpenFileChooser(OpenFileChooser chooser);

class Fromfile : public forms::ChildForm {
  Q_OBJECT
 public:
  Fromfile();

  // The chord 1 with its Reynolds number, and the units of the chord's label.
  void load() override;

  // Reads SelectedFileName from FirstDataLine with FilePointCount coordinate lines.
  void ReadFile();
  // Closes the file previewer, reads the file and, when it is accepted, makes it the file's
  // points (FileX, FileY, FilePointCount, FirstDataLine, SelectedFileName) and the current
  // airfoil: named by its title (line 1 when lines are skipped) or else by the file's base
  // name, in the point order of the current airfoil, scaled to unit chord, with its
  // characteristics and its drawing. Returns whether the file was accepted.
  bool ReadFile(const std::string& path, int firstDataLine, int pointCount);

  // What Browse does: the Open dialog, the chosen name (the last one when the dialog is
  // cancelled) into SelectedFileName and UserFile, and the previewer listing it.
  void browse();
  // The previewer made visible for SelectedFileName: loaded and listed when it is not loaded,
  // listed anew when it is.
  void ShowFilePreviewer();

  // The previewer while it is loaded, null otherwise.
  FilePreviewer* previewer() const;
  forms::PictureBox* picture() const { return fPic_; }

 private:
  forms::TextBox *UserFile_, *Airfoildescription_, *NFp_, *NPp_, *ChordLength_;
  QPushButton* Airfoil_browse_;
  QLabel* ChordUnits_;
  CharacteristicsBoxes characteristics_;
  DrawFrame draw_;
  CrosshairFrame crosshair_;
  forms::PictureBox* fPic_;
  QPointer<FilePreviewer> previewer_;
  QString dialogFileName_;  // what the Open dialog was left with

  void closePreviewer();
  void userFileEnter();
  // Enter in NPp: the file's points re-spaced by dremlit to the count in the box (6..401);
  // the current airfoil takes the points and the count that come back.
  void respace();
  // The characteristics of the current airfoil's points 1..n into the seven boxes.
  void showCharacteristics(int n);
  // The file's points, scaled to unit chord in the point order of the current airfoil.
  void drawFilePoints();
  void draw(const PointArray& x, const PointArray& y, int n);
};

}  // namespace velumar
