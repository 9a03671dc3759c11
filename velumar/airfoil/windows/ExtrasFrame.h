// The "Extras" frame of the closed-form NACA windows: the leading-edge radius, the location of
// the maximum thickness, the included trailing-edge angle and the trailing-edge thickness of
// the section just generated, in read-only boxes.
#pragma once

#include "forms/controls.h"
#include "velumar/airfoil/ClosedFormExtras.h"

#include <QGroupBox>
#include <string>

namespace velumar {

struct ExtrasFrame {
  QGroupBox* frame = nullptr;
  forms::TextBox *leRadius = nullptr, *maxThicknessLocation = nullptr, *teAngle = nullptr, *teThickness = nullptr;
  // Writes the four texts of a generation.
  void show(const ClosedFormExtras& extras) const;
};

// The frame (Frame7) with its boxes named prefix + "LERad", "thkmax", "TEAngle" and
// "TEThickness" ("N4LERad", ...), captioned "LE Radius, %c", "Max Thk Loc., %c",
// "TE incl angle, deg" and "TE Thickness, %c", one row each.
ExtrasFrame addExtrasFrame(QWidget* parent, const std::string& prefix, double left, double top, double width,
                           double height);

}  // namespace velumar
