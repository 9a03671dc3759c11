// The splash window: the program's first window. Its load makes the main window visible
// (which runs the main window's load), then places itself from the two windows' sizes. A key
// press while it has the focus, or a click on its frame, closes it and brings the main window
// to the front.
#pragma once

#include <QFrame>
#include <QWidget>

namespace velumar {

class frmMain;

inline constexpr double kSplashWidth = 7380, kSplashHeight = 4350;  // twips

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  explicit frmSplash(frmMain* main);
  void load();
  // Unloads the splash and shows the main window in front.
  void dismiss();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  frmMain* main_;
  QFrame* frame_;
};

}  // namespace velumar
