// Helpers of the panel-method tests: a sandbox program folder with the solver programs,
// airfoils from published coordinate files, and sections with closed-form results
// (NACA 4-digit sections, Karman-Trefftz airfoils with their exact potential flow, a circle).
#pragma once

#include "velumar/analysis/PanelSystem.h"
#include "velumar/shell/PublicStuff.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paneltest {

namespace fs = std::filesystem;
using Points = std::vector<std::pair<double, double>>;  // points 1..n stored from index 0

inline const double kPi = 4.0 * std::atan(1.0);

// A temporary program folder holding links to pardune and stavix (or wrappers that log each
// start to "starts.log" before they run the real program), made PublicStuff.AppFolder. The
// wait for soln.dat polls every 5 ms, so that the many analyses of the tests run fast; the
// protocol is otherwise the program's own.
class SolverFolder {
 public:
  enum class Programs { Linked, Logged, None };
  explicit SolverFolder(Programs programs = Programs::Linked) {
    char tmpl[] = "/tmp/panel_test_XXXXXX";
    dir_ = mkdtemp(tmpl);
    for (const char* name : {"pardune", "stavix"}) {
      const fs::path real = fs::path(SUITE_BIN_DIR) / name;
      if (programs == Programs::Linked) fs::create_symlink(real, dir_ / name);
      if (programs == Programs::Logged)
        writeScript(name, "echo " + std::string(name) + " >> starts.log\nexec '" + real.string() + "'\n");
    }
    velumar::resetToProcessStart();
    velumar::applyStartupValues();
    velumar::setProgramFolder(dir_.string());
    savedWait_ = velumar::PanelSolverWait();
    velumar::PanelSolverWait().poll = std::chrono::milliseconds(5);
    velumar::PanelSolverWait().limit = std::chrono::milliseconds(30000);
  }
  ~SolverFolder() {
    velumar::PanelSolverWait() = savedWait_;
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  SolverFolder(const SolverFolder&) = delete;
  SolverFolder& operator=(const SolverFolder&) = delete;

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  const fs::path& dir() const { return dir_; }

  // A program of the folder that runs the given shell script.
  void writeScript(const std::string& name, const std::string& body) const {
    const fs::path p = dir_ / name;
    fs::remove(p);
    std::ofstream(p) << "#!/bin/sh\n" << body;
    fs::permissions(p, fs::perms::owner_all);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The programs started so far, in order, from starts.log.
  std::vector<std::string> starts() const {
    std::vector<std::string> names;
    std::istringstream in(read("starts.log"));
    for (std::string line; std::getline(in, line);) names.push_back(line);
    return names;
  }

 private:
  fs::path dir_;
  exchange::WaitOptions savedWait_;
};

// Makes `points` the current airfoil (point 1 at the trailing edge, the lower surface first).
inline void setAirfoil(const Points& points, const std::string& name = "test section") {
  auto& s = velumar::PublicStuff;
  s.AirfoilPointCount = static_cast<std::int16_t>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    s.AirfoilX[i + 1] = points[i].first;
    s.AirfoilY[i + 1] = points[i].second;
  }
  s.AirfoilName = name;
  s.Chord = 1.0;
}

// A published coordinate file (title line, then x y pairs from the trailing edge over the
// upper surface to the leading edge and back over the lower), turned into the stored order.
inline Points referenceAirfoil(const std::string& file) {
  std::ifstream in(std::string(SUITE_REFERENCE_DIR) + "/airfoils/" + file);
  std::string line;
  std::getline(in, line);
  Points pts;
  double x, y;
  while (in >> x >> y) pts.emplace_back(x, y);
  return Points(pts.rbegin(), pts.rend());
}

// A NACA 4-digit section from the published equations (Abbott and von Doenhoff, Theory of
// Wing Sections, section 6.4): thickness laid normal to the two-parabola mean line, on a
// cosine spacing of n points stretched by 1.00893 so that the trailing edge closes.
inline Points naca4(double m, double p, double t, int n) {
  Points pts;
  for (int i = 1; i <= n; ++i) {
    const double theta = 2.0 * kPi * (i - 1) / (n - 1);
    const double x = 0.504465 * (1.0 + std::cos(theta));
    const double yt =
        5.0 * t * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
    double yc = 0.0, slope = 0.0;
    if (m > 0.0) {
      if (x < p) {
        yc = m * x * (2 * p - x) / (p * p);
        slope = 2 * m * (p - x) / (p * p);
      } else {
        yc = m * (1 - 2 * p + x * (2 * p - x)) / ((1 - p) * (1 - p));
        slope = 2 * m * (p - x) / ((1 - p) * (1 - p));
      }
    }
    const double tc = std::atan(slope);
    const double X = x / 1.00893;
    const double sign = 2 * (i - 1) < n - 1 ? -1.0 : 1.0;  // the lower surface first
    pts.emplace_back(X - sign * std::fabs(yt) * std::sin(tc), yc + sign * std::fabs(yt) * std::cos(tc));
  }
  return pts;
}

// A Karman-Trefftz airfoil: the circle through zeta = 1 with its centre at (-mu_x, mu_y)
// mapped by (z - k) / (z + k) = ((zeta - 1) / (zeta + 1))^k, k = 2 - tau/pi for a
// trailing-edge angle tau (k = 2: the Joukowski airfoil z = zeta + 1/zeta). The mapping
// leaves the far field alone (z ~ zeta), so the potential flow round the circle with the
// Kutta condition at zeta = 1 gives the exact surface speed and the exact lift.
struct KarmanTrefftz {
  double k, muX, muY;
  std::complex<double> centre() const { return {-muX, muY}; }
  double radius() const { return std::abs(std::complex<double>(1.0, 0.0) - centre()); }
  double beta() const { return std::asin(muY / radius()); }
  std::complex<double> ratio(std::complex<double> zeta) const { return std::pow((zeta - 1.0) / (zeta + 1.0), k); }
  std::complex<double> map(std::complex<double> zeta) const {
    const auto w = ratio(zeta);
    return k * (1.0 + w) / (1.0 - w);
  }
  std::complex<double> derivative(std::complex<double> zeta) const {
    const auto w = ratio(zeta);
    return 4.0 * k * k * w / ((1.0 - w) * (1.0 - w) * (zeta * zeta - 1.0));
  }
  // The circle's point at polar angle theta about the centre.
  std::complex<double> onCircle(double theta) const { return centre() + radius() * std::polar(1.0, theta); }
  double circulation(double alpha) const { return 4.0 * kPi * radius() * std::sin(alpha + beta()); }
  // The exact pressure coefficient at the circle's point theta, free stream 1 at alpha.
  double cp(double theta, double alpha) const {
    const double R = radius();
    const auto d = onCircle(theta) - centre();
    const std::complex<double> i(0.0, 1.0);
    const auto w =
        std::polar(1.0, -alpha) - R * R * std::polar(1.0, alpha) / (d * d) + i * circulation(alpha) / (2.0 * kPi * d);
    return 1.0 - std::norm(w / derivative(onCircle(theta)));
  }
  double trailingEdgeTheta() const { return std::arg(std::complex<double>(1.0, 0.0) - centre()); }
  // The chord: from the trailing edge z = k to the leftmost point of the contour.
  double chord() const {
    double xmin = 1e300;
    for (int j = 1; j < 40000; ++j)
      xmin = std::min(xmin, map(onCircle(trailingEdgeTheta() - 2.0 * kPi * j / 40000.0)).real());
    return k - xmin;
  }
  // The n points, theta stepping clockwise from the trailing edge (the lower surface first),
  // shifted and scaled to the unit chord; `thetas` receives the angles.
  Points points(int n, std::vector<double>* thetas = nullptr) const {
    const double t0 = trailingEdgeTheta(), c = chord();
    Points pts;
    if (thetas) thetas->clear();
    for (int i = 0; i < n; ++i) {
      const double theta = t0 - 2.0 * kPi * i / (n - 1);
      if (thetas) thetas->push_back(theta);
      const std::complex<double> z = (i == 0 || i == n - 1) ? std::complex<double>(k, 0.0) : map(onCircle(theta));
      pts.emplace_back((z.real() - (k - c)) / c, z.imag() / c);
    }
    return pts;
  }
  // The exact lift coefficient on the chord: 2 Gamma / (U c) with U = 1.
  double cl(double alpha) const { return 2.0 * circulation(alpha) / chord(); }
};

// n points round the unit circle centred at (0.5, 0) (chord 1), point 1 at the trailing edge
// (1, 0), running clockwise over the lower side first.
inline Points circle(int n, std::vector<double>* thetas = nullptr) {
  Points pts;
  if (thetas) thetas->clear();
  for (int i = 0; i < n; ++i) {
    const double theta = -2.0 * kPi * i / (n - 1);
    if (thetas) thetas->push_back(theta);
    pts.emplace_back(0.5 + 0.5 * std::cos(theta), 0.5 * std::sin(theta));
  }
  pts.back() = pts.front();
  return pts;
}

}  // namespace paneltest
