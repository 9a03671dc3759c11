// The screens of the similarity program: introduction, convergence history, graph of the
// velocity profiles and the pages of the solution table.
#pragma once

#include "pelorin/Similarity.h"
#include "pelorin/dos/DosScreen.h"
#include "pelorin/dos/KeySource.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelorin {

// PC characters drawn as symbols.
inline constexpr char kDelta = '\x7F';  // the house shape, for the capital delta
inline constexpr char kEta = '\xEF';    // the intersection sign, for eta
inline constexpr char kInf = '\xEC';    // infinity
inline constexpr char kSqrt = '\xFB';   // the square root

// The frame of a text screen: the world (0, 0)-(1, 1), a box round the whole screen and a
// title box from x = boxX1 to boxX2 in light cyan, the title at (2, column).
void DrawFrameSet(DosScreen& screen, double boxX1, double boxX2, std::string_view title, int column);

// "Hit any key to continue..." at (28, 28).
void ShowPrompt(DosScreen& screen);

// The introduction, with the prompt.
void ShowIntroduction(DosScreen& screen);

// The convergence history: one line per iteration from row 6 (every iteration after the
// 17th on row 22), then the note.
class ConvergenceScreen {
 public:
  explicit ConvergenceScreen(DosScreen& screen) : screen_(screen) {}
  void begin();                                  // clears the screen and draws the frame
  void showIterationLine(int iter, double deltaGmax);
  void showConvergedNote();                      // "Converged..." and the prompt
  void showNotConvergedNote();                   // why the iteration stopped, and the prompt

 private:
  DosScreen& screen_;
  int row_ = 5;
};

// The velocity profiles u/V and v sqrt(Re_x) / V against eta, with grid, ticks and legend,
// and the prompt.
void ShowGraph(DosScreen& screen, const SimilarityState& s);

// The table lines page by page, 22 to a page, each full page ended by the prompt and a key
// wait; after the last line a key wait without the prompt.
void ShowTablePages(DosScreen& screen, KeySource& keys, const std::vector<std::string>& lines);

// The message that the table file could not be written, and the prompt.
void ShowFileFailure(DosScreen& screen, std::string_view reason);

// The whole program: introduction, iteration with its history, graph, the table file
// `tablePath`, the table pages, each screen left by a key. Returns the exit status: 0, or 1
// when the table file could not be written or the iteration broke down. A wait may throw
// ProgramAborted (the window was closed): nothing after it runs.
int MainProgram(DosScreen& screen, KeySource& keys, const std::string& tablePath = kTableFileName);

}  // namespace pelorin
