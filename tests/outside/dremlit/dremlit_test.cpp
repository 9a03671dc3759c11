// dremlit, the re-spacing program: a contour of the closed-form 4-digit generator re-spaced
// onto the generator's own stations comes back as the generator's points; the direction and
// the unit of the input do not matter; the program runs as Velumar runs it.
#include "dremlit/dremlit.h"
#include "common/reference_airfoils.h"
#include "outside/program_folder.h"
#include "sections/cosine_points.h"
#include "velumar/airfoil/Naca4Generator.h"

#include "exchange/exchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using dremlit::Contour;
using programtest::Exit;
using programtest::PointFile;
using programtest::ProgramFolder;
using programtest::readPointFile;

namespace {

// The points of the closed-form 4-digit generator in the stored order.
Contour naca4(const char* designation, int n) {
  velumar::PointArray x{}, y{};
  velumar::naca4Points(velumar::naca4Parameters(designation), n, x, y);
  Contour c;
  for (int i = 1; i <= n; ++i) {
    c.x.push_back(x[i]);
    c.y.push_back(y[i]);
  }
  return c;
}

Contour reversed(Contour c) {
  std::reverse(c.x.begin(), c.x.end());
  std::reverse(c.y.begin(), c.y.end());
  return c;
}

Contour transformed(Contour c, double scale, double shiftX = 0, double shiftY = 0) {
  for (double& v : c.x) v = v * scale + shiftX;
  for (double& v : c.y) v = v * scale + shiftY;
  return c;
}

double extent(const Contour& c) {
  return *std::max_element(c.x.begin(), c.x.end()) - *std::min_element(c.x.begin(), c.x.end());
}

double distanceToContour(double px, double py, const Contour& c) {
  return reference::distanceToPolyline({px, py}, c.x, c.y);
}

// "afcoords.dat" as Velumar writes it.
std::string afcoords(const Contour& c, double newCount) {
  exchange::ExchangeText t;
  t.line(static_cast<double>(c.x.size()), newCount);
  for (std::size_t i = 0; i < c.x.size(); ++i) t.line(c.x[i], c.y[i]);
  return t.text();
}

}  // namespace

TEST(Dremlit, Naca0012From181To121IsTheGeneratorsOwn121) {
  const Contour want = naca4("0012", 121);
  const dremlit::Answer a = dremlit::respace(naca4("0012", 181), 121);
  ASSERT_TRUE(a.ok()) << a.error;
  ASSERT_EQ(a.points.x.size(), 121u);
  for (int i = 0; i < 121; ++i) {
    const bool nearLeadingEdge = want.x[i] < 0.01;
    EXPECT_NEAR(a.points.x[i], want.x[i], 1e-12) << "point " << i + 1;
    // Required: 1e-4 of chord, 5e-4 near the leading edge; the splines do ten times better.
    EXPECT_NEAR(a.points.y[i], want.y[i], nearLeadingEdge ? 1e-4 : 1e-5) << "point " << i + 1;
    EXPECT_EQ(a.points.x[i], a.points.x[120 - i]) << "point " << i + 1;  // pairs share their station
  }
  EXPECT_EQ(a.points.x[60], 0.0);  // odd count: the leading edge in the middle
  EXPECT_NEAR(a.points.y[60], 0.0, 1e-12);
}

TEST(Dremlit, DirectionAndUnitOfTheInputDoNotMatter) {
  for (const char* designation : {"0012", "4412", "2408"}) {
    const Contour base = naca4(designation, 161);
    const dremlit::Answer a = dremlit::respace(base, 81);
    ASSERT_TRUE(a.ok()) << a.error;
    const dremlit::Answer back = dremlit::respace(reversed(base), 81);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.points.x, a.points.x) << designation;  // the same numbers to the last bit
    EXPECT_EQ(back.points.y, a.points.y) << designation;
    for (const Contour& c : {transformed(base, 200), reversed(transformed(base, 0.0254)), transformed(base, 1e-3)}) {
      const dremlit::Answer s = dremlit::respace(c, 81);
      ASSERT_TRUE(s.ok());
      for (int i = 0; i < 81; ++i) {
        EXPECT_NEAR(s.points.x[i], a.points.x[i], 1e-13) << designation << " point " << i + 1;
        EXPECT_NEAR(s.points.y[i], a.points.y[i], 1e-13) << designation << " point " << i + 1;
      }
    }
  }
}

TEST(Dremlit, NewPointsLieOnTheContourAtTheCosineStations) {
  const struct {
    const char* designation;
    int from, to;
  } cases[] = {{"4412", 181, 121}, {"4412", 181, 60}, {"2412", 61, 201}, {"6409", 121, 6}, {"0012", 401, 7}};
  for (const auto& c : cases) {
    const Contour fine = naca4(c.designation, 401);
    const Contour old = naca4(c.designation, c.from);
    const dremlit::Answer a = dremlit::respace(old, c.to);
    ASSERT_TRUE(a.ok()) << a.error;
    ASSERT_EQ(static_cast<int>(a.points.x.size()), c.to);
    // Divided by the x-extent of the old points (a cambered section reaches a little ahead of
    // x = 0 on its upper surface).
    const double e = extent(old);
    const double xLe = a.leadingEdgeX;
    EXPECT_LE(xLe, *std::min_element(a.points.x.begin(), a.points.x.end()));
    EXPECT_LT(distanceToContour(xLe * e, a.leadingEdgeY * e, fine), 5e-5) << c.designation;
    EXPECT_EQ(a.points.x.front(), old.x.front() / e);
    EXPECT_EQ(a.points.y.front(), old.y.front() / e);
    EXPECT_EQ(a.points.x.back(), old.x.back() / e);
    EXPECT_EQ(a.points.y.back(), old.y.back() / e);
    for (int i = 1; i <= c.to; ++i) {
      const bool lower = 2 * i <= c.to;
      const double xTe = lower ? a.points.x.front() : a.points.x.back();
      const double X = a.points.x[i - 1];
      EXPECT_NEAR(X, xLe + (xTe - xLe) * sections::cosineStation(i, c.to), 1e-15) << c.designation << " point " << i;
      // On the contour (that of the dense generator), the lower point below its partner.
      const double tolerance = X < 0.01 ? 5e-4 : 1.5e-4;
      EXPECT_LT(distanceToContour(X * e, a.points.y[i - 1] * e, fine), tolerance) << c.designation << " point " << i;
      if (2 * i < c.to) {
        EXPECT_LT(a.points.y[i - 1], a.points.y[c.to - i]) << c.designation << " point " << i;
        EXPECT_NEAR(X, a.points.x[c.to - i], 1e-7) << c.designation << " point " << i;
      }
    }
  }
}

TEST(Dremlit, ContoursThatCannotBeRespacedWriteNothingAndSayWhy) {
  const struct {
    const char* what;
    std::string request;
  } cases[] = {
      {"empty file", ""},
      {"one count", " 121 \r\n"},
      {"three points", " 3  121 \r\n 1  0 \r\n 0  0 \r\n 1  .1 \r\n"},
      {"old count not whole", " 4.5  121 \r\n 1  0 \r\n 0  0 \r\n 0  .1 \r\n 1  .1 \r\n"},
      {"fewer pairs than counted", " 5  121 \r\n 1  0 \r\n 0 -.1 \r\n 0  .1 \r\n 1  .1 \r\n"},
      {"a pair cut short", " 4  121 \r\n 1  0 \r\n 0 -.1 \r\n 0  .1 \r\n 1 \r\n"},
      {"not a number", " 4  121 \r\n 1  0 \r\n 0 -.1 \r\n 0  abc \r\n 1  .1 \r\n"},
      {"no x-extent", " 4  121 \r\n 1  0 \r\n 1 -.1 \r\n 1  .1 \r\n 1  .2 \r\n"},
      {"repeated points", " 5  121 \r\n 1  0 \r\n 1  0 \r\n 0  0 \r\n 0  0 \r\n 1  0 \r\n"},
  };
  for (const auto& c : cases) {
    ProgramFolder folder("dremlit");
    folder.write("afcoords.dat", c.request);
    folder.write("dremlit.dat", "old answer");
    const Exit e = folder.run();
    EXPECT_NE(e.status, 0) << c.what;
    EXPECT_EQ(e.error.rfind("dremlit: ", 0), 0u) << c.what << ": " << e.error;
    EXPECT_EQ(folder.read("dremlit.dat"), "old answer") << c.what;
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"afcoords.dat", "dremlit.dat"})) << c.what;
  }
  ProgramFolder folder("dremlit");
  const Exit e = folder.run();
  EXPECT_NE(e.status, 0);
  EXPECT_NE(e.error.find("afcoords.dat"), std::string::npos);
}

TEST(Dremlit, ProgramAnswersWithTheServedCountInTheAnswerFile) {
  const struct {
    double requested;
    int served;
  } cases[] = {{81, 81}, {80.5, 80}, {1000, 401}, {2, 6}, {0, 6}};
  // A coordinate file in millimetres, upper surface first, as a user may give it.
  const Contour old = reversed(transformed(naca4("4412", 121), 200, 15, 3));
  for (const auto& c : cases) {
    ProgramFolder folder("dremlit");
    folder.write("afcoords.dat", afcoords(old, c.requested));
    const Exit e = folder.run();
    ASSERT_EQ(e.status, 0) << e.error;
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"afcoords.dat", "dremlit.dat"}));
    const PointFile f = readPointFile(folder.read("dremlit.dat"));
    EXPECT_EQ(f.count, c.served);
    ASSERT_EQ(static_cast<int>(f.x.size()), c.served);
    // Divided by the x-extent, not shifted; the stored order (lower surface first).
    const double scale = extent(old);
    EXPECT_NEAR(f.x.front(), old.x.back() / scale, 1e-14);
    EXPECT_NEAR(f.y.front(), old.y.back() / scale, 1e-14);
    EXPECT_LT(f.y[1], f.y[c.served - 2]);
    // The leading edge of the section stays 15 mm behind x = 0.
    const int k = (c.served + 1) / 2;  // the point at or next to the leading edge
    const double xLe = 15 / scale, fraction = sections::cosineStation(k, c.served);
    EXPECT_NEAR(f.x[k - 1], xLe + (f.x.front() - xLe) * fraction, 1e-3) << c.served;
  }
}

namespace {

// Runs the real dremlit on `c` (written as Velumar writes it, 15 significant digits) and
// reads its answer; the answer file must hold finite numbers only.
struct RespacedFile {
  Exit exit;
  PointFile answer;
  std::string text;
};

RespacedFile runDremlit(const Contour& c, int n) {
  ProgramFolder folder("dremlit");
  folder.write("afcoords.dat", afcoords(c, n));
  folder.write("dremlit.dat", "old answer");
  RespacedFile r;
  r.exit = folder.run();
  r.text = folder.read("dremlit.dat");
  if (r.exit.status == 0) r.answer = readPointFile(r.text);
  return r;
}

bool allFinite(const PointFile& f) {
  for (std::size_t k = 0; k < f.x.size(); ++k)
    if (!std::isfinite(f.x[k]) || !std::isfinite(f.y[k])) return false;
  return !f.x.empty();
}

}  // namespace

// Neighbours that differ by 1e-16 in y add no chord length where the accumulated length is
// near 1 or more (the spline would divide by a zero step): they are merged, and the
// re-spaced section is the generator's own, wherever the pair stands (lower or upper
// surface, next to the leading edge, at either end of the contour).
TEST(Dremlit, NeighboursThatAddNoChordLengthAreMerged) {
  const Contour want = naca4("0012", 81);
  for (int at : {1, 60, 90, 91, 130, 180, 181}) {
    SCOPED_TRACE("pair at point " + std::to_string(at));
    Contour c = naca4("0012", 181);
    // A copy of point `at` (from 1), moved by 1e-16 in y, follows it (precedes the last).
    const std::size_t k = static_cast<std::size_t>(at == 181 ? 180 : at);
    const std::size_t from = static_cast<std::size_t>(at - 1);
    c.x.insert(c.x.begin() + static_cast<long>(k), c.x[from]);
    c.y.insert(c.y.begin() + static_cast<long>(k), c.y[from] + 1e-16);
    const RespacedFile r = runDremlit(c, 81);
    ASSERT_EQ(r.exit.status, 0) << r.exit.error;
    ASSERT_EQ(r.answer.count, 81);
    ASSERT_TRUE(allFinite(r.answer));
    EXPECT_EQ(r.text.find("NaN"), std::string::npos);
    for (int i = 0; i < 81; ++i) {
      EXPECT_NEAR(r.answer.x[i], want.x[i], 1e-6) << "point " << i + 1;
      EXPECT_NEAR(r.answer.y[i], want.y[i], want.x[i] < 0.01 ? 1e-4 : 1e-5) << "point " << i + 1;
    }
  }
}

// Coordinates of any size scale alike: the same section in units of 1e-300, 1e300 and in
// subnormal numbers re-spaces to the section at unit size, or is refused with a reason;
// never a number that is not finite.
TEST(Dremlit, ExtremeCoordinateRangesGiveTheSameSectionOrAReason) {
  const Contour base = naca4("4412", 121);
  const RespacedFile unit = runDremlit(base, 81);
  ASSERT_EQ(unit.exit.status, 0) << unit.exit.error;
  const struct {
    double scale, shift;
    double tolerance;
  } cases[] = {{1e-300, 0, 1e-13}, {1e300, 0, 1e-13}, {1.7e308, 0, 1e-13}, {1e300, -1e300, 1e-13}, {1e-310, 0, 1e-6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    const RespacedFile r = runDremlit(transformed(base, c.scale / 1.01, c.shift), 81);
    ASSERT_EQ(r.exit.status, 0) << r.exit.error;
    ASSERT_TRUE(allFinite(r.answer));
    for (int i = 0; i < 81; ++i) {
      EXPECT_NEAR(r.answer.x[i] - r.answer.x[40], unit.answer.x[i] - unit.answer.x[40], c.tolerance) << i + 1;
      EXPECT_NEAR(r.answer.y[i], unit.answer.y[i], c.tolerance) << i + 1;
    }
  }
  // No x-extent beside the height: the scaled points would not be numbers.
  Contour flat = base;
  for (double& v : flat.x) v *= 1e-300;
  for (double& v : flat.y) v *= 1e10;
  const RespacedFile refused = runDremlit(flat, 81);
  EXPECT_NE(refused.exit.status, 0);
  EXPECT_NE(refused.exit.error.find("too small beside its size in y"), std::string::npos) << refused.exit.error;
  EXPECT_EQ(refused.text, "old answer");
}
