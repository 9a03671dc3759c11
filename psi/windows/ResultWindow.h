// The frame of the four result windows: a white top-level window below the superposition
// window, with 12-point sans-serif labels, centred value boxes without a border, equation
// pictures and a bold white "close" button (which hides the window, then closes it).
#pragma once

#include "forms/build.h"
#include "forms/controls.h"
#include "psi/windows/Equation.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <string>

namespace psi {

// Pieces the equation pictures share.
namespace eq {
inline Node vInf() { return sub(var("V"), text("∞")); }
inline Node twoPi() { return text("2π"); }
inline Node arctan() { return sup(text("tan"), text("−1")); }
inline Node op(const QString& s) { return text(" " + s + " "); }
}  // namespace eq

class Super1;

class ResultWindow : public QWidget {
  Q_OBJECT
 public:
  // Outer top in twips and the height of the client area; the window has the superposition
  // window's width and left edge.
  ResultWindow(const char* name, const QString& caption, double topTwips, double clientHeightTwips);

 protected:
  QLabel* label(const char* name, const QString& caption, forms::Twips at);
  forms::TextBox* valueBox(const char* name, const QString& text, forms::Twips at);
  EquationPicture* picture(const char* name, const eq::Node& formula, forms::Twips at);
  QPushButton* closeButton(const char* name, forms::Twips at);
  // The row "Cylinder Radius:" with R = sqrt(kappa / (2 pi V)) and the box `Radius`.
  forms::TextBox* cylinderRadiusRow(double top);
  // A box of the superposition window, read as its leading number.
  static double number(const Super1& super, const char* box);
};

}  // namespace psi
