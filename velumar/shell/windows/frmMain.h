// Velumar's main window: a multiple-document frame that holds every other window as a child
// window, with its menus and status bar; it restores its placement from the per-user settings
// at load and saves it when it is closed (unless minimised).
#pragma once

#include "velumar/shell/windows/FormRegistry.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

class QMdiArea;
class QMenu;
class QAction;

namespace velumar {

// Program identity.
inline constexpr const char* kProgramTitle = "Velumar";
inline constexpr int kVersionMajor = 1, kVersionMinor = 1, kVersionRevision = 0;

// Texts of the main window.
inline constexpr const char* kHelpMessage =
    "Unable to display Help Contents. There is no Help associated with this project.";

// Per-user settings of the main window's placement (twips).
inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kKeyLeft = "MainLeft";
inline constexpr const char* kKeyTop = "MainTop";
inline constexpr const char* kKeyWidth = "MainWidth";
inline constexpr const char* kKeyHeight = "MainHeight";
inline constexpr double kDefaultLeft = 1000, kDefaultTop = 1000, kDefaultWidth = 6500, kDefaultHeight = 6500;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(FormRegistry::Factory factory);
  ~frmMain() override;

  // The main window's load: its placement from the settings, the program's folder, and the
  // start-up values of the shared state.
  void load();

  FormRegistry& forms() { return *forms_; }
  QMdiArea* mdiArea() const { return mdi_; }

  // Placement in twips: what code last set, while the window still has that size in pixels.
  double leftTwips() const;
  double topTwips() const;
  double widthTwips() const;
  double heightTwips() const;

  // The menu commands, for the menus and for tests.
  void showFlightConditions();
  void showForm(FormKind kind);
  void showDragPolar();
  void helpContents();
  void about();
  void exitProgram();

  QMenu* flightConditionsMenu() const { return mnuflightconditions_; }
  QAction* exitAction() const { return exit_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QMdiArea* mdi_;
  FormRegistry* forms_;
  QMenu* mnuflightconditions_ = nullptr;
  QAction* exit_ = nullptr;
  QLabel* statusText_;
  QLabel* statusDate_;
  QLabel* statusTime_;
  QTimer clock_;
  double setLeft_ = 0, setTop_ = 0, setWidth_ = 0, setHeight_ = 0;
  QSize setSizePx_;
  void buildMenus();
  void updateClock();
  void savePlacement();
};

}  // namespace velumar
