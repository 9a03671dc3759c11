#include "numtext/numtext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace numtext {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Scans a number starting at `pos`: sign, mantissa (at least one digit), optional complete
// exponent. Returns the end of the number, or npos when no mantissa digit was found. The
// exponent letter may be e, E, d or D; `normalized` receives the text with a plain 'e'.
std::size_t scanNumber(std::string_view s, std::size_t pos, std::string& normalized) {
  normalized.clear();
  std::size_t i = pos;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') normalized.push_back('-');
    ++i;
  }
  int mantissaDigits = 0;
  while (i < s.size() && isDigit(s[i])) {
    normalized.push_back(s[i]);
    ++i;
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == '.') {
    normalized.push_back('.');
    ++i;
    while (i < s.size() && isDigit(s[i])) {
      normalized.push_back(s[i]);
      ++i;
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return std::string_view::npos;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      exponent.push_back(s[j]);
      ++j;
    }
    std::size_t digitsStart = j;
    while (j < s.size() && isDigit(s[j])) {
      exponent.push_back(s[j]);
      ++j;
    }
    if (j > digitsStart) {
      normalized += exponent;
      i = j;
    }
  }
  return i;
}

// Converts a scanned number. Overflow gives +/- infinity, underflow 0.
double convert(const std::string& normalized, bool& overflow) {
  overflow = false;
  // from_chars does not take a leading '+' and wants a digit before a leading '.'.
  std::string text;
  std::size_t k = 0;
  bool negative = false;
  if (!normalized.empty() && normalized[0] == '-') {
    negative = true;
    k = 1;
  }
  if (k < normalized.size() && normalized[k] == '.') text = "0";
  text.append(normalized, k, std::string::npos);
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow by the exponent's sign.
    auto e = text.find('e');
    bool negativeExponent = e != std::string::npos && e + 1 < text.size() && text[e + 1] == '-';
    if (negativeExponent) {
      value = 0.0;
    } else {
      overflow = true;
      value = std::numeric_limits<double>::infinity();
    }
  }
  return negative ? -value : value;
}

// A non-negative finite value as decimal digits: value = 0.D1D2...Dk x 10^exp10 with
// k <= 15 significant digits (trailing zeros removed); zero has no digits and exp10 0.
struct Decimal {
  std::string digits;
  int exp10 = 0;
};

Decimal toDecimal(double a) {
  Decimal d;
  if (a == 0.0) return d;
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
  std::string_view s(buf, static_cast<std::size_t>(ptr - buf));
  // s = "d.dddddddddddddde[+-]XX"
  auto e = s.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (isDigit(s[i])) d.digits.push_back(s[i]);
  int exponent = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
  d.exp10 = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exp10 = 0;
  return d;
}

// Rounds to `kept` leading digits, half away from zero. The result may gain a digit
// (999.5 -> 1000), which raises exp10. kept <= 0 keeps nothing unless rounding carries.
Decimal roundTo(const Decimal& d, int kept) {
  if (d.digits.empty()) return d;
  if (kept >= static_cast<int>(d.digits.size())) return d;
  Decimal r;
  r.exp10 = d.exp10;
  if (kept < 0) return Decimal{};
  bool roundUp = d.digits[static_cast<std::size_t>(kept)] >= '5';
  r.digits = d.digits.substr(0, static_cast<std::size_t>(kept));
  if (roundUp) {
    int i = kept - 1;
    while (i >= 0 && r.digits[static_cast<std::size_t>(i)] == '9') {
      r.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      r.digits[static_cast<std::size_t>(i)]++;
    } else {
      r.digits.insert(r.digits.begin(), '1');
      r.exp10 += 1;
    }
  }
  while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
  if (r.digits.empty()) r.exp10 = 0;
  return r;
}

// Digit at decimal position p of a Decimal, where position 1 is the first digit left of the
// point, 0 the first right of it, -1 the second right of it and so on.
char digitAt(const Decimal& d, int p) {
  int index = d.exp10 - p;  // index into digits
  if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

struct MaskParts {
  std::string prefix, suffix;
  std::string intPlaces, decPlaces, expPlaces;
  bool hasPoint = false;
  bool hasExponent = false;
  char expLetter = 'e';
  char expSign = '+';
};

bool isPlace(char c) { return c == '0' || c == '#'; }

MaskParts parseMask(std::string_view mask) {
  MaskParts m;
  std::size_t i = 0;
  // Prefix: everything before the first placeholder or decimal point.
  while (i < mask.size() && !isPlace(mask[i]) && mask[i] != '.') m.prefix.push_back(mask[i++]);
  while (i < mask.size() && isPlace(mask[i])) m.intPlaces.push_back(mask[i++]);
  if (i < mask.size() && mask[i] == '.') {
    m.hasPoint = true;
    ++i;
    while (i < mask.size() && isPlace(mask[i])) m.decPlaces.push_back(mask[i++]);
  }
  if (i + 2 <= mask.size() && (mask[i] == 'e' || mask[i] == 'E') &&
      (mask[i + 1] == '+' || mask[i + 1] == '-') && i + 2 < mask.size() && isPlace(mask[i + 2])) {
    m.hasExponent = true;
    m.expLetter = mask[i];
    m.expSign = mask[i + 1];
    i += 2;
    while (i < mask.size() && isPlace(mask[i])) m.expPlaces.push_back(mask[i++]);
  }
  m.suffix.assign(mask.substr(i));
  return m;
}

// Smallest digit count fixed by the leftmost '0' of an integer-part placeholder string.
int minIntegerDigits(const std::string& places) {
  auto p = places.find('0');
  return p == std::string::npos ? 0 : static_cast<int>(places.size() - p);
}

// Smallest decimal count fixed by the rightmost '0' of a decimal placeholder string.
int minDecimals(const std::string& places) {
  auto p = places.rfind('0');
  return p == std::string::npos ? 0 : static_cast<int>(p + 1);
}

std::string integerDigits(const Decimal& d, int minDigits) {
  std::string s;
  for (int p = d.exp10; p >= 1; --p) s.push_back(digitAt(d, p));
  while (static_cast<int>(s.size()) < minDigits) s.insert(s.begin(), '0');
  return s;
}

std::string decimalDigits(const Decimal& d, int maxDecimals, int minDecimalCount) {
  std::string s;
  for (int k = 0; k < maxDecimals; ++k) s.push_back(digitAt(d, -k));
  while (static_cast<int>(s.size()) > minDecimalCount && s.back() == '0') s.pop_back();
  return s;
}

}  // namespace

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  std::string normalized;
  std::size_t end = scanNumber(text, i, normalized);
  if (end == std::string_view::npos) return 0.0;
  bool overflow = false;
  return convert(normalized, overflow);
}

std::optional<double> wholeNumber(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && isBlank(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && isBlank(text[last - 1])) --last;
  std::string_view core = text.substr(first, last - first);
  if (core.empty()) return std::nullopt;
  std::string normalized;
  std::size_t end = scanNumber(core, 0, normalized);
  if (end != core.size()) return std::nullopt;
  // Only the plain exponent letters count in a whole-text number.
  for (char c : core)
    if (c == 'd' || c == 'D') return std::nullopt;
  bool overflow = false;
  double v = convert(normalized, overflow);
  if (overflow || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string generalForm(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  if (value == 0.0) return "0";
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  return std::string(buf, ptr);
}

std::string printForm(double value) {
  std::string g = generalForm(value);
  if (!std::isfinite(value)) return value < 0 ? g : " " + g;
  bool negative = !g.empty() && g[0] == '-';
  std::string body = negative ? g.substr(1) : g;
  if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
  return (negative ? "-" : " ") + body;
}

std::string printField(double value) { return printForm(value) + " "; }

std::string formatMask(double value, std::string_view mask) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  MaskParts m = parseMask(mask);
  bool negative = value < 0;
  Decimal d = toDecimal(std::fabs(value));
  int maxDec = static_cast<int>(m.decPlaces.size());
  int minDec = minDecimals(m.decPlaces);
  std::string body;
  bool nonZero = false;

  if (m.hasExponent) {
    int intCount = std::max<int>(1, static_cast<int>(m.intPlaces.size()));
    int exponent = 0;
    Decimal mant;
    if (!d.digits.empty()) {
      exponent = d.exp10 - intCount;
      mant = roundTo(d, intCount + maxDec);
      if (mant.exp10 != d.exp10) exponent += mant.exp10 - d.exp10;  // renormalise 9.9996 -> 1.000
      mant.exp10 = intCount;
    }
    nonZero = !mant.digits.empty();
    std::string ints = integerDigits(mant, minIntegerDigits(m.intPlaces));
    // An integer part of only '#' shows no zero, but a non-zero mantissa always has its digit.
    if (!nonZero) ints = std::string(static_cast<std::size_t>(minIntegerDigits(m.intPlaces)), '0');
    body = ints;
    if (m.hasPoint) body += "." + decimalDigits(mant, maxDec, minDec);
    std::string expDigits = std::to_string(std::abs(exponent));
    int minExp = std::max(1, minIntegerDigits(m.expPlaces));
    while (static_cast<int>(expDigits.size()) < minExp) expDigits.insert(expDigits.begin(), '0');
    body.push_back(m.expLetter);
    if (exponent < 0)
      body.push_back('-');
    else if (m.expSign == '+')
      body.push_back('+');
    body += expDigits;
  } else {
    Decimal r = roundTo(d, d.exp10 + maxDec);
    nonZero = !r.digits.empty();
    body = integerDigits(r, minIntegerDigits(m.intPlaces));
    if (m.hasPoint) body += "." + decimalDigits(r, maxDec, minDec);
  }
  return m.prefix + ((negative && nonZero) ? "-" : "") + body + m.suffix;
}

std::optional<std::int16_t> roundToInt16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double f = std::floor(value);
  double diff = value - f;
  double r;
  if (diff > 0.5)
    r = f + 1.0;
  else if (diff < 0.5)
    r = f;
  else
    r = (std::fmod(f, 2.0) == 0.0) ? f : f + 1.0;
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

}  // namespace numtext
