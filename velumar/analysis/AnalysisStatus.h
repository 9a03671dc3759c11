// The outcome of a step of the airfoil analysis that can fail: success, or the sentence that
// the windows show in their message box. A step that fails leaves the results of the
// previous analysis as they were.
#pragma once

#include <string>
#include <utility>

namespace velumar {

struct AnalysisStatus {
  bool ok = true;
  std::string message;  // empty on success

  static AnalysisStatus success() { return {}; }
  static AnalysisStatus failure(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace velumar
