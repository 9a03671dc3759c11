// The thickness forms of the modified 4-digit family and the 16-series against the published
// ordinates (Abbott and von Doenhoff, appendix I, as transcribed in the reference airfoil files)
// and Stack's published 16-series polynomial, and the sections built on them.
#include "sections/modified_sections.h"
#include "sections/modified_thickness.h"
#include "sections/naca4.h"
#include "sections/naca5.h"
#include "sections/naca6.h"
#include "reference_airfoils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace sections;

using reference::Point;

TEST(ModifiedThickness, PublishedOrdinatesOfTheModifiedAndSixteenSeriesForms) {
  const struct {
    const char* file;
    double t, index, station;
  } cases[] = {{"naca001034.dat", 0.10, 3, 0.4},
               {"naca001264.dat", 0.12, 6, 0.4},
               {"naca16006.dat", 0.06, kNaca16Index, kNaca16MaxThicknessStation},
               {"naca16012.dat", 0.12, kNaca16Index, kNaca16MaxThicknessStation},
               {"naca16021.dat", 0.21, kNaca16Index, kNaca16MaxThicknessStation}};
  for (const auto& c : cases) {
    const ModifiedThickness form(c.t, c.index, c.station);
    const std::vector<Point> table = reference::readAirfoil(c.file);
    ASSERT_EQ(table.size(), 33u) << c.file;
    for (const Point& p : table)  // both surfaces, the leading and trailing edges included
      EXPECT_NEAR(form.halfThickness(p.x), std::fabs(p.y), 1e-4) << c.file << " x = " << p.x;
  }
}

TEST(ModifiedThickness, SixteenSeriesFormIsStacksPolynomial) {
  // y / t = 0.989665 sqrt(x) - 0.23925 x - 0.041 x^2 - 0.5594 x^3 ahead of 0.5 and
  // 0.01 + 2.325 u - 3.42 u^2 + 1.46 u^3 behind it, u = 1 - x.
  const double t = 0.09;
  const ModifiedThickness form(t, kNaca16Index, kNaca16MaxThicknessStation);
  for (int k = 0; k <= 200; ++k) {
    const double x = k / 200.0, u = 1 - x;
    const double published = x < 0.5 ? 0.989665 * std::sqrt(x) - 0.23925 * x - 0.041 * x * x - 0.5594 * x * x * x
                                     : 0.01 + 2.325 * u - 3.42 * u * u + 1.46 * u * u * u;
    EXPECT_NEAR(form.halfThickness(x) / t, published, 2e-5) << "x = " << x;
  }
}

TEST(ModifiedThickness, TrailingEdgeSlopeIsTheTableAtItsStationsAndContinuousBetween) {
  const double stations[] = {0.2, 0.3, 0.4, 0.5, 0.6}, slopes[] = {0.200, 0.234, 0.315, 0.465, 0.700};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(modifiedTrailingEdgeSlope(stations[k]), slopes[k], 1e-12);
  double previous = modifiedTrailingEdgeSlope(0.1);
  for (int k = 1; k <= 800; ++k) {
    const double m = 0.1 + k * 0.001, d1 = modifiedTrailingEdgeSlope(m);
    if (m > 0.2) {
      EXPECT_GT(d1, previous) << m;  // grows with the station beyond the start of the table
    }
    EXPECT_LT(std::fabs(d1 - previous), 0.03) << m;  // and has no jump at the table's ends
    previous = d1;
  }
  // Between the tabulated stations the fit carries the curvature of the table.
  EXPECT_NEAR(modifiedTrailingEdgeSlope(0.35), 0.5 * (0.234 + 0.315), 0.01);
}

TEST(ModifiedThickness, DefiningConditionsHoldForEveryIndexAndStation) {
  for (double station : {0.1, 0.2, 0.3, 0.45, 0.6, 0.61}) {
    for (double index : {0.0, 2.0, 4.0, 6.0, 8.0, 9.0}) {
      const double t = 0.15;
      const ModifiedThickness f(t, index, station);
      const double h = 1e-6;
      EXPECT_NEAR(f.halfThickness(station), t / 2, 1e-12) << station << " " << index;
      // Zero slope and equal curvature on both sides of the station of maximum thickness.
      const double ahead = (f.halfThickness(station) - f.halfThickness(station - h)) / h;
      const double behind = (f.halfThickness(station + h) - f.halfThickness(station)) / h;
      EXPECT_NEAR(ahead, 0, 1e-4 * t) << station << " " << index;
      EXPECT_NEAR(behind, 0, 1e-4 * t) << station << " " << index;
      const double c1 = (f.halfThickness(station - 2 * h) - 2 * f.halfThickness(station - h) + f.halfThickness(station)) / (h * h);
      const double c2 = (f.halfThickness(station) - 2 * f.halfThickness(station + h) + f.halfThickness(station + 2 * h)) / (h * h);
      EXPECT_NEAR(c1, c2, 0.05 * std::fabs(c2) + 0.05) << station << " " << index;
      // Trailing-edge half-thickness 0.01 t; the leading-edge radius y^2 / (2x) as x -> 0.
      EXPECT_NEAR(f.halfThickness(1.0), 0.01 * t, 1e-15);
      const double x = 1e-12, radius = std::pow(f.halfThickness(x), 2) / (2 * x);
      const double normal = 1.1019 * t * t;
      const double expected = index == 9 ? 3 * normal : normal * (index / 6) * (index / 6);
      EXPECT_NEAR(radius, expected, 1e-3 * normal) << station << " " << index;
      // The form lies between 0 and t/2: its maximum is the one asked for.
      for (int k = 0; k <= 2000; ++k) {
        const double y = f.halfThickness(k / 2000.0);
        EXPECT_GE(y, 0) << station << " " << index << " x = " << k / 2000.0;
        EXPECT_LE(y, t / 2 * (1 + 1e-12)) << station << " " << index << " x = " << k / 2000.0;
      }
    }
  }
}

TEST(ModifiedThickness, OutOfRangeValuesAreRefusedWithAReason) {
  EXPECT_EQ(modifiedThicknessUnsupported(0.12, 6, 0.3), "");
  EXPECT_EQ(modifiedThicknessUnsupported(0.0, 0, 0.1), "");
  EXPECT_EQ(modifiedThicknessUnsupported(0.5, 9, 0.6), "");
  // Beyond about 0.62 the aft polynomial has a minimum at the station, not a maximum.
  for (auto [t, index, station] : {std::tuple{-0.01, 6.0, 0.3}, {0.51, 6.0, 0.3}, {0.12, -1.0, 0.3},
                                   {0.12, 9.5, 0.3}, {0.12, 6.0, 0.0}, {0.12, 6.0, 0.05}, {0.12, 6.0, 0.65},
                                   {0.12, 0.0, 0.7}, {0.5, 9.0, 0.9}, {0.12, 6.0, 1.0}, {NAN, 6.0, 0.3},
                                   {0.12, INFINITY, 0.3}})
    EXPECT_NE(modifiedThicknessUnsupported(t, index, station), "") << t << " " << index << " " << station;
}

TEST(CosineStations, PairsShareTheirStationAndOddCountsHaveTheLeadingEdge) {
  for (int n : {6, 7, 120, 121, 401}) {
    EXPECT_EQ(cosineStation(1, n), 1.0);
    EXPECT_EQ(cosineStation(n, n), 1.0);
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(cosineStation(i, n), cosineStation(n + 1 - i, n)) << n << " " << i;
      EXPECT_NEAR(cosineStation(i, n), 0.5 * (1 + std::cos(2 * std::numbers::pi * (i - 1) / (n - 1))), 1e-15);
    }
    if (n % 2 == 1) {
      EXPECT_EQ(cosineStation((n + 1) / 2, n), 0.0);
    }
  }
}

TEST(ModifiedSections, SymmetricSectionsAreExactMirrorsOnTheStations) {
  const SectionPoints s = naca16Section({0, 12}, 121);
  ASSERT_EQ(s.count(), 121);
  const ModifiedThickness form(0.12, kNaca16Index, kNaca16MaxThicknessStation);
  for (int i = 1; i <= 121; ++i) {
    const int j = 122 - i;
    EXPECT_EQ(s.x[i - 1], cosineStation(i, 121));
    EXPECT_EQ(s.y[i - 1], -s.y[j - 1]);
    EXPECT_DOUBLE_EQ(std::fabs(s.y[i - 1]), form.halfThickness(s.x[i - 1]));
    if (i < 61) {
      EXPECT_LT(s.y[i - 1], 0) << i;  // the lower surface first
    }
  }
  EXPECT_EQ(s.x[60], 0.0);
  EXPECT_EQ(s.y[60], 0.0);
}

TEST(ModifiedSections, CamberedSectionsLayTheThicknessNormalToTheirMeanLine) {
  const struct {
    const char* what;
    SectionPoints s;
    ModifiedThickness form;
    std::function<MeanLinePoint(double)> mean;
    double first, last;  // stations where the offset's slope is taken at most
  } cases[] = {
      {"2312-63", modifiedNaca4Section({2, 3, 12, 6, 3}, 121), ModifiedThickness(0.12, 6, 0.3),
       [](double x) { return naca4MeanLine(0.02, 0.3, x); }, 0, 1},
      {"6415-45", modifiedNaca4Section({6, 4, 15, 4, 5}, 80), ModifiedThickness(0.15, 4, 0.5),
       [](double x) { return naca4MeanLine(0.06, 0.4, x); }, 0, 1},
      {"23012-64", modifiedNaca5Section({2, 3, 0, 12, 6, 4}, 121), ModifiedThickness(0.12, 6, 0.4),
       [](double x) { return naca5MeanLine(*naca5StandardMeanLine(0.15, 0.3), x); }, 0, 1},
      {"44115-35", modifiedNaca5Section({4, 4, 1, 15, 3, 5}, 100), ModifiedThickness(0.15, 3, 0.5),
       [](double x) { return naca5MeanLine(*naca5ReflexedMeanLine(0.2, 0.6), x); }, 0, 1},
      {"16-314", naca16Section({3, 14}, 121), ModifiedThickness(0.14, 4, 0.5),
       [](double x) { return naca6MeanLine(x, 1.0, 0.3); }, 0.005, 0.995},
  };
  for (const auto& c : cases) {
    const int n = c.s.count();
    ASSERT_GT(n, 0) << c.what;
    for (int i = 1; 2 * i <= n; ++i) {
      const int j = n + 1 - i;
      const double X = cosineStation(i, n);
      // The pair's mid-point is the mean line at its station, its half-distance the thickness,
      // and the line between the two points is normal to the mean line.
      EXPECT_NEAR(0.5 * (c.s.x[i - 1] + c.s.x[j - 1]), X, 1e-15) << c.what << " " << i;
      EXPECT_NEAR(0.5 * (c.s.y[i - 1] + c.s.y[j - 1]), c.mean(X).yc, 1e-15) << c.what << " " << i;
      const double dx = c.s.x[j - 1] - c.s.x[i - 1], dy = c.s.y[j - 1] - c.s.y[i - 1];
      EXPECT_NEAR(0.5 * std::hypot(dx, dy), c.form.halfThickness(X), 1e-15) << c.what << " " << i;
      const double slope = c.mean(std::clamp(X, c.first, c.last)).slope;
      EXPECT_NEAR(dx + slope * dy, 0, 1e-14) << c.what << " " << i;
    }
  }
}

TEST(ModifiedSections, SixteenSeriesCamberAndTrailingEdge) {
  // a = 1.0 line: yc(0.5) = c_li ln 2 / (4 pi); for 16-314 0.016548 at mid-chord.
  const SectionPoints s = naca16Section({3, 14}, 121);
  EXPECT_NEAR(0.5 * (s.y[30] + s.y[90]), 0.3 * std::log(2.0) / (4 * std::numbers::pi), 1e-12);
  EXPECT_NEAR(0.5 * (s.y[30] + s.y[90]), 0.016548, 1e-6);
  // The trailing-edge gap is 0.02 t, laid normal to the mean line at 0.995.
  EXPECT_NEAR(std::hypot(s.x[120] - s.x[0], s.y[120] - s.y[0]), 0.02 * 0.14, 1e-15);
  EXPECT_LT(std::fabs(s.x[120] - s.x[0]), 0.2 * 0.02 * 0.14);
  for (double v : s.x) EXPECT_TRUE(std::isfinite(v));
  for (double v : s.y) EXPECT_TRUE(std::isfinite(v));
}

TEST(ModifiedSections, UnsupportedRequestsGiveAReasonAndNoPoints) {
  const ModifiedNaca4Request bad4[] = {{10, 3, 12, 6, 3}, {2, -1, 12, 6, 3}, {2, 3, 60, 6, 3},
                                       {2, 3, 12, 10, 3}, {2, 3, 12, 6, 0},  {2, 3, 12, 6, 7}};
  for (const auto& r : bad4) {
    EXPECT_NE(modifiedNaca4Unsupported(r), "");
    EXPECT_EQ(modifiedNaca4Section(r, 121).count(), 0);
  }
  const ModifiedNaca5Request bad5[] = {{2, 0, 0, 12, 6, 3},  {2, 9, 0, 12, 6, 3},   {10, 3, 0, 12, 6, 3},
                                       {2, 3, 2, 12, 6, 3},  {2, 3, 0.5, 12, 6, 3}, {2, 3, 0, 12, 6, 0},
                                       {-1, 3, 0, 12, 6, 3}, {2, 3, 1, 51, 6, 3}};
  for (const auto& r : bad5) {
    EXPECT_NE(modifiedNaca5Unsupported(r), "");
    EXPECT_EQ(modifiedNaca5Section(r, 121).count(), 0);
  }
  EXPECT_EQ(modifiedNaca5Unsupported({0, 1, 0, 0, 0, 1}), "");
  EXPECT_EQ(modifiedNaca5Unsupported({9, 8, 1, 50, 9, 6}), "");
  EXPECT_EQ(modifiedNaca5Unsupported({2.5, 3.5, 1, 12.5, 6.5, 3.5}), "");
  EXPECT_EQ(modifiedNaca4Unsupported({0, 0, 0, 0, 1}), "");
  EXPECT_EQ(modifiedNaca4Unsupported({9, 9, 50, 9, 6}), "");
  EXPECT_NE(naca16Unsupported({10, 12}), "");
  EXPECT_NE(naca16Unsupported({-1, 12}), "");
  EXPECT_NE(naca16Unsupported({3, 51}), "");
  EXPECT_EQ(naca16Section({3, 12}, 1).count(), 0);
  EXPECT_EQ(naca16Section({3, 12}, 402).count(), 0);
  // Zero thickness: the mean line alone, each lower point on its upper partner.
  const SectionPoints flat = modifiedNaca4Section({2, 4, 0, 6, 3}, 21);
  for (int i = 1; i <= 21; ++i) EXPECT_EQ(flat.y[i - 1], flat.y[21 - i]);
}
