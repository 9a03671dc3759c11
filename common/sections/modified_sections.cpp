#include "sections/modified_sections.h"

#include "sections/modified_thickness.h"
#include "sections/naca4.h"
#include "sections/naca5.h"
#include "sections/naca6.h"

#include <cmath>
#include <optional>

namespace sections {
namespace {

bool within(double v, double lowest, double highest) { return std::isfinite(v) && v >= lowest && v <= highest; }

ThicknessFunction thicknessOf(const ModifiedThickness& form) {
  return [form](double x) { return form.halfThickness(x); };
}

std::optional<Naca5MeanLine> naca5LineOf(const ModifiedNaca5Request& r) {
  const double p = r.positionDigit / 20, cl = 0.15 * r.liftDigit;
  return r.reflexDigit == 0 ? naca5StandardMeanLine(p, cl) : naca5ReflexedMeanLine(p, cl);
}

}  // namespace

std::string modifiedNaca4Unsupported(const ModifiedNaca4Request& r) {
  if (!within(r.camberDigit, 0, 9)) return "the maximum camber must be 0 to 9 per cent of the chord";
  if (!within(r.positionDigit, 0, 9)) return "the position of maximum camber must be 0 to 9 tenths of the chord";
  return modifiedThicknessUnsupported(r.thicknessPercent / 100, r.index, r.locationTenths / 10);
}

SectionPoints modifiedNaca4Section(const ModifiedNaca4Request& r, int n) {
  if (!modifiedNaca4Unsupported(r).empty() || n < 2 || n > 401) return {};
  const double m = r.camberDigit / 100, p = r.positionDigit / 10;
  const ModifiedThickness form(r.thicknessPercent / 100, r.index, r.locationTenths / 10);
  return sectionOnCosineStations(
      n, [m, p](double x) { return naca4MeanLine(m, p, x); }, thicknessOf(form));
}

std::string modifiedNaca5Unsupported(const ModifiedNaca5Request& r) {
  if (!within(r.liftDigit, 0, 9)) return "the first digit (design lift coefficient 0.15 x digit) must be 0 to 9";
  if (!within(r.positionDigit, 1, 8)) return "the second digit (position of maximum camber) must be 1 to 8";
  if (r.reflexDigit != 0 && r.reflexDigit != 1) return "the third digit must be 0 (standard) or 1 (reflexed camber)";
  const std::string thickness = modifiedThicknessUnsupported(r.thicknessPercent / 100, r.index, r.locationTenths / 10);
  if (!thickness.empty()) return thickness;
  if (!naca5LineOf(r)) return "no 5-digit mean line has its maximum camber at this position";
  return {};
}

SectionPoints modifiedNaca5Section(const ModifiedNaca5Request& r, int n) {
  if (!modifiedNaca5Unsupported(r).empty() || n < 2 || n > 401) return {};
  const Naca5MeanLine line = *naca5LineOf(r);
  const ModifiedThickness form(r.thicknessPercent / 100, r.index, r.locationTenths / 10);
  return sectionOnCosineStations(
      n, [line](double x) { return naca5MeanLine(line, x); }, thicknessOf(form));
}

std::string naca16Unsupported(const Naca16Request& r) {
  if (!within(r.designLiftTenths, 0, 9)) return "the design lift coefficient must be 0 to 9 tenths";
  return modifiedThicknessUnsupported(r.thicknessPercent / 100, kNaca16Index, kNaca16MaxThicknessStation);
}

SectionPoints naca16Section(const Naca16Request& r, int n) {
  if (!naca16Unsupported(r).empty() || n < 2 || n > 401) return {};
  const double cli = r.designLiftTenths / 10;
  const ModifiedThickness form(r.thicknessPercent / 100, kNaca16Index, kNaca16MaxThicknessStation);
  // The slope of the a = 1.0 line is logarithmically infinite at both ends.
  return sectionOnCosineStations(
      n, [cli](double x) { return naca6MeanLine(x, 1.0, cli); }, thicknessOf(form), {0.005, 0.995});
}

}  // namespace sections
