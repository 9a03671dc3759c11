// Velumar's child windows: loaded on first use and then reused, hidden with their state kept,
// unloaded by their close box (the next showing starts from the defaults), and told when they
// become the active child window. A window opens where the platform puts a new child window,
// the next place of the cascade (forms::cascadePosition); a window that has a place of its own
// moves there in its load or activation.
#pragma once

#include "forms/ChildForm.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;

namespace velumar {

enum class FormKind {
  stdatm,        // Flight Conditions
  NACA4digit,    // NACA 4 Digit Series
  NACA4digitm,   // NACA Modified 4 Digit Series
  NACA5digit,    // NACA 5 Digit Series
  NACA5digitm,   // NACA Modified 5 Digit Series
  NACA16series,  // NACA 16 Series
  NACA6series,   // NACA 6 & 6A Series
  Fromfile,      // Read Airfoil Coordinates from File
  Airfoilperf1,  // Cp Distribution
  DragPolar,     // Drag Polar
};

class FormRegistry : public QObject {
  Q_OBJECT
 public:
  using Factory = std::function<forms::ChildForm*(FormKind)>;
  FormRegistry(QMdiArea* area, Factory factory, QObject* parent = nullptr);
  ~FormRegistry() override;

  // The form when it is loaded (shown or hidden), null otherwise.
  forms::ChildForm* find(FormKind kind) const;
  template <class T>
  T* find(FormKind kind) const {
    return qobject_cast<T*>(find(kind));
  }
  // Loads the form without showing it when it is not loaded yet (its load() runs).
  forms::ChildForm* load(FormKind kind);
  template <class T>
  T* load(FormKind kind) {
    return qobject_cast<T*>(load(kind));
  }
  // Loads the form when needed and makes it visible and the active child window.
  forms::ChildForm* show(FormKind kind);
  // Hides a loaded form; its state is kept.
  void hide(FormKind kind);

  QMdiArea* area() const { return area_; }

 private:
  QMdiArea* area_;
  Factory factory_;
  std::map<FormKind, QPointer<forms::ChildForm>> forms_;
  QPointer<QMdiSubWindow> lastActive_;
  int created_ = 0;  // child windows created so far: each takes the next place of the cascade
  void onActivated(QMdiSubWindow* w);
};

// The registry of the running main window (null before it exists).
FormRegistry* Forms();
void setForms(FormRegistry* registry);

}  // namespace velumar
