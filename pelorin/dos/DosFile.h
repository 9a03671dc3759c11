// Sequential text-file output of the DOS programs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelorin {

// Creates the file, or empties it when it exists, writes the lines, each ended by CR LF, and
// closes it. Every step is checked: on failure (a folder in the way, a write-protected or full
// disk, a failed close) returns a sentence that says why; nothing otherwise.
std::optional<std::string> writeTextFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace pelorin
