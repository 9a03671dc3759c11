// A two-dimensional array of doubles indexed (i, j) from 1: i the column (x direction), j the
// row (y direction).
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

namespace psi {

class Grid {
 public:
  Grid() = default;
  Grid(int cols, int rows, double fill = 0.0)
      : cols_(cols < 0 ? 0 : cols), rows_(rows < 0 ? 0 : rows),
        v_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), fill) {}

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  bool contains(int i, int j) const { return i >= 1 && i <= cols_ && j >= 1 && j <= rows_; }

  // Writing and reading by index; an index outside the grid is a programming error.
  double& operator()(int i, int j) { return v_[index(i, j)]; }
  double operator()(int i, int j) const { return v_[index(i, j)]; }

  // Checked reading: no value outside the grid.
  std::optional<double> at(int i, int j) const {
    if (!contains(i, j)) return std::nullopt;
    return v_[offset(i, j)];
  }

 private:
  int cols_ = 0, rows_ = 0;
  std::vector<double> v_;

  std::size_t offset(int i, int j) const {
    return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(i - 1);
  }
  std::size_t index(int i, int j) const {
    if (!contains(i, j)) throw std::out_of_range("grid index outside the grid");
    return offset(i, j);
  }
};

}  // namespace psi
