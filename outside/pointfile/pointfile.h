// The answer file "dremlit.dat" that both coordinate programs, korvane and dremlit, write:
// the count n on the first line, then n lines of x and y in the print form (a blank or minus
// sign, up to 15 significant digits, no zero before the decimal point, a trailing blank), CR LF
// line ends; written whole under a temporary name and renamed into place.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pointfile {

inline constexpr const char* kAnswerFile = "dremlit.dat";
inline constexpr int kMinPoints = 6;
inline constexpr int kMaxPoints = 401;

// The point count served for a requested number: rounded to the nearest whole number (halves
// to even) and kept within 6..401.
int servedPointCount(double requested);

// The text of the answer file for the points x[k], y[k], k = 0..n-1.
std::string answerText(const std::vector<double>& x, const std::vector<double>& y);

// Writes the answer file into `folder`; a sentence that says why on failure.
std::optional<std::string> writeAnswer(const std::string& folder, const std::vector<double>& x,
                                       const std::vector<double>& y);

}  // namespace pointfile
