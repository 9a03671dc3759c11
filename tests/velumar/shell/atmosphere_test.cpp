// The standard atmosphere against the published 1976 US Standard Atmosphere (geometric
// altitude), the unit conversions, and the isentropic ratios against the published
// isentropic flow tables for gamma = 1.4.
#include "velumar/shell/atmosphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velumar;

namespace {

AtmosphereState at(double altm) {
  AtmosphereState s;
  s.altm = altm;
  EXPECT_EQ(ComputeStandardAtmosphere(s), AtmosphereResult::Computed) << altm;
  return s;
}

// The geometric altitude of a geopotential one, m.
double geometricOf(double h) {
  const double r0 = 6356766;
  return h * r0 / (r0 - h);
}

void expectWithinPercent(double value, double reference, double percent, const char* what, double z) {
  EXPECT_NEAR(value, reference, std::abs(reference) * percent / 100) << what << " at " << z << " m";
}

}  // namespace

// Published 1976 standard atmosphere, geometric altitude: T K, p Pa, rho kg/m^3, a m/s,
// mu kg/(m s), nu m^2/s.
TEST(StandardAtmosphere, AgreesWithThePublishedTableFromSeaLevelTo80km) {
  struct Row {
    double z, T, p, rho, a, mu, nu;
  };
  const Row rows[] = {
      {0, 288.150, 101325, 1.2250, 340.29, 1.7894e-5, 1.4607e-5},
      {1000, 281.651, 89876, 1.1117, 336.43, 1.7579e-5, 1.5813e-5},
      {5000, 255.676, 54048, 0.73643, 320.55, 1.6282e-5, 2.2110e-5},
      {11000, 216.774, 22700, 0.36480, 295.15, 1.4223e-5, 3.8988e-5},
      {20000, 216.650, 5529.3, 0.088910, 295.07, 1.4216e-5, 1.5989e-4},
      {30000, 226.509, 1197.0, 0.018410, 301.71, 1.4753e-5, 8.0134e-4},
      {50000, 270.650, 79.779, 1.0269e-3, 329.80, 1.7037e-5, 1.6591e-2},
      {80000, 198.639, 1.0524, 1.8458e-5, 282.54, 1.3208e-5, 0.71557},
  };
  for (const Row& r : rows) {
    const AtmosphereState s = at(r.z);
    EXPECT_NEAR(s.tsm, r.T, 0.001) << "T at " << r.z << " m";
    expectWithinPercent(s.psm, r.p, 0.15, "p", r.z);
    expectWithinPercent(s.rsm, r.rho, 0.15, "rho", r.z);
    expectWithinPercent(s.csm, r.a, 0.01, "a", r.z);
    expectWithinPercent(s.viscm, r.mu, 0.03, "mu", r.z);
    expectWithinPercent(s.viskm, r.nu, 0.15, "nu", r.z);
  }
}

TEST(StandardAtmosphere, SeaLevelIsTheBaseOfTheLowestLayer) {
  const AtmosphereState s = at(0);
  EXPECT_EQ(s.tsm, 288.15);
  EXPECT_EQ(s.psm, 101325);
  EXPECT_DOUBLE_EQ(s.rsm, 101325 / (288.15 * 287.025));
}

TEST(StandardAtmosphere, SeaLevelInEnglishUnitsAgreesWithThePublishedValues) {
  AtmosphereState s = at(0);
  ConvertMetricToEnglish(s);
  EXPECT_NEAR(s.tse, 518.67, 0.001);
  EXPECT_NEAR(s.pse, 2116.22, 2116.22 * 0.0015);
  EXPECT_NEAR(s.rse, 0.0023769, 0.0023769 * 0.0015);
  EXPECT_NEAR(s.cse, 1116.45, 1116.45 * 0.0001);
  EXPECT_EQ(s.alte, 0);
}

TEST(StandardAtmosphere, PressureFallsOverEvery50mStepUpToTheTop) {
  double previous = at(-1000).psm;
  for (double z = -950; z <= 85950; z += 50) {
    const double p = at(z).psm;
    ASSERT_LT(p, previous * 0.995) << "at " << z << " m";
    previous = p;
  }
}

// Each layer's base values continue the layer below: a slip in a base temperature or pressure
// shows as a step where the geopotential altitude crosses the base. (Small steps remain: the
// tabulated bases belong to g = 9.80665 and R = 287.053, the formulas use 9.81 and 287.025.)
TEST(StandardAtmosphere, TemperatureAndPressureAreContinuousAtEveryLayerBase) {
  for (double base : {11000.0, 20000.0, 32000.0, 47000.0, 51000.0, 71000.0}) {
    const AtmosphereState below = at(geometricOf(base - 0.01));
    const AtmosphereState above = at(geometricOf(base + 0.01));
    EXPECT_NEAR(below.tsm, above.tsm, 1e-4) << base;
    EXPECT_NEAR(above.psm / below.psm, 1, 0.0015) << base;
  }
}

TEST(StandardAtmosphere, AltitudesNearTheLayerBoundsAndTheLimits) {
  // 11000 m geometric is 10981 m geopotential, still in the lowest layer; the isothermal layer
  // begins a little above it.
  EXPECT_GT(at(11000).tsm, 216.65);
  EXPECT_EQ(at(11020).tsm, 216.65);
  // Below sea level the lowest layer continues (published: 291.400 K, 107478 Pa at -500 m).
  const AtmosphereState low = at(-500);
  EXPECT_NEAR(low.tsm, 291.400, 0.001);
  EXPECT_NEAR(low.psm, 107478, 107478 * 0.0015);
  // Just below the top the last layer computes.
  const AtmosphereState top = at(85999.9);
  EXPECT_NEAR(top.tsm, 186.946, 0.01);
  EXPECT_GT(top.psm, 0);
}

TEST(StandardAtmosphere, AnAltitudeAtOrAboveTheTopChangesNothing) {
  const double refused[] = {
      86000, geometricOf(84852), 1e9,
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      -6356766,  // minus the earth radius: the geopotential altitude divides by zero
      -1e7,      // beyond it the geopotential altitude is large and positive
  };
  for (double z : refused) {
    AtmosphereState s = at(15000 * 0.3048);
    const AtmosphereState before = s;
    s.altm = z;
    EXPECT_EQ(ComputeStandardAtmosphere(s), AtmosphereResult::AboveLimit) << z;
    EXPECT_EQ(s.tsm, before.tsm);
    EXPECT_EQ(s.psm, before.psm);
    EXPECT_EQ(s.rsm, before.rsm);
    EXPECT_EQ(s.csm, before.csm);
    EXPECT_EQ(s.viscm, before.viscm);
    EXPECT_EQ(s.viskm, before.viskm);
  }
  EXPECT_STREQ(kAltitudeLimitMessage, "Sorry.  Please enter an altitude < 278,385 ft (84852 m)");
}

TEST(StandardAtmosphere, DeepBelowSeaLevelStaysFinite) {
  const AtmosphereState s = at(-6e6);
  for (double v : {s.tsm, s.psm, s.rsm, s.csm, s.viscm, s.viskm}) EXPECT_TRUE(std::isfinite(v));
}

TEST(UnitConversions, MetricToEnglishUsesItsOwnFactors) {
  AtmosphereState s;
  s.altm = 3048;
  s.tsm = 250;
  s.psm = 50000;
  s.rsm = 0.7;
  s.csm = 320;
  s.viscm = 1.6e-5;
  ConvertMetricToEnglish(s);
  EXPECT_DOUBLE_EQ(s.alte, 10000);
  EXPECT_DOUBLE_EQ(s.tse, 450);
  EXPECT_DOUBLE_EQ(s.pse, 50000 * 0.02089);
  EXPECT_DOUBLE_EQ(s.rse, 0.7 * 0.0019406);
  EXPECT_DOUBLE_EQ(s.cse, 320 * 3.281);
  EXPECT_DOUBLE_EQ(s.visce, 1.6e-5 * 0.0208854338);
  EXPECT_DOUBLE_EQ(s.viske, s.visce / s.rse);
}

// A change of units and back returns every property: the English-to-metric direction is the
// exact inverse of the other one.
TEST(UnitConversions, RoundTripsReturnTheSamePropertySet) {
  for (double z : {0.0, 4572.0, 30000.0, 80000.0}) {
    AtmosphereState s = at(z);
    ConvertMetricToEnglish(s);
    const AtmosphereState first = s;
    for (int trip = 0; trip < 10; ++trip) {
      ConvertEnglishToMetric(s);
      ConvertMetricToEnglish(s);
    }
    for (auto [a, b] : {std::pair{s.alte, first.alte}, {s.tse, first.tse}, {s.pse, first.pse}, {s.rse, first.rse},
                        {s.cse, first.cse}, {s.visce, first.visce}, {s.viske, first.viske}}) {
      EXPECT_NEAR(a, b, std::abs(b) * 1e-14 + 1e-12) << z;
    }
    ConvertEnglishToMetric(s);
    const AtmosphereState fresh = at(z);
    EXPECT_NEAR(s.psm, fresh.psm, fresh.psm * 1e-14) << z;
    EXPECT_NEAR(s.csm, fresh.csm, fresh.csm * 1e-14) << z;
    EXPECT_NEAR(s.viskm, fresh.viskm, fresh.viskm * 1e-14) << z;
  }
}

// Published isentropic flow table, gamma = 1.4 (T/T0, rho/rho0, p/p0).
TEST(IsentropicRelations, AgreeWithThePublishedTable) {
  struct Row {
    double M, T, rho, p;
  };
  for (const Row& r : {Row{0, 1, 1, 1}, Row{0.5, 0.95238, 0.88517, 0.84302}, Row{1, 0.83333, 0.63394, 0.52828},
                       Row{2, 0.55556, 0.23005, 0.12780}, Row{3, 0.35714, 0.076226, 0.027224}}) {
    const auto q = ComputeIsentropicRatios(r.M, 1.4);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->T, r.T, 1e-5) << r.M;
    EXPECT_NEAR(q->rho, r.rho, r.rho * 1e-4) << r.M;
    EXPECT_NEAR(q->p, r.p, r.p * 1e-4) << r.M;
  }
}

TEST(IsentropicRelations, RefuseARatioOfSpecificHeatsThatIsNotAboveOne) {
  for (double g : {1.0, 0.9, 0.7, 0.0, -1.4, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(usableGamma(g)) << g;
    EXPECT_FALSE(ComputeIsentropicRatios(3, g)) << g;
  }
  const auto q = ComputeIsentropicRatios(3, 1.0000001);
  ASSERT_TRUE(q);
  EXPECT_TRUE(std::isfinite(q->rho) && std::isfinite(q->p));
}
