// Published coordinate files of the reference data, and the current airfoil in the same form,
// for comparing the closed-form generators with the published sections.
#pragma once

#include "velumar/shell/PublicStuff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace testdata {

struct Point {
  double x, y;
};

// A published coordinate file: a title line, then x y pairs from the trailing edge over the
// upper surface to the leading edge and back over the lower surface.
struct PublishedSection {
  std::vector<Point> upper, lower;  // both from the leading edge aft
};

inline PublishedSection readPublished(const std::string& file) {
  std::ifstream in(std::string(SUITE_REFERENCE_DIR) + "/airfoils/" + file);
  EXPECT_TRUE(in.good()) << file;
  std::string line;
  std::getline(in, line);
  std::vector<Point> all;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Point p;
    if (fields >> p.x >> p.y) all.push_back(p);
  }
  const auto le = std::min_element(all.begin(), all.end(), [](Point a, Point b) { return a.x < b.x; });
  PublishedSection s;
  s.upper.assign(std::make_reverse_iterator(le + 1), all.rend());
  s.lower.assign(le, all.end());
  return s;
}

// y of a surface at x, by linear interpolation between the points of the surface that
// bracket it (the surface runs aft from the leading edge).
inline double yAt(const std::vector<Point>& surface, double x) {
  for (size_t i = surface.size() - 1; i > 0; --i) {
    const Point a = surface[i - 1], b = surface[i];
    if (a.x <= x && x <= b.x) return b.x == a.x ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  }
  ADD_FAILURE() << "x = " << x << " is not on the surface";
  return 0;
}

// The current airfoil as two surfaces from the leading edge aft, with x scaled by `stretch`.
inline void ourSurfaces(int n, double stretch, std::vector<Point>& lower, std::vector<Point>& upper) {
  using velumar::PublicStuff;
  lower.clear();
  upper.clear();
  const int le = (n + 1) / 2;
  for (int i = le; i >= 1; --i) lower.push_back({PublicStuff.AirfoilX[i] * stretch, PublicStuff.AirfoilY[i]});
  for (int i = n + 1 - le; i <= n; ++i) upper.push_back({PublicStuff.AirfoilX[i] * stretch, PublicStuff.AirfoilY[i]});
}

// The largest difference between the published surfaces and ours (stretched back by
// `stretch`) at the published stations from xFrom to 1, and how many stations were compared.
struct Agreement {
  double worst = 0;
  int compared = 0;
};
inline Agreement compareWithPublished(const PublishedSection& pub, int n, double stretch, double xFrom) {
  std::vector<Point> lower, upper;
  ourSurfaces(n, stretch, lower, upper);
  Agreement a;
  for (const auto* side : {&pub.upper, &pub.lower}) {
    const auto& ours = side == &pub.upper ? upper : lower;
    for (const Point& p : *side) {
      if (p.x < xFrom || p.x > 1.0) continue;
      a.worst = std::max(a.worst, std::fabs(yAt(ours, p.x) - p.y));
      ++a.compared;
    }
  }
  return a;
}

}  // namespace testdata
