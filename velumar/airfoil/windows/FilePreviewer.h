// The "File Previewer": a top-level window of its own (not a child of the main window) that
// lists every line of the chosen coordinate file with its number, so that the user can say on
// which line the coordinates begin, and hands that line and the number of coordinate lines
// to the coordinate file window. Modeless: the other windows stay usable while it is shown.
#pragma once

#include "forms/ListBox.h"
#include "forms/controls.h"
#include "velumar/airfoil/CoordinateFile.h"

#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

namespace velumar {

inline constexpr const char* kFilePreviewerCaption = "File Previewer";
inline constexpr const char* kNoFileReadMessage = "No File Read...";

class FilePreviewer : public QWidget {
  Q_OBJECT
 public:
  // Reads the file from its first data line with that many coordinate lines; true when the
  // file was taken.
  using ReadFileHandler = std::function<bool(const std::string& path, int firstDataLine, int pointCount)>;

  // A top-level window over `owner`, listing nothing yet.
  FilePreviewer(QWidget* owner, ReadFileHandler readFile);

  // The window's load: the first data line from DataStartLine, FileName and the list from
  // SelectedFileName, nlines, the second item selected (" 2" in DataStartLine). A file that
  // cannot be read, has fewer than 2 lines or reaches line 10000 ends the listing with
  // "No File Read...": the items listed so far stay, nlines stays 0 and DataStartLine "2".
  // Run again for a newly chosen file, it starts over as a freshly loaded window.
  void load();

  // Hides the window and unloads it (it is deleted when control returns to the event loop).
  void unload();
  bool isLoaded() const { return !unloaded_; }

  // The number of lines listed from the file; 0 until a listing has ended without failure.
  std::int16_t nlines = 0;

  // What Read File does: refused with a message, the window staying open, when nothing was
  // listed or the lines from the first data line on do not make a coordinate file; otherwise
  // the window is hidden and the file handed to the coordinate file window, which closes it.
  void readFileClick();

  const std::string& listedFile() const { return path_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  ReadFileHandler readFile_;
  forms::TextBox* FileName_;
  forms::TextBox* DataStartLine_;
  forms::UpDown* UpDown1_;
  forms::ListBox* FileLines_;
  QPushButton* ReadFile_;
  QPushButton* CancelFP_;
  std::string path_;
  FileLines listed_;
  bool unloaded_ = false;

  void itemClicked();
  void startLineChanged();
};

}  // namespace velumar
