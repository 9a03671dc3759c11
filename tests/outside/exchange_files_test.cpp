// The four outside programs and their exchange files, run as Velumar runs them: an exchange
// file that is not a regular file stops a program at once with a message that names it, and
// pardune replaces its two answers together or not at all.
#include "outside/program_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
using programtest::Exit;
using programtest::ProgramFolder;

namespace {

// A request that each program can serve.
const char* kMatrix = " 2 \r\n 2 \r\n 1 \r\n 3 \r\n 4 \r\n 5 \r\n 9 \r\n";
const char* kAf3 = " 3 \r\n 121 \r\n 2 \r\n 3 \r\n 12 \r\n 6 \r\n 3 \r\n";

std::string afcoords() {
  std::string t = " 9  21 \r\n";
  const double pts[9][2] = {{1, 0}, {.75, -.04}, {.5, -.06}, {.25, -.05}, {0, 0}, {.25, .05}, {.5, .06}, {.75, .04}, {1, 0}};
  for (const auto& p : pts) t += " " + std::to_string(p[0]) + "  " + std::to_string(p[1]) + " \r\n";
  return t;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(ExchangeFiles, AFifoInPlaceOfAnyExchangeFileStopsEachProgramAtOnce) {
  const struct {
    const char* program;
    const char* fifo;  // the exchange file that is a FIFO
  } cases[] = {
      {"stavix", "matrix.dat"}, {"stavix", "soln.dat"},     {"pardune", "matrix.dat"}, {"pardune", "soln.dat"},
      {"pardune", "lumatrix.dat"}, {"korvane", "af3.dat"},  {"korvane", "dremlit.dat"}, {"dremlit", "afcoords.dat"},
      {"dremlit", "dremlit.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + ", " + c.fifo);
    ProgramFolder folder(c.program);
    folder.write("matrix.dat", kMatrix);
    folder.write("af3.dat", kAf3);
    folder.write("afcoords.dat", afcoords());
    folder.remove(c.fifo);
    ASSERT_EQ(::mkfifo((fs::path(folder.path()) / c.fifo).c_str(), 0600), 0);
    const auto t0 = std::chrono::steady_clock::now();
    const Exit e = folder.run();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    EXPECT_NE(e.status, 0);
    EXPECT_TRUE(contains(e.error, std::string(c.fifo) + "\" is not a regular file") ||
                contains(e.error, std::string(c.fifo) + "\" cannot be read: it is not a regular file"))
        << e.error;
    EXPECT_TRUE(fs::is_fifo(fs::path(folder.path()) / c.fifo));
    for (const char* answer : {"soln.dat", "lumatrix.dat", "dremlit.dat"})
      if (std::string(answer) != c.fifo) {
        EXPECT_FALSE(folder.has(answer)) << answer;
      }
  }
}

// pardune keeps its factors beside the solution they belong to: when either answer cannot be
// written whole (here a folder in the way of its temporary name, made by a wrapper that then
// becomes pardune, keeping its process number), neither lumatrix.dat nor soln.dat changes.
TEST(ExchangeFiles, ParduneReplacesBothAnswersOrNeither) {
  for (const char* blocked : {"soln.dat", "lumatrix.dat"}) {
    SCOPED_TRACE(blocked);
    ProgramFolder folder("pardune");
    folder.remove("pardune");
    folder.write("pardune", "#!/bin/sh\nmkdir " + std::string(blocked) + ".tmp$$\nexec '" +
                                (fs::path(SUITE_BIN_DIR) / "pardune").string() + "'\n");
    fs::permissions(fs::path(folder.path()) / "pardune", fs::perms::owner_all);
    folder.write("matrix.dat", kMatrix);
    folder.write("lumatrix.dat", "old factors");
    folder.write("soln.dat", "old solution");
    const Exit e = folder.run();
    EXPECT_EQ(e.status, 3) << e.error;
    EXPECT_TRUE(contains(e.error, std::string(blocked) + ".tmp")) << e.error;
    EXPECT_EQ(folder.read("lumatrix.dat"), "old factors");
    EXPECT_EQ(folder.read("soln.dat"), "old solution");
    std::vector<std::string> left;
    for (const std::string& name : folder.files())
      if (!fs::is_directory(fs::path(folder.path()) / name)) left.push_back(name);
    EXPECT_EQ(left, (std::vector<std::string>{"lumatrix.dat", "matrix.dat", "soln.dat"}));
  }
  // A folder in place of soln.dat: refused before anything is written.
  ProgramFolder folder("pardune");
  folder.write("matrix.dat", kMatrix);
  folder.write("lumatrix.dat", "old factors");
  fs::create_directory(fs::path(folder.path()) / "soln.dat");
  const Exit e = folder.run();
  EXPECT_EQ(e.status, 3);
  EXPECT_TRUE(contains(e.error, "soln.dat\" is not a regular file")) << e.error;
  EXPECT_EQ(folder.read("lumatrix.dat"), "old factors");
  // And with nothing in the way both are written.
  fs::remove(fs::path(folder.path()) / "soln.dat");
  const Exit ok = folder.run();
  ASSERT_EQ(ok.status, 0) << ok.error;
  EXPECT_EQ(folder.read("lumatrix.dat"), "2\r\n0.5\r\n4\r\n3\r\n");
  EXPECT_EQ(folder.read("soln.dat"), "1\r\n1\r\n");
}
