/*
 * Typesets a formula tree and paints it. The builders make nodes, and Setter walks the tree
 * recursively, returning the extent of each node around its baseline and painting it only when it
 * has a painter. A node whose layout depends on the size of its kids first measures them with a
 * painterless Setter, then draws them at the positions found. EquationPicture uses the same two
 * passes for the whole formula, so measuring and drawing must give equal extents.
 */
#include "psi/windows/Equation.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace psi::eq {

// The builders fix the number of kids: two for fractions and scripts, one for roots and fences.
// Setter indexes kids without checking, so a Node filled in by hand must keep to these counts.
Node text(const QString& s) { return {Node::Text, s, {}}; }
Node var(const QString& s) { return {Node::Italic, s, {}}; }
Node row(std::vector<Node> parts) { return {Node::Row, {}, std::move(parts)}; }
Node frac(Node numerator, Node denominator) { return {Node::Fraction, {}, {std::move(numerator), std::move(denominator)}}; }
Node root(Node radicand) { return {Node::Root, {}, {std::move(radicand)}}; }
Node sub(Node base, Node script) { return {Node::Subscript, {}, {std::move(base), std::move(script)}}; }
Node sup(Node base, Node script) { return {Node::Superscript, {}, {std::move(base), std::move(script)}}; }
Node parens(Node inner) { return {Node::Parens, {}, {std::move(inner)}}; }
Node brackets(Node inner) { return {Node::Brackets, {}, {std::move(inner)}}; }

}  // namespace psi::eq

namespace psi {
namespace {

// Size in pixels: width, and the heights above and below the baseline, both counted as positive.
struct Extent {
  double w = 0, asc = 0, desc = 0;
};

// Lays a formula out from (x, baseline) at a point size; draws it when a painter is given.
class Setter {
 public:
  Setter(const QPaintDevice* device, QPainter* painter) : device_(device), p_(painter) {}

  // The extent depends on the node and the size, not on x, baseline or the painter. That lets a
  // caller measure at (0, 0) and draw elsewhere.
  Extent set(const eq::Node& n, double size, double x, double baseline) {
    switch (n.kind) {
      case eq::Node::Text:
      case eq::Node::Italic: return word(n, size, x, baseline);
      case eq::Node::Row: {
        Extent e;
        for (const eq::Node& k : n.kids) {
          // A row needs no measuring pass: the kids share one baseline, and each starts where the
          // widths before it end.
          const Extent ke = set(k, size, x + e.w, baseline);
          e.w += ke.w;
          e.asc = std::max(e.asc, ke.asc);
          e.desc = std::max(e.desc, ke.desc);
        }
        return e;
      }
      case eq::Node::Fraction: return fraction(n, size, x, baseline);
      case eq::Node::Root: return radical(n, size, x, baseline);
      case eq::Node::Subscript:
      case eq::Node::Superscript: return script(n, size, x, baseline);
      case eq::Node::Parens:
      case eq::Node::Brackets: return fence(n, size, x, baseline);
    }
    return {};
  }

 private:
  const QPaintDevice* device_;
  QPainter* p_;

  static QFont font(double size, bool italic) {
    QFont f;
    f.setFamilies({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
    f.setPointSizeF(size);
    f.setItalic(italic);
    return f;
  }
  // A point is 1/72 inch, so 14 points at 96 dpi give 14 * 96 / 72 = 18.7 pixels. The gaps and
  // strokes below are fractions of this, so they scale with the nested sizes.
  double em(double size) const { return size * (device_ ? device_->logicalDpiY() : 96) / 72.0; }
  // Height of the fraction bar above the baseline, half the x-height, which puts it level with the
  // middle of small letters.
  double axis(double size) const { return QFontMetricsF(font(size, false), device_).xHeight() * 0.5; }
  // Stroke width, at least one pixel so that thin lines stay visible in small scripts.
  double pen(double size) const { return std::max(1.0, em(size) / 16); }

  Extent word(const eq::Node& n, double size, double x, double baseline) {
    const QFont f = font(size, n.kind == eq::Node::Italic);
    const QFontMetricsF fm(f, device_);
    const QRectF tight = fm.tightBoundingRect(n.text);
    Extent e;
    // The advance counts leading and trailing spaces, which the tight rectangle does not; the gaps
    // around operators rest on this. Italics get a little extra for their slant.
    e.w = fm.horizontalAdvance(n.text) + (n.kind == eq::Node::Italic ? em(size) * 0.06 : 0);
    // The rectangle's top is negative above the baseline, hence the sign change. The x-height is a
    // floor, so a low glyph such as a minus sign still takes the height of a small letter.
    e.asc = std::max(-tight.top(), fm.xHeight());
    e.desc = std::max(tight.bottom(), 0.0);
    if (p_) {
      p_->setFont(f);
      p_->drawText(QPointF(x, baseline), n.text);
    }
    return e;
  }

  // Centres both parts on the wider one, at 0.9 of the size, so nested fractions shrink step by
  // step.
  Extent fraction(const eq::Node& n, double size, double x, double baseline) {
    const double s = size * 0.9;
    Setter measure(device_, nullptr);
    const Extent num = measure.set(n.kids[0], s, 0, 0), den = measure.set(n.kids[1], s, 0, 0);
    const double gap = em(size) * 0.12, pad = em(size) * 0.12, a = axis(size);
    Extent e;
    e.w = std::max(num.w, den.w) + 2 * pad;
    // Both heights are counted from the baseline while the parts are stacked from the bar, so the
    // bar's height a is added above and subtracted below.
    e.asc = a + gap + num.desc + num.asc;
    e.desc = gap + den.asc + den.desc - a;
    if (p_) {
      const double bar = baseline - a;
      set(n.kids[0], s, x + (e.w - num.w) / 2, bar - gap - num.desc);
      set(n.kids[1], s, x + (e.w - den.w) / 2, bar + gap + den.asc);
      p_->fillRect(QRectF(x + pad * 0.5, bar - pen(size) / 2, e.w - pad, pen(size)), Qt::black);
    }
    return e;
  }

  // Reserves 0.55 em on the left for the sign and grows with the radicand, which keeps its size
  // and baseline.
  Extent radical(const eq::Node& n, double size, double x, double baseline) {
    Setter measure(device_, nullptr);
    const Extent in = measure.set(n.kids[0], size, 0, 0);
    const double sign = em(size) * 0.55, gap = em(size) * 0.12, lw = pen(size);
    Extent e;
    e.w = sign + in.w + em(size) * 0.1;
    e.asc = in.asc + gap + lw;
    e.desc = in.desc + em(size) * 0.05;
    if (p_) {
      set(n.kids[0], size, x + sign, baseline);
      // Half the stroke lies on either side of the path, so the bar is lowered by lw / 2 to stay
      // within e.asc.
      const double top = baseline - e.asc + lw / 2, bottom = baseline + e.desc;
      QPainterPath path;
      path.moveTo(x + sign * 0.05, baseline - (in.asc + in.desc) * 0.35);
      path.lineTo(x + sign * 0.25, baseline - (in.asc + in.desc) * 0.45);
      path.lineTo(x + sign * 0.5, bottom);
      path.lineTo(x + sign * 0.92, top);
      path.lineTo(x + e.w, top);
      // The saved state brings back the caller's pen and brush for whatever is drawn next.
      p_->save();
      p_->setPen(QPen(Qt::black, lw));
      p_->setBrush(Qt::NoBrush);
      p_->drawPath(path);
      p_->restore();
    }
    return e;
  }

  Extent script(const eq::Node& n, double size, double x, double baseline) {
    const double s = size * 0.65;
    Setter measure(device_, nullptr);
    const Extent base = measure.set(n.kids[0], size, 0, 0);
    const Extent sc = measure.set(n.kids[1], s, 0, 0);
    const bool below = n.kind == eq::Node::Subscript;
    // A subscript drops by a fixed amount. A superscript rises by at least 0.36 em and follows a
    // tall base: at em 18.7, with base.asc 40 and sc.asc 8, it rises max(6.7, 40 - 4.4) = 35.6
    // pixels, near the top of the base.
    const double shift = below ? em(size) * 0.22 : std::max(em(size) * 0.36, base.asc - sc.asc * 0.55);
    Extent e;
    e.w = base.w + sc.w + em(size) * 0.1;
    if (below) {
      e.asc = std::max(base.asc, sc.asc - shift);
      e.desc = std::max(base.desc, sc.desc + shift);
    } else {
      e.asc = std::max(base.asc, sc.asc + shift);
      e.desc = std::max(base.desc, sc.desc - shift);
    }
    if (p_) {
      set(n.kids[0], size, x, baseline);
      set(n.kids[1], s, x + base.w + em(size) * 0.02, below ? baseline + shift : baseline - shift);
    }
    return e;
  }

  Extent fence(const eq::Node& n, double size, double x, double baseline) {
    Setter measure(device_, nullptr);
    const Extent in = measure.set(n.kids[0], size, 0, 0);
    const double over = em(size) * 0.08, lw = pen(size);
    const double fw = em(size) * (n.kind == eq::Node::Parens ? 0.32 : 0.28);
    Extent e;
    // The minimum heights keep the fences at letter size around low contents.
    e.asc = std::max(in.asc, em(size) * 0.55) + over;
    e.desc = std::max(in.desc, em(size) * 0.15) + over;
    e.w = in.w + 2 * fw;
    if (p_) {
      set(n.kids[0], size, x + fw, baseline);
      const double top = baseline - e.asc, bottom = baseline + e.desc, mid = (top + bottom) / 2;
      p_->save();
      p_->setPen(QPen(Qt::black, lw));
      p_->setBrush(Qt::NoBrush);
      for (int side = 0; side < 2; ++side) {
        // Left fence at x, right fence mirrored at x + e.w.
        const double edge = side == 0 ? x + fw * 0.75 : x + e.w - fw * 0.75;
        // This is the control point of the parenthesis, and the curve reaches only halfway to it;
        // a bracket's upright stands right on it.
        const double bulge = side == 0 ? x + fw * 0.15 : x + e.w - fw * 0.15;
        if (n.kind == eq::Node::Parens) {
          QPainterPath path;
          path.moveTo(edge, top);
          path.quadTo(bulge, mid, edge, bottom);
          p_->drawPath(path);
        } else {
          p_->drawLine(QPointF(edge, top), QPointF(bulge, top));
          p_->drawLine(QPointF(bulge, top), QPointF(bulge, bottom));
          p_->drawLine(QPointF(bulge, bottom), QPointF(edge, bottom));
        }
      }
      p_->restore();
    }
    return e;
  }
};

}  // namespace

EquationPicture::EquationPicture(const eq::Node& formula, QWidget* parent, double pointSize)
    : QWidget(parent), formula_(formula), pointSize_(pointSize) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

// Rounded up so that the formula is not cut by a fraction of a pixel. The left margin of 4 pixels
// used in painting is not included.
QSize EquationPicture::formulaSize() const {
  Setter measure(this, nullptr);
  const Extent e = measure.set(formula_, pointSize_, 0, 0);
  return QSize(static_cast<int>(std::ceil(e.w)), static_cast<int>(std::ceil(e.asc + e.desc)));
}

void EquationPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(Qt::black);
  // The baseline depends on the total height, so the formula is measured before it is drawn. With
  // height 56, asc 20 and desc 16 the baseline is at 10 + 20 = 30. A formula taller than the
  // widget overruns equally above and below.
  Setter measure(this, nullptr);
  const Extent e = measure.set(formula_, pointSize_, 0, 0);
  // Left-aligned with a small margin, centred vertically.
  const double baseline = (height() - (e.asc + e.desc)) / 2 + e.asc;
  Setter draw(this, &p);
  draw.set(formula_, pointSize_, 4, baseline);
}

}  // namespace psi
