// Velumar's program-wide state: the only channel between its windows. The airfoil windows
// leave the current airfoil here, the Flight Conditions window the flight conditions, and the
// analysis windows read both and leave their results and working tables here. A reader always
// sees the last value written; nothing notifies anybody of a change.
//
// Arrays are used from index 1 (index 0 exists and is never used), so that the formulas read
// as they are written. Every writer keeps to the capacities below: a point set, a count, a
// march or a sweep that would go beyond one is refused before anything is stored.
#pragma once

#include "linalg/matrix.h"

#include <array>
#include <cstdint>
#include <string>

namespace velumar {

constexpr int kMaxAirfoilPoints = 401;        // airfoil and file point arrays
constexpr int kMaxKeptFactorEquations = 400;  // the classic room of the kept panel factors
// A surface of boundary-layer stations runs from the stagnation point to one end of the
// airfoil, so it never has more stations than the airfoil has points.
constexpr int kMaxStations = kMaxAirfoilPoints;
constexpr int kMaxSweepAngles = 100;          // drag-polar sweep arrays

using PointArray = std::array<double, kMaxAirfoilPoints + 1>;  // 0..401
using StationArray = std::array<double, kMaxStations + 1>;     // 0..401
using SweepArray = std::array<double, kMaxSweepAngles + 1>;    // 0..100

struct PublicStuffData {
  // The current airfoil. Point 1 lies at the trailing edge; the points run along the lower
  // surface to the leading edge and back along the upper surface to point n; points i and
  // n+1-i form a lower/upper pair. Coordinates are divided by the chord.
  PointArray AirfoilX{}, AirfoilY{};
  std::int16_t AirfoilPointCount = 0;  // n, 0..401
  std::string AirfoilName;             // "NACA ..." or a file's title; empty: no airfoil yet
  double Chord = 0;                    // chord length in the length unit of UnitSystem (ft or m)

  // The flight conditions.
  std::string UnitSystem;         // "English" (ft, s, slug, lbf, R) or "Metric" (m, s, kg, N, K)
  double ReynoldsPerLength = 0;   // free-stream Reynolds number per ft or per m
  double Reynolds = 0;            // chord Reynolds number of the analysis
  double Mach = 0;                // free-stream Mach number
  double FreestreamSpeed = 0;     // ft/s, used only by the transition criteria
  double KinematicViscosity = 0;  // ft^2/s, used only by the transition criteria

  // Program constants and places.
  double Pi = 0;
  std::string AppFolder;  // folder of Velumar, its outside programs and every exchange file
  std::string AppDrive;   // the first two characters of AppFolder

  // The user's coordinate file, as read: file units, file order.
  PointArray FileX{}, FileY{};
  std::int16_t FilePointCount = 0;  // 0..401
  std::string SelectedFileName;
  std::int16_t FirstDataLine = 0;   // number (from 1) of the file's first coordinate line

  // Results and working tables of the analysis.
  PointArray PanelCp{};             // panels 1..n-1: incompressible Cp at the control points
  PointArray NodeCp{};              // points 1..n: Cp at the points, corrected for compressibility
  StationArray ShapeFactor{};       // boundary-layer shape factor H at each station
  StationArray HeadShapeFactor{};   // Head's shape factor H1 at each station
  std::string TransitionCriterion;  // "Forced", "Michel", "Wazzan", else Cebeci-Smith
  double ForcedTransitionX = 0;     // x/c of forced transition

  // The last drag-polar sweep, angles 1..N (N at most 100).
  SweepArray dpalpha{}, dpcl{}, dpcd{}, dpcmle{}, dpxtrnsl{}, dpxtrnsu{}, dpxspl{}, dpxspu{};

  // The panel-system solution mode: only the exact texts "True" and "False" count.
  std::string SweepMode;     // "True" while a drag-polar sweep runs
  std::string FactorsStale;  // "False" when LuFactors holds the factors of the running sweep
  // The kept triangular factors of the panel matrix, indexed (column, equation): columns 1..n
  // the factors, column n+1 the right side and then the solution. Sized to the airfoil.
  linalg::Matrix LuFactors;
};

// The one instance, zero and empty when the program starts.
extern PublicStuffData PublicStuff;

// Back to the state at process start: every number zero, every text and table empty.
void resetToProcessStart();

// The start-up values that the main window's load gives the shared state, with the program's
// folder: UnitSystem "English", ReynoldsPerLength and Reynolds 3,000,000, Mach 0.1,
// FreestreamSpeed 150, KinematicViscosity 0.0002293, Pi, AppFolder and AppDrive.
void setProgramFolder(const std::string& folder);
void applyStartupValues();

// Whether a point count fits the point arrays (0..401).
inline bool fitsPointArrays(long long n) { return n >= 0 && n <= kMaxAirfoilPoints; }

}  // namespace velumar
