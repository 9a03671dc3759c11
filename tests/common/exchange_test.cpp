#include "exchange/exchange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace exchange;
using clock_type = std::chrono::steady_clock;

namespace {

// A fresh folder with the probe program in it under the name "probe".
struct ProbeFolder {
  fs::path dir;
  ProbeFolder() {
    char tmpl[] = "/tmp/exchange_test_XXXXXX";
    dir = mkdtemp(tmpl);
    fs::create_symlink(EXCHANGE_PROBE, dir / "probe");
  }
  ~ProbeFolder() { fs::remove_all(dir); }
  void configure(const std::string& file, int delayMs, const std::string& mode) const {
    std::ofstream(dir / "probe.cfg") << file << ' ' << delayMs << ' ' << mode << '\n';
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
};

double secondsSince(clock_type::time_point t) {
  return std::chrono::duration<double>(clock_type::now() - t).count();
}

}  // namespace

TEST(WaitForOutputFile, AnOldOutputDoesNotEndTheWait) {
  ProbeFolder f;
  std::ofstream(f.path("soln.dat")) << "old\r\n";
  const FileStamp before = stampOf(f.path("soln.dat"));
  f.configure("soln.dat", 1200, "write");
  auto t0 = clock_type::now();
  WaitResult r = RunAndWait(f.dir.string(), "probe", f.path("soln.dat"), before);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_GE(secondsSince(t0), 1.2);  // the old file's presence did not end it at the first poll
  EXPECT_EQ(*readFile(f.path("soln.dat")), " 1 \r\n");
}

TEST(WaitForOutputFile, ARewriteWithinTheSameSecondEndsIt) {
  ProbeFolder f;
  std::ofstream(f.path("dremlit.dat")) << " 7 \r\n";  // same size as what the probe writes
  const FileStamp before = stampOf(f.path("dremlit.dat"));
  f.configure("dremlit.dat", 0, "write");
  auto t0 = clock_type::now();
  WaitResult r = RunAndWait(f.dir.string(), "probe", f.path("dremlit.dat"), before);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_LT(secondsSince(t0), 1.6);
}

TEST(WaitForOutputFile, AMissingFileEndsAtTheFirstPollAfterItAppears) {
  ProbeFolder f;
  const FileStamp before = stampOf(f.path("soln.dat"));
  EXPECT_FALSE(before.exists);
  f.configure("soln.dat", 0, "write");
  WaitResult r = RunAndWait(f.dir.string(), "probe", f.path("soln.dat"), before);
  EXPECT_TRUE(r.ok) << r.message;
}

TEST(WaitForOutputFile, FailuresEndWithAMessageInsteadOfAHang) {
  ProbeFolder f;
  {
    auto t0 = clock_type::now();
    WaitResult r = RunAndWait(f.dir.string(), "pardune", f.path("soln.dat"), stampOf(f.path("soln.dat")));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Could not start the program \"pardune\""), std::string::npos) << r.message;
    EXPECT_LT(secondsSince(t0), 0.5);
  }
  {
    f.configure("soln.dat", 100, "exit");
    auto t0 = clock_type::now();
    WaitResult r = RunAndWait(f.dir.string(), "probe", f.path("soln.dat"), stampOf(f.path("soln.dat")));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("ended without writing \"soln.dat\""), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("probe refuses the request"), std::string::npos) << r.message;
    EXPECT_LT(secondsSince(t0), 2.0);
  }
  {
    f.configure("soln.dat", 0, "hang");
    WaitOptions o;
    o.limit = std::chrono::milliseconds(1500);
    auto t0 = clock_type::now();
    WaitResult r = RunAndWait(f.dir.string(), "probe", f.path("soln.dat"), stampOf(f.path("soln.dat")), o);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("did not write \"soln.dat\" within"), std::string::npos) << r.message;
    EXPECT_LT(secondsSince(t0), 3.0);
  }
}

TEST(FileStamp, TellsEveryRewriteApart) {
  ProbeFolder f;
  const std::string p = f.path("x.dat");
  EXPECT_EQ(stampOf(p), FileStamp{});
  ASSERT_FALSE(writeFile(p, "abc"));
  FileStamp a = stampOf(p);
  ASSERT_FALSE(writeFile(p, "abd"));  // same size, same second
  FileStamp b = stampOf(p);
  EXPECT_FALSE(a == b);
  ASSERT_FALSE(writeFileAtomically(p, "abe"));
  EXPECT_FALSE(b == stampOf(p));
  EXPECT_EQ(*readFile(p), "abe");
}

TEST(Files, AFailedWriteSaysWhy) {
  auto err = writeFile("/nonexistent-folder/af3.dat", "x");
  ASSERT_TRUE(err.has_value());
  EXPECT_NE(err->find("Could not write \"/nonexistent-folder/af3.dat\""), std::string::npos);
  ProbeFolder f;
  fs::create_directory(f.dir / "matrix.dat");
  EXPECT_TRUE(writeFile(f.path("matrix.dat"), "1").has_value());
  EXPECT_TRUE(writeFileAtomically(f.path("matrix.dat"), "1").has_value());
  if (fs::exists("/dev/full")) {
    EXPECT_TRUE(writeFile("/dev/full", std::string(100000, 'x')).has_value());
  }
  EXPECT_FALSE(readFile(f.path("missing.dat")).has_value());
}

TEST(ExchangeText, PrintFormWithTrailingBlanksAndCrLf) {
  ExchangeText t;
  t.line(3).line(121).line(0.1 * 6).line(-0.5).line(121, 81);
  EXPECT_EQ(t.text(), " 3 \r\n 121 \r\n .6 \r\n-.5 \r\n 121  81 \r\n");
}

TEST(FreeFormatReader, FieldsSeparatedByCommasBlanksAndLineEnds) {
  FreeFormatReader r(" 1, 2\r\n 3\t-4.5e-1,,5 \r\n .25E+1");
  const double expected[] = {1, 2, 3, -0.45, 5, 2.5};
  for (double e : expected) {
    auto v = r.next();
    ASSERT_TRUE(v.has_value());
    EXPECT_DOUBLE_EQ(*v, e);
  }
  EXPECT_TRUE(r.atEnd());
  EXPECT_FALSE(r.next().has_value());

  FreeFormatReader bad("1 x 2");
  EXPECT_EQ(bad.next(), 1.0);
  EXPECT_FALSE(bad.next().has_value());  // "x" is not a number
  EXPECT_FALSE(bad.atEnd());
}
