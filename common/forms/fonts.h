// Fonts by the names the windows use ("Arial", "MS Sans Serif", "Courier", "Symbol").
#pragma once

#include <QFont>
#include <QString>
#include <string>

namespace forms {

// Registers the fonts the suite asks for by name where the system has them under another
// file (the MS Sans Serif outline font of the Wine font package) and sets the usual
// substitutions (Arial, Courier, Symbol). Call once after the application object exists.
void loadProgramFonts();

// A font by name, size in points and boldness.
QFont makeFont(const QString& family, double pointSize, bool bold = false);

// Whether a font name is the symbol font, in which letters show as Greek letters.
bool isSymbolFont(const QString& family);

// Text set in the symbol font, as Unicode: the Latin letters take the Greek letters of the
// symbol encoding (a alpha, b beta, c chi, d delta, ... r rho ...); other characters stay.
QString symbolFontText(const QString& text);

}  // namespace forms
