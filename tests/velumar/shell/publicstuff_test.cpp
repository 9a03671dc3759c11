#include "velumar/shell/PublicStuff.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velumar;

TEST(PublicStuff, ZeroAndEmptyAtProcessStart) {
  resetToProcessStart();
  const PublicStuffData& s = PublicStuff;
  EXPECT_TRUE(s.AirfoilName.empty());
  EXPECT_EQ(s.AirfoilPointCount, 0);
  EXPECT_EQ(s.Chord, 0.0);
  EXPECT_TRUE(s.UnitSystem.empty());
  EXPECT_EQ(s.Reynolds, 0.0);
  EXPECT_TRUE(s.SweepMode.empty());
  EXPECT_TRUE(s.FactorsStale.empty());
  EXPECT_TRUE(s.TransitionCriterion.empty());
  EXPECT_EQ(s.AirfoilX.size(), 402u);  // 0..401
  EXPECT_EQ(s.ShapeFactor.size(), 402u);  // 0..401: a surface has at most n stations
  EXPECT_EQ(s.dpalpha.size(), 101u);  // 0..100
}

TEST(PublicStuff, StartUpValuesOfTheMainWindowsLoad) {
  resetToProcessStart();
  setProgramFolder("/opt/velumar/bin");
  applyStartupValues();
  const PublicStuffData& s = PublicStuff;
  EXPECT_EQ(s.UnitSystem, "English");
  EXPECT_EQ(s.ReynoldsPerLength, 3000000.0);
  EXPECT_EQ(s.Reynolds, 3000000.0);
  EXPECT_EQ(s.Mach, 0.1);
  EXPECT_EQ(s.FreestreamSpeed, 150.0);
  EXPECT_EQ(s.KinematicViscosity, 0.0002293);
  EXPECT_EQ(s.Pi, 4.0 * std::atan(1.0));
  EXPECT_EQ(s.AppFolder, "/opt/velumar/bin");
  EXPECT_EQ(s.AppDrive, "/o");
  // Still no airfoil: the analysis windows refuse while the name is empty.
  EXPECT_TRUE(s.AirfoilName.empty());
  EXPECT_EQ(s.AirfoilPointCount, 0);
  EXPECT_EQ(s.Chord, 0.0);
}

TEST(PublicStuff, PointCapacity) {
  EXPECT_TRUE(fitsPointArrays(401));
  EXPECT_TRUE(fitsPointArrays(0));
  EXPECT_FALSE(fitsPointArrays(402));
  EXPECT_FALSE(fitsPointArrays(-1));
}
