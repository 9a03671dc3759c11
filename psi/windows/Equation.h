// Equation pictures: a formula built from text, fractions, roots, scripts and fences, set in
// a serif font on a white background.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace psi::eq {

struct Node {
  enum Kind { Text, Italic, Row, Fraction, Root, Subscript, Superscript, Parens, Brackets };
  Kind kind = Row;
  QString text;
  std::vector<Node> kids;
};

Node text(const QString& s);    // upright: digits, operators, function names
Node var(const QString& s);     // italic: variables
Node row(std::vector<Node> parts);
Node frac(Node numerator, Node denominator);
Node root(Node radicand);
Node sub(Node base, Node script);
Node sup(Node base, Node script);
Node parens(Node inner);    // ( ) as tall as what they hold
Node brackets(Node inner);  // [ ]

}  // namespace psi::eq

namespace psi {

class EquationPicture : public QWidget {
  Q_OBJECT
 public:
  EquationPicture(const eq::Node& formula, QWidget* parent = nullptr, double pointSize = 14);
  const eq::Node& formula() const { return formula_; }
  // The width and height the formula needs, in pixels.
  QSize formulaSize() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  eq::Node formula_;
  double pointSize_;
};

}  // namespace psi
