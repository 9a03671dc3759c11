#include "pointfile/pointfile.h"

#include "exchange/exchange.h"
#include "numtext/numtext.h"

namespace pointfile {

int servedPointCount(double requested) {
  if (!(requested >= kMinPoints)) return kMinPoints;  // NaN included
  if (requested >= kMaxPoints) return kMaxPoints;
  return *numtext::roundToInt16(requested);
}

std::string answerText(const std::vector<double>& x, const std::vector<double>& y) {
  exchange::ExchangeText text;
  text.line(static_cast<double>(x.size()));
  for (std::size_t k = 0; k < x.size(); ++k) text.line(x[k], y[k]);
  return text.text();
}

std::optional<std::string> writeAnswer(const std::string& folder, const std::vector<double>& x,
                                       const std::vector<double>& y) {
  return exchange::writeFileAtomically(exchange::joinPath(folder, kAnswerFile), answerText(x, y));
}

}  // namespace pointfile
