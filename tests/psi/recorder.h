// A canvas for the contour tracer that records what it draws.
#pragma once

#include "psi/contour.h"

#include <cstdint>
#include <vector>

namespace psitest {

struct Segment {
  double x1, y1, x2, y2;
  std::uint32_t colour;
};

struct Recorder : psi::ContourCanvas {
  // Everything in drawing order: a start point is a segment of length zero with colour
  // kStartPoint.
  static constexpr std::uint32_t kStartPoint = 0xFFFFFFFFu;
  std::vector<Segment> drawn;
  std::vector<psi::TraceEnd> ends;
  double cx = 0, cy = 0;

  void pset(double x, double y) override {
    drawn.push_back({x, y, x, y, kStartPoint});
    cx = x;
    cy = y;
  }
  void lineTo(double x, double y, std::uint32_t colour) override { line(cx, cy, x, y, colour); }
  void line(double x1, double y1, double x2, double y2, std::uint32_t colour) override {
    drawn.push_back({x1, y1, x2, y2, colour});
    cx = x2;
    cy = y2;
  }
  void traceEnded(psi::TraceEnd e) override { ends.push_back(e); }

  std::vector<Segment> segments() const {
    std::vector<Segment> s;
    for (const Segment& d : drawn)
      if (d.colour != kStartPoint) s.push_back(d);
    return s;
  }
  std::size_t startPoints() const { return drawn.size() - segments().size(); }
};

}  // namespace psitest
