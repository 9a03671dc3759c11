// The DOS screen layer: world mapping, lines and boxes, text cells in the PC character set,
// formatted output, text-file output and scripted key waits.
#include "pelorin/dos/DosFile.h"
#include "pelorin/dos/DosFormat.h"
#include "pelorin/dos/DosGlyphs.h"
#include "pelorin/dos/DosScreen.h"
#include "pelorin/dos/KeySource.h"

#include "../tempdir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace pelorin;
using pelorintest::TempDir;
using pelorintest::readAll;

namespace {

int countColour(const DosScreen& s, int colour) {
  int n = 0;
  for (auto p : s.pixels()) n += (p == colour);
  return n;
}

}  // namespace

TEST(DosScreen, StandardPaletteHoldsTheColoursInUse) {
  const auto& p = standardPalette();
  EXPECT_EQ(p[kBlack], (Rgb{0, 0, 0}));
  EXPECT_EQ(p[kBlue], (Rgb{0, 0, 170}));
  EXPECT_EQ(p[kMagenta], (Rgb{170, 0, 170}));
  EXPECT_EQ(p[kLightCyan], (Rgb{85, 255, 255}));
  EXPECT_EQ(p[kBrightWhite], (Rgb{255, 255, 255}));
  EXPECT_EQ(p[7], (Rgb{170, 170, 170}));
  EXPECT_EQ(p[8], (Rgb{85, 85, 85}));
}

TEST(DosScreen, WorldMapsOntoTheWholeScreenWithYUpwards) {
  DosScreen s;
  s.setWorld(0, 0, 1, 1);
  EXPECT_DOUBLE_EQ(s.pixelX(0), 0);
  EXPECT_DOUBLE_EQ(s.pixelX(1), 639);
  EXPECT_DOUBLE_EQ(s.pixelY(1), 0);
  EXPECT_DOUBLE_EQ(s.pixelY(0), 479);
  // A box round the world lies on the screen's outermost pixels, all four edges visible.
  s.box(0, 0, 1, 1, kLightCyan);
  for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {639, 240}, {320, 479}, {0, 240}, {320, 0}})
    EXPECT_EQ(s.pixel(x, y), kLightCyan) << x << "," << y;
  EXPECT_EQ(s.pixel(320, 240), kBlack);
  EXPECT_EQ(countColour(s, kLightCyan), 2 * 640 + 2 * 478);
}

TEST(DosScreen, LinesIncludeBothEndsAndAreClipped) {
  DosScreen s;
  s.setWorld(-0.6, -2.5, 1.63, 12);
  s.line(0, 0, 1, 10, kMagenta);
  // (0, 0) -> pixel (172, 396); (1, 10) -> (458, 66).
  EXPECT_EQ(s.pixel(172, 396), kMagenta);
  EXPECT_EQ(s.pixel(458, 66), kMagenta);
  EXPECT_EQ(s.pixel(459, 65), kBlack);
  // A vertical line: exactly one pixel per row between its ends.
  DosScreen v;
  v.setWorld(0, 0, 1, 1);
  v.line(0.5, 0.25, 0.5, 0.75, kBlue);
  const int top = int(std::lround(0.25 * 479)), bottom = int(std::lround(0.75 * 479));
  EXPECT_EQ(countColour(v, kBlue), bottom - top + 1);
  // Far outside, partly outside, and not finite: clipped or dropped, never a crash.
  DosScreen c;
  c.setWorld(0, 0, 1, 1);
  c.line(-1e300, 0.5, 1e300, 0.5, kBlue);
  EXPECT_EQ(countColour(c, kBlue), 640);
  c.line(5, 5, 7, 9, kMagenta);
  c.line(std::nan(""), 0, 1, 1, kMagenta);
  c.line(0, std::numeric_limits<double>::infinity(), 1, 1, kMagenta);
  EXPECT_EQ(countColour(c, kMagenta), 0);
}

TEST(DosScreen, BoxesOutlinedOrFilledFromEitherCorner) {
  DosScreen a, b;
  a.setWorld(0, 0, 639, 479);
  b.setWorld(0, 0, 639, 479);
  a.box(10, 20, 30, 40, kBlue, true);
  b.box(30, 40, 10, 20, kBlue, true);
  EXPECT_EQ(a.pixels(), b.pixels());
  EXPECT_EQ(countColour(a, kBlue), 21 * 21);
  // The fill covers what was drawn before it; the outline leaves the inside alone.
  a.line(0, 30, 639, 30, kMagenta);
  a.box(10, 20, 30, 40, kBlack, true);
  a.box(10, 20, 30, 40, kLightCyan);
  EXPECT_EQ(a.pixel(20, 479 - 30), kBlack);
  EXPECT_EQ(a.pixel(5, 479 - 30), kMagenta);
  EXPECT_EQ(a.pixel(10, 479 - 30), kLightCyan);
  EXPECT_EQ(a.pixel(30, 479 - 20), kLightCyan);
  EXPECT_EQ(countColour(a, kLightCyan), 4 * 20);
}

TEST(DosScreen, GlyphsAreThoseOfThePcCharacterSet) {
  // The classic 8 x 16 VGA glyphs of "A" and of the four symbols the programs draw.
  const Glyph letterA = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0, 0, 0, 0};
  const Glyph house = {0, 0, 0, 0, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0xFE, 0, 0, 0, 0, 0};
  const Glyph infinity = {0, 0, 0, 0, 0, 0x7E, 0xDB, 0xDB, 0xDB, 0x7E, 0, 0, 0, 0, 0, 0};
  const Glyph intersection = {0, 0, 0, 0x7C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0, 0, 0, 0};
  const Glyph root = {0x00, 0x0F, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0xEC, 0x6C, 0x6C, 0x3C, 0x1C, 0, 0, 0, 0};
  EXPECT_EQ(pcGlyphs()['A'], letterA);
  EXPECT_EQ(pcGlyphs()[127], house);
  EXPECT_EQ(pcGlyphs()[236], infinity);
  EXPECT_EQ(pcGlyphs()[239], intersection);
  EXPECT_EQ(pcGlyphs()[251], root);
  EXPECT_EQ(pcGlyphs()[' '], Glyph{});
  for (int c = 33; c <= 126; ++c) EXPECT_NE(pcGlyphs()[c], Glyph{}) << c;
}

TEST(DosScreen, PrintDrawsOpaqueCellsAndKeepsTheText) {
  DosScreen s;
  s.box(0, 0, 639, 479, kBlue, true);
  s.locate(9, 51);
  s.print("\xEF=10");
  EXPECT_EQ(s.textAt(9, 51, 4), "\xEF=10");
  EXPECT_EQ(s.cursorRow(), 9);
  EXPECT_EQ(s.cursorColumn(), 55);
  // The cell of the eta glyph: its pixels white, the rest of the cell black over the blue.
  const Glyph& g = pcGlyphs()[239];
  const int x0 = 50 * 8, y0 = 8 * 16;
  for (int r = 0; r < 16; ++r)
    for (int b = 0; b < 8; ++b)
      ASSERT_EQ(s.pixel(x0 + b, y0 + r), ((g[r] >> (7 - b)) & 1) ? kBrightWhite : kBlack) << r << "," << b;
  EXPECT_EQ(s.pixel(x0 - 1, y0), kBlue);
  EXPECT_EQ(s.rowText(9).size(), 80u);
  EXPECT_EQ(s.rowText(8), std::string(80, ' '));

  // Past column 80 the text goes on at the start of the next row; the last row never scrolls.
  s.locate(3, 78);
  s.print("abcde");
  EXPECT_EQ(s.textAt(3, 78, 3), "abc");
  EXPECT_EQ(s.textAt(4, 1, 2), "de");
  s.locate(30, 80);
  s.print("xy");
  EXPECT_EQ(s.textAt(30, 80, 1), "x");
  EXPECT_EQ(s.textAt(30, 1, 1), "y");
  // Positions off the grid are held at its edge.
  s.locate(0, 99);
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 80);

  s.clear();
  EXPECT_EQ(countColour(s, kBlack), 640 * 480);
  EXPECT_EQ(s.rowText(9), std::string(80, ' '));
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(DosFormat, FieldsTextsAndLiterals) {
  struct Case {
    std::string format;
    std::vector<FormatItem> items;
    std::string expected;
  };
  const Case cases[] = {
      {"##", {1.0}, " 1"},
      {"##.#######", {0.4136974}, " 0.4136974"},
      {"##.##", {10.0}, "10.00"},
      {"##.#####", {0.0}, " 0.00000"},
      {"##.#####", {-0.5}, "-0.50000"},
      {"##.#####", {0.332057}, " 0.33206"},
      {"##.#####", {1.720788}, " 1.72079"},
      {"##.##", {0.049999999999}, " 0.05"},
      {"##", {123.0}, "123"},  // too wide: printed whole
      {"u/V&", {std::string("\xEC")}, "u/V\xEC"},
      {"ITER = ##    &Gmax = ##.#######", {12.0, std::string("\x7F"), 7.065e-7}, "ITER = 12    \x7FGmax =  0.0000007"},
      {"2*(g(i+1) - 2 g(i) + g(i-1))/&&  +", {std::string("\x7F"), std::string("\xEF")},
       "2*(g(i+1) - 2 g(i) + g(i-1))/\x7F\xEF  +"},
      {"  &       f         f'        f''     &f'-f", {std::string("\xEF"), std::string("\xEF")},
       "  \xEF       f         f'        f''     \xEF" "f'-f"},
      {"Converged...", {}, "Converged..."},
      {"a ## b ##", {1.0}, "a  1 b "},  // stops at the first field without an item
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatUsing(c.format, c.items), c.expected) << c.format;
  }
}

TEST(DosFile, LinesEndedByCrLfAndAnOldFileReplaced) {
  TempDir dir;
  const fs::path path = dir / "OUT.DAT";
  std::ofstream(path, std::ios::binary) << std::string(10000, 'x');
  ASSERT_FALSE(writeTextFile(path.string(), {"one", " 2.00", ""}));
  EXPECT_EQ(readAll(path), "one\r\n 2.00\r\n\r\n");
}

TEST(DosFile, FailuresAreReportedNotSwallowed) {
  TempDir dir;
  fs::create_directory(dir / "PELORIN.DAT");
  auto err = writeTextFile((dir / "PELORIN.DAT").string(), {"a"});
  ASSERT_TRUE(err);
  EXPECT_NE(err->find("PELORIN.DAT"), std::string::npos);
  EXPECT_FALSE(writeTextFile((dir / "missing" / "X.DAT").string(), {"a"}) == std::nullopt);
  // A full disk shows only when the buffered lines reach it.
  if (fs::exists("/dev/full")) {
    err = writeTextFile("/dev/full", {"a", "b"});
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("No space left"), std::string::npos) << *err;
  }
}

TEST(ScriptedKeys, EachWaitTakesOneKeyAndTheScriptEndsTheProgram) {
  DosScreen screen;
  std::vector<int> seen;
  ScriptedKeys keys(2, [&](int wait, const DosScreen&) { seen.push_back(wait); });
  keys.waitKey(screen);
  keys.waitKey(screen);
  EXPECT_EQ(keys.keysLeft(), 0);
  EXPECT_THROW(keys.waitKey(screen), ProgramAborted);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}
