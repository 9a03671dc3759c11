#include "pelorin/dos/DosFormat.h"

#include "numtext/numtext.h"

namespace pelorin {

namespace {

std::string numberField(double value, int integerDigits, bool point, int decimals) {
  std::string mask = "0";
  if (point) mask += "." + std::string(std::size_t(decimals), '0');
  std::string text = numtext::formatMask(value, mask);
  const std::size_t width = std::size_t(integerDigits + (point ? 1 + decimals : 0));
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string asText(const FormatItem& item) {
  if (const auto* text = std::get_if<std::string>(&item)) return *text;
  return numtext::generalForm(std::get<double>(item));
}

}  // namespace

std::string formatUsing(std::string_view format, std::span<const FormatItem> items) {
  std::string out;
  auto next = items.begin();
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '&') {
      if (next == items.end()) break;
      out += asText(*next++);
      ++i;
    } else if (c == '#') {
      if (next == items.end()) break;
      int integerDigits = 0, decimals = 0;
      bool point = false;
      while (i < format.size() && format[i] == '#') ++integerDigits, ++i;
      if (i < format.size() && format[i] == '.') {
        point = true;
        ++i;
        while (i < format.size() && format[i] == '#') ++decimals, ++i;
      }
      const FormatItem& item = *next++;
      if (const double* v = std::get_if<double>(&item)) {
        out += numberField(*v, integerDigits, point, decimals);
      } else {
        out += std::get<std::string>(item);
      }
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace pelorin
