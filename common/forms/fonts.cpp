#include "forms/fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace forms {

void loadProgramFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  const char* candidates[] = {"/usr/share/wine/fonts/ms_sans_serif.ttf",
                              "/usr/share/fonts/truetype/wine/ms_sans_serif.ttf"};
  bool haveMsSans = false;
  for (const char* path : candidates) {
    if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
      haveMsSans = true;
      break;
    }
  }
  if (!haveMsSans) QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
  QFont::insertSubstitutions("Courier", {"Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono"});
  QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
}

QFont makeFont(const QString& family, double pointSize, bool bold) {
  // Text in the symbol font is turned into Unicode Greek (symbolFontText), so it is set in a
  // font that has those letters rather than in a font with the symbol encoding.
  QString name = family;
  if (isSymbolFont(family)) name = "DejaVu Serif";
  // MS Sans Serif is a bitmap font of one regular face; bold text and larger sizes are set in
  // the scalable Liberation Sans (Arial's metrics), which is close to its shapes.
  if (family.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 && (bold || pointSize > 8.5))
    name = "Liberation Sans";
  QFont f(name);
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

bool isSymbolFont(const QString& family) { return family.compare("symbol", Qt::CaseInsensitive) == 0; }

QString symbolFontText(const QString& text) {
  // The Latin-to-Greek correspondence of the symbol font encoding.
  static const char16_t lower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                     u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                     u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
  static const char16_t upper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                     u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                     u'Σ', u'Τ', u'ϒ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
      out.append(QChar(lower[u - u'a']));
    else if (u >= u'A' && u <= u'Z')
      out.append(QChar(upper[u - u'A']));
    else
      out.append(c);
  }
  return out;
}

}  // namespace forms
