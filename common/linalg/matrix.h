// A dense matrix of doubles indexed (column, equation), both from 1 (index 0 exists and is
// never used), as the augmented systems of the panel method and the lifting line are written:
// an augmented system of n equations has its right side, and after solving its solution, in
// column n + 1.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace linalg {

class Matrix {
 public:
  Matrix() = default;
  // Room for columns 0..maxColumn and equations 0..maxEquation, all zero.
  Matrix(int maxColumn, int maxEquation) { resize(maxColumn, maxEquation); }

  void resize(int maxColumn, int maxEquation) {
    columns_ = maxColumn + 1;
    equations_ = maxEquation + 1;
    data_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(equations_), 0.0);
  }
  int maxColumn() const { return columns_ - 1; }
  int maxEquation() const { return equations_ - 1; }

  double& operator()(int column, int equation) { return data_[index(column, equation)]; }
  double operator()(int column, int equation) const { return data_[index(column, equation)]; }

 private:
  int columns_ = 0;
  int equations_ = 0;
  std::vector<double> data_;
  std::size_t index(int column, int equation) const {
    assert(column >= 0 && column < columns_ && equation >= 0 && equation < equations_);
    return static_cast<std::size_t>(equation) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }
};

}  // namespace linalg
