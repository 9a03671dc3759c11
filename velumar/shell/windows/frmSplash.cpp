#include "velumar/shell/windows/frmSplash.h"

#include "forms/fonts.h"
#include "forms/twips.h"
#include "velumar/shell/windows/frmMain.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace velumar {

frmSplash::frmSplash(frmMain* main)
    // A fixed dialog without a title bar or buttons, owned by the main window so that it has
    // no task-bar entry of its own; it can take the keyboard focus.
    : QWidget(main, Qt::Dialog | Qt::FramelessWindowHint), main_(main) {
  setObjectName("frmSplash");
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(forms::twipsToPx(kSplashWidth), forms::twipsToPx(kSplashHeight));

  frame_ = new QFrame(this);
  frame_->setObjectName("Frame1");
  frame_->setFrameShape(QFrame::Box);
  forms::place(frame_, 150, 60, 7080, 4170);
  frame_->installEventFilter(this);

  auto* layout = new QVBoxLayout(frame_);
  layout->setContentsMargins(0, forms::twipsToPx(300), 0, forms::twipsToPx(300));
  struct Line {
    const char* name;
    const char* caption;
    const char* font;
    double size;
    bool bold;
  };
  const Line lines[] = {
      {"lblProductName", "Velumar", "Arial", 24, true},
      {"lblVersion", "Version 1.1", "Arial", 12, true},
      {"Label1", "Program to Accompany the Textbook", "MS Sans Serif", 9.75, true},
      {"lblPlatform", "for Win 95, 97, 98, NT, 2000", "Arial", 9.75, true},
      {"Label3", "Click on this screen to continue.  Then select from the pulldown menus", "MS Sans Serif", 8.25, false},
  };
  for (const Line& l : lines) {
    auto* label = new QLabel(l.caption, frame_);
    label->setObjectName(l.name);
    label->setFont(forms::makeFont(l.font, l.size, l.bold));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The labels lie on the frame: a click on them is a click on the frame.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label);
  }
}

void frmSplash::load() {
  // The main window becomes visible first; its load runs as it is loaded.
  main_->load();
  main_->show();
  // Placed in screen coordinates from the two windows' sizes alone.
  const double top = (main_->heightTwips() - kSplashHeight) * 0.3;
  const double left = (main_->widthTwips() - kSplashWidth) * 0.5;
  move(forms::twipsToPx(left), forms::twipsToPx(top));
  show();
  raise();
  activateWindow();
  setFocus();
}

void frmSplash::dismiss() {
  close();
  main_->show();
  main_->raise();
  main_->activateWindow();
}

// The splash sees every key press before its controls do.
void frmSplash::keyPressEvent(QKeyEvent* e) {
  e->accept();
  dismiss();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* e) {
  if (watched == frame_ && e->type() == QEvent::MouseButtonPress) {
    dismiss();
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace velumar
