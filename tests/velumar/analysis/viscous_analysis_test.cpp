// Viscous analyses of whole sections as the analysis windows set them up (chord 1, the chord
// Reynolds number from the Reynolds box): results that must stay the same to the last bit, and
// layers tripped at and near the leading edge.
#include "panel_fixtures.h"
#include "velumar/airfoil/Naca4Generator.h"
#include "velumar/analysis/AirfoilPerformance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace velumar;
using namespace paneltest;

namespace {

// The current airfoil: a NACA 4-digit section of n points from the program's generator, which
// also sets the chord to 1 as the section windows do.
void useNaca4(const char* designation, int n) {
  ASSERT_TRUE(ComputeNaca4Coordinates(designation, static_cast<std::int16_t>(n)));
  PublicStuff.AirfoilPointCount = static_cast<std::int16_t>(n);
  ASSERT_EQ(PublicStuff.Chord, 1.0);
}

// FNV-1a over the bytes of a run of doubles: equal only when every bit is.
std::uint64_t bitsHash(const double* v, std::size_t count) {
  std::uint64_t h = 14695981039346656037ull;
  const auto* b = reinterpret_cast<const unsigned char*>(v);
  for (std::size_t k = 0; k < count * sizeof(double); ++k) h = (h ^ b[k]) * 1099511628211ull;
  return h;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What an analysis leaves: the coefficients, the transition and separation points, and
// (as bit hashes) the layer thicknesses, the pressures and the shared shape-factor tables.
struct Fingerprint {
  std::vector<std::pair<const char*, double>> values;
  std::vector<std::pair<const char*, std::uint64_t>> hashes;
};

Fingerprint fingerprintOf(const AirfoilPerformance& r) {
  const auto& p = PublicStuff;
  const int n = p.AirfoilPointCount;
  Fingerprint f;
  f.values = {{"Cl", r.LiftCoef},
              {"Cd", r.DragCoef.value_or(-1.0)},
              {"CmLE", r.MomentCoefLE},
              {"CmQC", r.MomentCoefQC},
              {"LowerTransX", r.LowerTransX.value_or(-1.0)},
              {"UpperTransX", r.UpperTransX.value_or(-1.0)},
              {"LowerSepX", r.LowerSepX.value_or(-1.0)},
              {"UpperSepX", r.UpperSepX.value_or(-1.0)},
              {"UpperThicknessTE", r.UpperThickness.back()},
              {"LowerThicknessTE", r.LowerThickness.back()}};
  f.hashes = {{"UpperThickness", bitsHash(r.UpperThickness.data(), r.UpperThickness.size())},
              {"LowerThickness", bitsHash(r.LowerThickness.data(), r.LowerThickness.size())},
              {"PanelCp", bitsHash(&p.PanelCp[1], n)},
              {"NodeCp", bitsHash(&p.NodeCp[1], n)},
              {"ShapeFactor", bitsHash(&p.ShapeFactor[1], n)},
              {"HeadShapeFactor", bitsHash(&p.HeadShapeFactor[1], n)}};
  return f;
}

struct Case {
  const char* name;
  const char* section;
  int points;
  double alpha, reynolds;
  const char* criterion;
  double trip;
  bool laminarOnly;
  Fingerprint expected;
};

}  // namespace

// Analyses in which no turbulent step drives the momentum thickness to zero: their numbers
// are fixed to the last bit (values recorded from the explicit march, one step per station).
TEST(ViscousAnalysis, AnalysesWithoutThetaOvershootKeepTheirBits) {
  SolverFolder folder;
  const Case cases[] = {
      {"2412 at 4 deg, Re 3e6, Michel", "2412", 161, 4.0, 3e6, "Michel", 0, false,
        {{{"Cl", 0x1.7f683c9d2a337p-1},
         {"Cd", 0x1.38ee537209cb6p-8},
         {"CmLE", -0x1.fd2743bba1365p-3},
         {"CmQC", -0x1.fab2ffe75f6dcp-5},
         {"LowerTransX", 0x1.c8a1b64d44e6cp-1},
         {"UpperTransX", 0x1.60fff8a581b7fp-2},
         {"LowerSepX", 0x1.ffffffde28546p-1},
         {"UpperSepX", 0x1.ff37eb91b45e1p-1},
         {"UpperThicknessTE", 0x1.05595e20f364ep-5},
         {"LowerThicknessTE", 0x1.05bea84e7bd6bp-7}},
         {{"UpperThickness", 0x100869a39f287b3eull},
         {"LowerThickness", 0xa10eb5b65894dbcfull},
         {"PanelCp", 0xd97d124124b7f47full},
         {"NodeCp", 0xa515ed2c48dd82cdull},
         {"ShapeFactor", 0x2f28321af04c31cbull},
         {"HeadShapeFactor", 0xaae1219f9e2f2726ull}}}},
      {"0012 at 0 deg, Re 6e6, Cebeci-Smith", "0012", 161, 0.0, 6e6, "Cebeci", 0, false,
        {{{"Cl", 0x1.2cd188770389p-17},
         {"Cd", 0x1.55b986a96f916p-9},
         {"CmLE", -0x1.2cc262c5e193p-17},
         {"CmQC", -0x1.c31c015041618p-18},
         {"LowerTransX", 0x1.3bc3134b29f7ap-1},
         {"UpperTransX", 0x1.3bc3134b29f77p-1},
         {"LowerSepX", 0x1p+0},
         {"UpperSepX", 0x1p+0},
         {"UpperThicknessTE", 0x1.26510a11b0f56p-6},
         {"LowerThicknessTE", 0x1.26510a11af74ep-6}},
         {{"UpperThickness", 0xf4232f7fbe14ae73ull},
         {"LowerThickness", 0x5cba3825f4042c70ull},
         {"PanelCp", 0x4fc27027b7c84659ull},
         {"NodeCp", 0xd53b82e8e3a589beull},
         {"ShapeFactor", 0x0084a7d4f45dd955ull},
         {"HeadShapeFactor", 0x1fae35926af1d377ull}}}},
      {"2412 at 2 deg, Re 6e6, forced at 0.05", "2412", 161, 2.0, 6e6, "Forced", 0.05, false,
        {{{"Cl", 0x1.0435ad22cc677p-1},
         {"Cd", 0x1.b964fb95aff44p-8},
         {"CmLE", -0x1.7cd4dfbf09223p-3},
         {"CmQC", -0x1.e31d075241808p-5},
         {"LowerTransX", 0x1.d87cdb076589p-5},
         {"UpperTransX", 0x1.a46307bb6e0a8p-5},
         {"LowerSepX", 0x1.ffffffde28546p-1},
         {"UpperSepX", 0x1.ffcdf661daa31p-1},
         {"UpperThicknessTE", 0x1.1ce1c8a355e34p-4},
         {"LowerThicknessTE", 0x1.b2e42304016f4p-6}},
         {{"UpperThickness", 0xa5d58ccd48e815eaull},
         {"LowerThickness", 0x54d2820a06791becull},
         {"PanelCp", 0x871b6417eeb7813dull},
         {"NodeCp", 0xc28af0ced83d2e5bull},
         {"ShapeFactor", 0x010116e6f474bcacull},
         {"HeadShapeFactor", 0x7708842134a53603ull}}}},
      {"0012 at 3 deg, Re 3e6, Laminar Only", "0012", 161, 3.0, 3e6, "Wazzan", 0, true,
        {{{"Cl", 0x1.72a23308223b1p-2},
         {"Cd", 0x1.d0e63c592b291p-10},
         {"CmLE", -0x1.829b7e8e89024p-4},
         {"CmQC", -0x1.079a463ea70bp-8},
         {"LowerTransX", 0x1.8e39d9cd73464p-1},
         {"UpperTransX", 0x1.61c8864680b57p-2},
         {"LowerSepX", 0x1p+0},
         {"UpperSepX", 0x1p+0},
         {"UpperThicknessTE", 0x0p+0},
         {"LowerThicknessTE", 0x0p+0}},
         {{"UpperThickness", 0x5f2a8f1e314f3481ull},
         {"LowerThickness", 0xcc9d0314e6445869ull},
         {"PanelCp", 0x2d56c189af0dbd1dull},
         {"NodeCp", 0xcd655038e6c00b32ull},
         {"ShapeFactor", 0x6f13cb75ca331cb0ull},
         {"HeadShapeFactor", 0x1905ee892c8a200eull}}}},
      {"2412 at 12 deg, Re 6e6, Wazzan", "2412", 181, 12.0, 6e6, "Wazzan", 0, false,
        {{{"Cl", 0x1.b31f9b865aeaep+0},
         {"Cd", 0x1.c011557cc5893p-7},
         {"CmLE", -0x1.f548ad97c9b8ap-2},
         {"CmQC", -0x1.2e8f82484476cp-4},
         {"LowerTransX", 0x1.e1c841d59b5a8p-1},
         {"UpperTransX", 0x1.91d67f7a86f91p-8},
         {"LowerSepX", 0x1.ffffffde28546p-1},
         {"UpperSepX", 0x1.ed864b7d67647p-1},
         {"UpperThicknessTE", 0x1.ffe47ea06e4dp-5},
         {"LowerThicknessTE", 0x1.f484edf2a273ep-9}},
         {{"UpperThickness", 0x08b71b6362912202ull},
         {"LowerThickness", 0x668f1b906549894cull},
         {"PanelCp", 0xcd5192dcde6045e5ull},
         {"NodeCp", 0xfb33d02183891a5aull},
         {"ShapeFactor", 0x8111a0f0537adff1ull},
         {"HeadShapeFactor", 0x063473c5a81bfd5cull}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    useNaca4(c.section, c.points);
    PublicStuff.Reynolds = c.reynolds;
    PublicStuff.TransitionCriterion = c.criterion;
    PublicStuff.ForcedTransitionX = c.trip;
    AirfoilPerformance r;
    ASSERT_FALSE(ComputeAirfoilPerformance(c.alpha, false, c.laminarOnly, r));
    const Fingerprint got = fingerprintOf(r);
    ASSERT_EQ(got.values.size(), c.expected.values.size());
    for (std::size_t k = 0; k < got.values.size(); ++k) {
      EXPECT_TRUE(sameBits(got.values[k].second, c.expected.values[k].second))
          << got.values[k].first << " " << std::hexfloat << got.values[k].second << " want "
          << c.expected.values[k].second;
    }
    ASSERT_EQ(got.hashes.size(), c.expected.hashes.size());
    for (std::size_t k = 0; k < got.hashes.size(); ++k) {
      EXPECT_EQ(got.hashes[k].second, c.expected.hashes[k].second) << got.hashes[k].first;
    }
  }
}

namespace {

// The analysis of the current airfoil at Re 6e6 with transition forced at x/c = trip.
AirfoilPerformance tripped(double alpha, double trip) {
  PublicStuff.Reynolds = 6e6;
  PublicStuff.TransitionCriterion = "Forced";
  PublicStuff.ForcedTransitionX = trip;
  AirfoilPerformance r;
  EXPECT_FALSE(ComputeAirfoilPerformance(alpha, false, false, r));
  return r;
}

}  // namespace

// A layer tripped at or near the leading edge of NACA 0012 at 0 deg and NACA 2412 at 4 deg,
// 161 points, Re 6e6: fully turbulent from the trip, it stays attached past mid-chord on
// both surfaces and gives a section drag of the order that Abbott and von Doenhoff publish
// for standard roughness at this Reynolds number (NACA 0012 near 0.008; the method's
// Squire-Young factor 1.83 and Head's entrainment put it somewhat lower). The steep rise of
// the edge speed behind the stagnation point must not thin the turbulent layer to nothing.
TEST(ViscousAnalysis, LayerTrippedNearTheLeadingEdgeHasItsDrag) {
  SolverFolder folder;
  for (const auto& [section, alpha] : {std::pair{"0012", 0.0}, std::pair{"2412", 4.0}}) {
    useNaca4(section, 161);
    for (double trip : {0.0, 0.001, 0.002, 0.005}) {
      SCOPED_TRACE(std::string(section) + " tripped at " + std::to_string(trip));
      const AirfoilPerformance r = tripped(alpha, trip);
      ASSERT_TRUE(r.DragCoef);
      EXPECT_GE(*r.DragCoef, 0.005);
      EXPECT_LE(*r.DragCoef, 0.012);
      EXPECT_GT(*r.UpperSepX, 0.5);
      EXPECT_GT(*r.LowerSepX, 0.5);
      EXPECT_LE(*r.UpperTransX, trip + 0.01);
      EXPECT_LE(*r.LowerTransX, trip + 0.01);
      if (alpha == 0.0) {
        EXPECT_LT(std::fabs(r.LiftCoef), 1e-4);  // symmetric at zero incidence
      }
    }
  }
}

// As the trip moves aft from the leading edge to 10 % chord, the drag falls smoothly with the
// growing laminar run: no jump between neighbouring trip positions 0.0025 apart.
TEST(ViscousAnalysis, DragFollowsTheTripSmoothly) {
  SolverFolder folder;
  for (const auto& [section, alpha] : {std::pair{"0012", 0.0}, std::pair{"2412", 4.0}}) {
    SCOPED_TRACE(section);
    useNaca4(section, 161);
    std::vector<double> cd;
    for (int k = 0; k <= 40; ++k) {
      const AirfoilPerformance r = tripped(alpha, 0.0025 * k);
      ASSERT_TRUE(r.DragCoef) << k;
      cd.push_back(*r.DragCoef);
    }
    for (std::size_t k = 1; k < cd.size(); ++k) EXPECT_LT(std::fabs(cd[k] - cd[k - 1]), 1e-4) << k;
    EXPECT_LT(cd.back(), cd.front());  // a longer laminar run, less drag
  }
}

// A turbulent layer that separates at its first station near the leading edge leaves no drag
// estimate (the laminar march's value there is no drag of the section): NACA 0012 at a low
// Reynolds number, where Michel's criterion and the short laminar run put transition at the
// suction peak. Where the laminar layer has run into the rear half of the surface before the
// turbulent one separates (the lower surface of NACA 4412 at 11 deg, Re 5e5), its value
// stands as the surface's estimate.
TEST(ViscousAnalysis, FirstStationSeparationNearTheNoseHasNoDrag) {
  SolverFolder folder;
  useNaca4("0012", 61);
  PublicStuff.Reynolds = 1e5;
  PublicStuff.TransitionCriterion = "Michel";
  AirfoilPerformance r;
  ASSERT_FALSE(ComputeAirfoilPerformance(4.0, false, false, r));
  EXPECT_FALSE(r.DragCoef);
  EXPECT_LT(*r.UpperSepX, 0.05);
  EXPECT_GT(r.LiftCoef, 0.3);  // lift and moments are still the pressure integrals
  ASSERT_FALSE(ComputeAirfoilPerformance(0.0, false, false, r));
  ASSERT_TRUE(r.DragCoef);
  EXPECT_GT(*r.DragCoef, 0.0);
  // Inviscid Only: no layers, drag 0.
  ASSERT_FALSE(ComputeAirfoilPerformance(4.0, true, false, r));
  EXPECT_EQ(r.DragCoef, 0.0);

  useNaca4("4412", 61);
  PublicStuff.Reynolds = 5e5;
  ASSERT_FALSE(ComputeAirfoilPerformance(11.0, false, false, r));
  EXPECT_GT(*r.LowerTransX, 0.9);
  EXPECT_GT(*r.LowerSepX, *r.LowerTransX);
  ASSERT_TRUE(r.DragCoef);
  EXPECT_GT(*r.DragCoef, 0.005);
}
