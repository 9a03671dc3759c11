#include "forms/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace forms {
namespace {
// The bar's drawn steps over its whole range.
constexpr int kSteps = 10000;
}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
  QProgressBar::setRange(0, kSteps);
  QProgressBar::setValue(0);
  setTextVisible(false);
}

void ProgressBar::setLimits(double minimum, double maximum) {
  if (!std::isfinite(minimum) || !std::isfinite(maximum) || !(maximum > minimum)) return;
  min_ = minimum;
  max_ = maximum;
  value_ = std::clamp(value_, min_, max_);
  showStep(value_);
}

void ProgressBar::setValue(double value) {
  if (std::isnan(value)) return;
  value_ = std::clamp(value, min_, max_);
  showStep(value_);
  if (isVisible()) repaint();
  emit valueSet(value_);
}

void ProgressBar::showStep(double value) {
  QProgressBar::setValue(static_cast<int>(std::lround((value - min_) / (max_ - min_) * kSteps)));
}

}  // namespace forms
