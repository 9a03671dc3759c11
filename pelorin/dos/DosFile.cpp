#include "pelorin/dos/DosFile.h"

#include "exchange/exchange.h"

namespace pelorin {

std::optional<std::string> writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  return exchange::writeFile(path, content);
}

}  // namespace pelorin
