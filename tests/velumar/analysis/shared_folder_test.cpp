// Two exchanges at once in one program folder, each in its own process running Velumar's
// exchange code against the real korvane, stavix and pardune: the folder's lock keeps them
// apart, so that each reads the answer to its own request.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SharedFolder {
 public:
  SharedFolder() {
    char tmpl[] = "/tmp/shared_folder_XXXXXX";
    dir_ = mkdtemp(tmpl);
    for (const char* p : {"korvane", "stavix", "pardune"}) fs::create_symlink(fs::path(SUITE_BIN_DIR) / p, dir_ / p);
  }
  ~SharedFolder() { fs::remove_all(dir_); }
  std::string command(const std::string& what, int value) const {
    return std::string("'") + EXCHANGE_DRIVER + "' '" + dir_.string() + "' " + what + " " + std::to_string(value);
  }

 private:
  fs::path dir_;
};

// Starts every command at once and returns what each printed.
std::vector<std::string> runAtOnce(const std::vector<std::string>& commands) {
  std::vector<FILE*> pipes;
  for (const std::string& c : commands) pipes.push_back(popen(c.c_str(), "r"));
  std::vector<std::string> out;
  for (FILE* p : pipes) {
    std::string text;
    char buf[4096];
    std::size_t n;
    while (p && (n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    if (p) pclose(p);
    out.push_back(text);
  }
  return out;
}

std::vector<double> numbersAfterOk(const std::string& text) {
  std::istringstream in(text);
  std::string head;
  std::getline(in, head);
  EXPECT_EQ(head, "ok") << text.substr(0, 300);
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  return v;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

// The 12 % and the 21 % section asked for at once: each gets its own, the same as when asked
// alone, in every try; with the lock the second waits for the first (at least one 500 ms poll
// each, one after the other).
TEST(SharedProgramFolder, TwoSectionRequestsAtOnceEachGetTheirOwnSection) {
  SharedFolder folder;
  const std::string thin = runAtOnce({folder.command("section", 12)})[0];
  const std::string thick = runAtOnce({folder.command("section", 21)})[0];
  ASSERT_EQ(thin.rfind("ok\n121\n", 0), 0u) << thin.substr(0, 300);
  ASSERT_EQ(thick.rfind("ok\n121\n", 0), 0u) << thick.substr(0, 300);
  ASSERT_NE(thin, thick);
  for (int attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE(attempt);
    const auto t0 = std::chrono::steady_clock::now();
    const std::vector<std::string> out = runAtOnce({folder.command("section", 12), folder.command("section", 21)});
    EXPECT_GE(seconds(std::chrono::steady_clock::now() - t0), 1.0);
    EXPECT_EQ(out[0], thin);
    EXPECT_EQ(out[1], thick);
  }
}

// A 100- and a 150-equation panel system at once (stavix and pardune): each solution has its
// own count and values, x_j = 1 + j / n, and the sweep keeps factors of its own size.
TEST(SharedProgramFolder, TwoPanelSystemsAtOnceEachGetTheirOwnSolution) {
  SharedFolder folder;
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    const auto t0 = std::chrono::steady_clock::now();
    const std::vector<std::string> out = runAtOnce({folder.command("panel", 100), folder.command("sweep", 150)});
    EXPECT_GE(seconds(std::chrono::steady_clock::now() - t0), 1.0);
    const int sizes[] = {100, 150};
    for (int k = 0; k < 2; ++k) {
      const int n = sizes[k];
      std::vector<double> v = numbersAfterOk(out[k]);
      ASSERT_EQ(v.size(), static_cast<std::size_t>(n + 1)) << out[k].substr(0, 300);
      EXPECT_EQ(v[0], n);
      for (int j = 1; j <= n; ++j) EXPECT_NEAR(v[j], 1 + double(j) / n, 1e-12) << n << " x" << j;
    }
    EXPECT_NE(out[1].find("factors 150"), std::string::npos);
  }
  // A section and a panel system at once: different files, one folder, one at a time.
  const std::vector<std::string> mixed = runAtOnce({folder.command("section", 12), folder.command("panel", 100)});
  EXPECT_EQ(mixed[0].rfind("ok\n121\n", 0), 0u) << mixed[0].substr(0, 300);
  EXPECT_EQ(numbersAfterOk(mixed[1]).size(), 101u);
}
