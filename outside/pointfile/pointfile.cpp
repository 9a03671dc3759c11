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

int run(const std::string& folder, const char* requestFile, const std::function<Answer(std::string_view)>& answer,
        std::string& error) {
  const std::optional<std::string> request = exchange::readFile(exchange::joinPath(folder, requestFile));
  if (!request) {
    error = std::string(requestFile) + " could not be read";
    return 2;
  }
  const Answer a = answer(*request);
  if (!a.error.empty()) {
    error = a.error;
    return 1;
  }
  if (auto err = writeAnswer(folder, a.x, a.y)) {
    error = *err;
    return 2;
  }
  return 0;
}

}  // namespace pointfile
