/*
 * Supplies the frame and the building blocks from which the result windows assemble themselves in
 * their constructors. Positions are in twips and the pieces become children of the window. The
 * window has no parent and deletes itself on closing, so it must be created with new, and holders
 * need a pointer that notices the deletion.
 */
#include "psi/windows/ResultWindow.h"

#include "forms/fonts.h"
#include "forms/twips.h"
#include "forms/vbcolor.h"
#include "numtext/numtext.h"
#include "psi/windows/Super1.h"

namespace psi {
namespace {

constexpr double kLeft = 2055, kOuterWidth = 10575;

QFont valueFont() { return forms::makeFont("Arial", 12); }

}  // namespace

ResultWindow::ResultWindow(const char* name, const QString& caption, double topTwips, double clientHeightTwips)
    : QWidget(nullptr) {
  setObjectName(name);
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  forms::setBackColor(this, forms::kWhite);
  // Taking off 90 twips leaves a client width of 10485, the same as the superposition window's.
  setFixedSize(forms::twipsToPx(kOuterWidth - 90), forms::twipsToPx(clientHeightTwips));
  move(forms::twipsToPx(kLeft), forms::twipsToPx(topTwips));
}

QLabel* ResultWindow::label(const char* name, const QString& caption, forms::Twips at) {
  QLabel* l = forms::addLabel(this, name, caption, at);
  l->setFont(valueFont());
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return l;
}

forms::TextBox* ResultWindow::valueBox(const char* name, const QString& text, forms::Twips at) {
  forms::TextBox* b = forms::addTextBox(this, name, text, at);
  b->setFont(valueFont());
  b->setFrame(false);
  b->setCentred(true);
  b->setBackColor(forms::kWhite);
  return b;
}

EquationPicture* ResultWindow::picture(const char* name, const eq::Node& formula, forms::Twips at) {
  auto* p = new EquationPicture(formula, this);
  p->setObjectName(name);
  forms::place(p, at.left, at.top, at.width, at.height);
  return p;
}

QPushButton* ResultWindow::closeButton(const char* name, forms::Twips at) {
  QPushButton* b = forms::addButton(this, name, "close", at);
  b->setFont(forms::makeFont("MS Sans Serif", 8.25, true));
  QPalette pal = b->palette();
  pal.setColor(QPalette::Button, Qt::white);
  b->setPalette(pal);
  connect(b, &QPushButton::clicked, this, [this] {
    hide();
    close();
  });
  return b;
}

// The texts start 240 twips below the picture's top, so that their middle, 240 + 180 = 420, meets
// the middle of the 840-twip picture. The returned box is empty; the caller fills it.
forms::TextBox* ResultWindow::cylinderRadiusRow(double top) {
  using namespace eq;
  label("Label2", "Cylinder Radius:", {120, top + 240, 3000, 360});
  picture("Picture2", row({var("R"), op("="), root(frac(var("\u03ba"), row({twoPi(), vInf()})))}),
          {3120, top, 2700, 840});
  label("Label3", "R =", {6000, top + 240, 600, 360});
  return valueBox("Radius", "", {6600, top + 240, 1200, 360});
}

// boxText gives an empty string for an unknown name, so a misspelt name is not reported here.
double ResultWindow::number(const Super1& super, const char* box) {
  return numtext::leadingNumber(super.boxText(box));
}

}  // namespace psi
