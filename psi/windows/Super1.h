// The superposition window: four demonstrations of superposed elementary potential flows in a
// uniform stream, each in one row with its input boxes and a "go" button, and the black
// picture below them in which the chosen demonstration's streamlines are drawn.
#pragma once

#include "forms/PictureBox.h"
#include "forms/controls.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

namespace psi {

class Super1 : public QWidget {
  Q_OBJECT
 public:
  explicit Super1(QWidget* parent = nullptr);

  // The go buttons: demonstration 1 to 4.
  void runDemo(int demo);
  // Closes the four result windows; an open one disappears.
  void CloseResults();
  // Greys the labels and input boxes of the four rows.
  void DimDemos();

  // The text of one of the input boxes, by its name.
  std::string boxText(const char* name) const;
  forms::PictureBox* picture() const { return fig_; }
  // The open result window of a demonstration (1 to 4), if any.
  QWidget* resultWindow(int demo) const;

  static constexpr double kPictureWidth = 10485, kPictureHeight = 6360;

 private:
  struct Row {
    std::vector<QLabel*> labels;
    std::vector<forms::TextBox*> boxes;
    QPushButton* go = nullptr;
  };
  std::array<Row, 4> rows_;
  forms::PictureBox* fig_ = nullptr;
  std::array<QPointer<QWidget>, 4> results_;
  QColor boxBackground_;

  QLabel* rowLabel(Row& row, const char* name, const QString& caption, double left, double top, double width,
                   bool centred);
  forms::TextBox* rowBox(Row& row, const char* name, const QString& text, double left, double top);
  void setRowColours(const Row& row, const QColor& labels, const QColor& boxes);
  // The numbers of a demonstration's boxes, each its whole text; a message names the first box
  // that holds none.
  bool readBoxes(int demo, std::vector<double>& values);
};

}  // namespace psi
