// Formatted output of the DOS programs, the same for the screen and for text files.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pelorin {

// One item of a formatted print: a number or a text.
using FormatItem = std::variant<double, std::string>;

// Fills the items into the format, in order:
//   - a run of "#" with an optional "." and more "#" is a number field: the number is rounded
//     to the decimals shown and right-aligned in the field's width, a 0 stays before the
//     decimal point of a value below 1, and a minus sign takes a free position (a number too
//     wide for its field is printed whole);
//   - "&" prints one whole text item;
//   - every other character, "*", "+", "-" and "'" included, is printed as it stands.
// The text stops at the first field for which no item is left.
std::string formatUsing(std::string_view format, std::span<const FormatItem> items);
inline std::string formatUsing(std::string_view format, std::initializer_list<FormatItem> items) {
  return formatUsing(format, std::span<const FormatItem>(items.begin(), items.size()));
}

}  // namespace pelorin
