// A stand-in outside program for the tests of the wait protocol. It reads "probe.cfg" from
// its working folder: the name of the file to write, a delay in milliseconds, and a mode
// ("write", "exit" to end without writing, "hang" to sleep past any limit).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

int main() {
  std::ifstream cfg("probe.cfg");
  std::string file, mode;
  int delayMs = 0;
  cfg >> file >> delayMs >> mode;
  std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
  if (mode == "exit") {
    std::fprintf(stderr, "probe refuses the request\n");
    return 3;
  }
  if (mode == "hang") {
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << " 1 \r\n";
  return 0;
}
