// The seven read-only boxes of the frame "Airfoil Characteristics" in the windows whose points
// come from outside (the korvane sections, the coordinate file), and how they show the
// results of ComputeAirfoilCharacteristics.
#pragma once

#include "forms/build.h"
#include "forms/controls.h"
#include "velumar/airfoil/AirfoilCharacteristics.h"

namespace velumar {

// The two masks in which the windows differ; every other value is shown with "#0.0###".
struct CharacteristicsMasks {
  const char* camberLocation;
  const char* teAngle;
};
// The modified 4- and 5-digit, 16-series and 6/6A-series windows.
inline constexpr CharacteristicsMasks kGeneratedSectionMasks{"#0.0##", "##0.0##"};
// The coordinate file window.
inline constexpr CharacteristicsMasks kCoordinateFileMasks{"#0.0###", "##0.0###"};

struct CharacteristicsBoxes {
  forms::TextBox *airfthk = nullptr, *airfthkloc = nullptr, *airfcmb = nullptr, *airfcmbloc = nullptr;
  forms::TextBox *LE_Radius = nullptr, *TEAngle = nullptr, *TEThickness = nullptr;

  // Writes the results; the trailing-edge thickness with "#0.0####" applied to the numeric
  // value of its text. An absent value leaves its box empty.
  void show(const AirfoilCharacteristics& c, const CharacteristicsMasks& masks) const;
};

// A read-only box on pale grey, for a result.
forms::TextBox* addOutputBox(QWidget* parent, const char* name, forms::Twips at);

}  // namespace velumar
