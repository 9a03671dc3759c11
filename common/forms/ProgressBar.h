// A progress bar whose value is a real number within its minimum and maximum (0 to 100 unless
// set), as the classic common control takes it: a value of 100/17 is kept exactly and shown
// to the nearest of the bar's fine steps. It shows no text. A value below the minimum or above
// the maximum is taken as the nearest limit; a value that is not a number is ignored.
//
// Long work runs without returning to the event loop, so the bar is repainted at once when its
// value is set, and a window that shows it during such work repaints it explicitly.
#pragma once

#include <QProgressBar>

namespace forms {

class ProgressBar : public QProgressBar {
  Q_OBJECT
 public:
  explicit ProgressBar(QWidget* parent = nullptr);

  void setLimits(double minimum, double maximum);
  double minimum() const { return min_; }
  double maximum() const { return max_; }

  // Sets the value (kept within the limits), repaints the bar when it is visible, and emits
  // valueSet() with the value kept, also when it equals the previous one.
  void setValue(double value);
  double value() const { return value_; }

 signals:
  void valueSet(double value);

 private:
  double min_ = 0, max_ = 100, value_ = 0;
  void showStep(double value);
};

}  // namespace forms
