// A picture box drawn in twips from its top-left corner, y growing downwards.
//
// The drawing is kept in a backing image, so it survives being covered. Its nominal size is
// set in twips (the pictures' sizes are given that way, not always whole pixels); the widget
// takes the nearest whole number of pixels and twips map onto them by the exact ratio, so a
// plot that maps its world onto 0..scaleWidth() fills the picture exactly.
//
// Drawing calls follow the classic picture box: single points set the current position;
// lines run between two points or from the current position; boxes are outlined (their
// inside filled with the fill colour when the fill style is solid) or filled with the line
// colour; circles are outlined in the line colour and filled with the fill colour when the
// fill style is solid; text is placed by its top-left corner at the current position, after
// which the current position moves to the start of the next line. Calls without a colour use
// the foreground colour. Coordinates that are not finite are dropped, and lines far outside
// the picture are clipped before they reach the painter.
//
// Tests read what was drawn through calls() (every drawing call since the last cls, in
// twips) and through the pixels of image().
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forms {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  struct Call {
    enum Op { Point, Line, Box, Circle, Text };
    Op op;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips; a circle's radius is in x2
    std::uint32_t color = 0;                // line, point or text colour (&H00BBGGRR)
    bool filled = false;                    // Box: filled with its colour; Circle: with the fill colour
    std::string text;                       // Text: what was printed (UTF-8)
  };

  explicit PictureBox(QWidget* parent = nullptr);

  // Nominal size in twips; the widget is resized to the nearest whole pixels.
  void setSizeTwips(double width, double height);
  // Places the picture (left, top in twips within its parent) and sets its size.
  void placeTwips(double left, double top, double width, double height);
  double scaleWidth() const { return widthTw_; }
  double scaleHeight() const { return heightTw_; }

  void setBackColor(std::uint32_t bgr);
  void setForeColor(std::uint32_t bgr);
  void setFillColor(std::uint32_t bgr);
  void setFillSolid(bool solid);
  std::uint32_t backColor() const { return back_; }
  std::uint32_t foreColor() const { return fore_; }
  std::uint32_t fillColor() const { return fill_; }
  bool fillSolid() const { return fillSolid_; }

  // The font of printed text: name, size in points, boldness. "Symbol" shows letters as
  // Greek letters.
  void setFontName(const QString& name);
  void setFontSize(double points);
  void setFontBold(bool bold);
  QString fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }
  bool fontBold() const { return fontBold_; }

  // Clears the picture to its background colour and puts the current position at (0, 0).
  void cls();
  void pset(double x, double y, std::optional<std::uint32_t> color = std::nullopt);
  void line(double x1, double y1, double x2, double y2, std::optional<std::uint32_t> color = std::nullopt);
  void lineTo(double x, double y, std::optional<std::uint32_t> color = std::nullopt);
  void box(double x1, double y1, double x2, double y2, std::optional<std::uint32_t> color = std::nullopt,
           bool filled = false);
  void circle(double x, double y, double radius, std::optional<std::uint32_t> color = std::nullopt);
  void print(const QString& text);
  void print(const std::string& text) { print(QString::fromStdString(text)); }
  void print(const char* text) { print(QString::fromUtf8(text)); }

  double currentX() const { return curX_; }
  double currentY() const { return curY_; }
  void setCurrent(double x, double y) {
    curX_ = x;
    curY_ = y;
  }
  double textWidth(const QString& text) const;   // twips, in the current font
  double textHeight(const QString& text) const;  // twips, one line of the current font

  const std::vector<Call>& calls() const { return calls_; }
  const QImage& image() const { return image_; }
  // The colour (&H00BBGGRR) of the pixel that holds a point given in twips; 0xFFFFFFFF
  // outside the picture.
  std::uint32_t pixelAt(double x, double y) const;
  // Pixel coordinates of a point given in twips.
  QPoint toPixel(double x, double y) const;

 signals:
  // Mouse movement over the picture, in twips.
  void mouseMoved(double x, double y, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void mousePressed(double x, double y, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  double widthTw_ = 0, heightTw_ = 0;
  std::uint32_t back_ = 0x00FFFFFF, fore_ = 0x00000000, fill_ = 0x00000000;
  bool fillSolid_ = false;
  QString fontName_ = "MS Sans Serif";
  double fontSize_ = 8.25;
  bool fontBold_ = false;
  double curX_ = 0, curY_ = 0;
  QImage image_;
  std::vector<Call> calls_;

  double sx(double x) const;  // twips to (fractional) pixels
  double sy(double y) const;
  double tx(double px) const;  // pixels to twips
  double ty(double py) const;
  QFont currentFont() const;
  void ensureImage();
  void record(Call c);
  bool clipToView(double& x1, double& y1, double& x2, double& y2) const;
};

}  // namespace forms
