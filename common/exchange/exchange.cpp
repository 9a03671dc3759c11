#include "exchange/exchange.h"

#include "numtext/numtext.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace exchange {
namespace {

std::string baseName(const std::string& path) {
  auto p = path.find_last_of('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && (s[i] == '\n' || s[i] == '\r' || s[i] == ' ')) ++i;
  return s.substr(i);
}

// Children that were still running when their OutsideProgram went away; reaped whenever a
// new program starts, so that no zombie stays behind.
std::vector<pid_t>& pendingChildren() {
  static std::vector<pid_t> pending;
  return pending;
}

void reapPending() {
  auto& pending = pendingChildren();
  for (auto it = pending.begin(); it != pending.end();) {
    int status = 0;
    pid_t r = waitpid(*it, &status, WNOHANG);
    if (r == *it || (r < 0 && errno == ECHILD))
      it = pending.erase(it);
    else
      ++it;
  }
}

// A separator of free-format fields: comma, blank, tab, CR or LF (one test of a bit mask, as
// the readers of the large answer files run it twice per number).
bool isSeparator(char c) {
  constexpr std::uint64_t separators = (1ull << ',') | (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n');
  const auto u = static_cast<unsigned char>(c);
  return u < 64 && ((separators >> u) & 1u) != 0;
}

}  // namespace

FileStamp stampOf(const std::string& path) {
  FileStamp s;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.changedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  s.size = static_cast<std::int64_t>(st.st_size);
  return s;
}

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string p(folder);
  if (!p.empty() && p.back() != '/') p.push_back('/');
  p.append(name);
  return p;
}

std::optional<std::string> writeFile(const std::string& path, std::string_view content) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return "Could not write \"" + path + "\": " + std::strerror(errno) + ".";
  std::size_t written = std::fwrite(content.data(), 1, content.size(), f);
  int writeErr = (written != content.size()) ? errno : 0;
  if (std::fflush(f) != 0 && writeErr == 0) writeErr = errno ? errno : EIO;
  if (std::fclose(f) != 0 && writeErr == 0) writeErr = errno ? errno : EIO;
  if (writeErr != 0) return "Could not write \"" + path + "\": " + std::strerror(writeErr) + ".";
  return std::nullopt;
}

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view content) {
  std::string temp = path + ".tmp" + std::to_string(::getpid());
  if (auto err = writeFile(temp, content)) {
    std::remove(temp.c_str());
    return err;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    int e = errno;
    std::remove(temp.c_str());
    return "Could not replace \"" + path + "\": " + std::strerror(e) + ".";
  }
  return std::nullopt;
}

std::optional<std::string> readFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string text;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return text;
}

ExchangeText& ExchangeText::number(double v) {
  char field[numtext::kPrintFieldSize];
  text_.append(field, static_cast<std::size_t>(numtext::writePrintField(field, v) - field));
  return *this;
}
ExchangeText& ExchangeText::reserveLines(std::size_t lines) {
  text_.reserve(text_.size() + lines * (numtext::kPrintFieldSize + 2));
  return *this;
}
ExchangeText& ExchangeText::endLine() {
  text_.append("\r\n", 2);
  return *this;
}
ExchangeText& ExchangeText::line(double v) { return number(v).endLine(); }
ExchangeText& ExchangeText::line(double a, double b) { return number(a).number(b).endLine(); }

void FreeFormatReader::skipSeparators() {
  const std::size_t size = text_.size();
  std::size_t i = pos_;
  while (i < size && isSeparator(text_[i])) ++i;
  pos_ = i;
}

bool FreeFormatReader::atEnd() {
  skipSeparators();
  return pos_ >= text_.size();
}

std::optional<double> FreeFormatReader::next() {
  skipSeparators();
  if (pos_ >= text_.size()) return std::nullopt;
  // The field runs to the next separator and must be one number, as numtext::wholeNumber
  // reads a text: the number read from its start has to end there, be finite and use the
  // plain exponent letter (a "d" exponent stops the number short of the separator).
  std::size_t end = pos_;
  const std::optional<double> v = numtext::numberAt(text_, pos_, end);
  if (!v || !std::isfinite(*v) || (end < text_.size() && !isSeparator(text_[end]))) return std::nullopt;
  pos_ = end;
  return v;
}

OutsideProgram::OutsideProgram(OutsideProgram&& o) noexcept { *this = std::move(o); }

OutsideProgram& OutsideProgram::operator=(OutsideProgram&& o) noexcept {
  if (this != &o) {
    pid_ = o.pid_;
    errFd_ = o.errFd_;
    finished_ = o.finished_;
    exitStatus_ = o.exitStatus_;
    name_ = std::move(o.name_);
    errText_ = std::move(o.errText_);
    o.pid_ = -1;
    o.errFd_ = -1;
  }
  return *this;
}

OutsideProgram::~OutsideProgram() {
  if (errFd_ >= 0) ::close(errFd_);
  if (pid_ > 0 && !finished()) pendingChildren().push_back(pid_);
}

std::optional<std::string> OutsideProgram::start(const std::string& folder, const std::string& name) {
  reapPending();
  name_ = name;
  std::string path = joinPath(folder, name);
  if (::access(path.c_str(), X_OK) != 0)
    return "Could not start the program \"" + name + "\" in " + folder + ": " + std::strerror(errno) + ".";

  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0)
    return "Could not start the program \"" + name + "\": " + std::strerror(errno) + ".";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);

  std::string arg0 = name;
  char* argv[] = {arg0.data(), nullptr};
  pid_t pid = -1;
  int rc = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (rc != 0) {
    ::close(pipeFds[0]);
    return "Could not start the program \"" + name + "\" in " + folder + ": " + std::strerror(rc) + ".";
  }
  ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
  pid_ = pid;
  errFd_ = pipeFds[0];
  finished_ = false;
  exitStatus_ = 0;
  errText_.clear();
  return std::nullopt;
}

void OutsideProgram::drainError() {
  if (errFd_ < 0) return;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(errFd_, buf, sizeof buf);
    if (n > 0) {
      if (errText_.size() < 4000) errText_.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) {  // the program closed its end
      ::close(errFd_);
      errFd_ = -1;
    }
    break;
  }
}

bool OutsideProgram::finished() {
  if (pid_ <= 0) return true;
  if (finished_) return true;
  int status = 0;
  pid_t r = ::waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    finished_ = true;
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  } else if (r < 0 && errno == ECHILD) {
    finished_ = true;
  }
  return finished_;
}

void OutsideProgram::terminate() {
  if (pid_ <= 0 || finished()) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  if (::waitpid(pid_, &status, 0) == pid_) {
    finished_ = true;
    exitStatus_ = 128 + SIGKILL;
  }
}

std::string OutsideProgram::errorText() {
  drainError();
  return trimmed(errText_);
}

WaitResult WaitForOutputFile(const std::string& path, const FileStamp& recorded,
                             OutsideProgram* program, const WaitOptions& options) {
  using clock = std::chrono::steady_clock;
  const std::string file = baseName(path);
  const std::string who = program ? "The program \"" + program->name() + "\"" : "The outside program";
  if (program && !program->started())
    return {false, who + " was not started, so \"" + file + "\" was not written."};

  auto startTime = clock::now();
  if (options.initialDelay.count() > 0) std::this_thread::sleep_for(options.initialDelay);
  for (;;) {
    std::this_thread::sleep_for(options.poll);
    // Look at the process before the file: a program that has ended and left the old file
    // will not write it any more.
    bool ended = program && program->finished();
    if (!(stampOf(path) == recorded)) return {true, {}};
    if (ended) {
      std::string reason = program->errorText();
      std::string m = who + " ended without writing \"" + file + "\"";
      if (!reason.empty()) m += ": " + reason;
      if (m.back() != '.') m += ".";
      return {false, m};
    }
    if (clock::now() - startTime >= options.limit) {
      if (program) program->terminate();
      auto seconds = std::chrono::duration_cast<std::chrono::seconds>(options.limit).count();
      return {false, who + " did not write \"" + file + "\" within " + std::to_string(seconds) +
                         " seconds."};
    }
  }
}

WaitResult RunAndWait(const std::string& folder, const std::string& name, const std::string& outputPath,
                      const FileStamp& recorded, const WaitOptions& options) {
  OutsideProgram program;
  if (auto err = program.start(folder, name)) return {false, *err};
  return WaitForOutputFile(outputPath, recorded, &program, options);
}

}  // namespace exchange
