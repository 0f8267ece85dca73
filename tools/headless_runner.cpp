// headless-runner [--hashes] SCRIPT: plays an input script against the whole
// game on the headless platform, from program start, and prints the trace as
// it happens: the game's lines (screen, round, frame), the platform's (sound,
// loop, stop, error) and, last, "exit <status>"; with --hashes also a
// "shown <virtual_ms> <hash>" line for every presented frame. The pictures
// and sounds are the PC/ tree beside this program. Exits 0 once the game has
// ended, 2 on a bad script or one that cannot be read, 1 when the game fails
// with an exception (a faulty dispatch order among them, before any play) or
// the trace cannot be written.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fighter/machine.h"
#include "frontend/program.h"
#include "hash_tracing_platform.h"
#include "platform/headless/headless_platform.h"

namespace {

// The folder of this program, where PC/ lies.
std::string program_folder(const char* argv0) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path().string();
  return std::filesystem::absolute(argv0).parent_path().string();
}

// A file descriptor, closed when it goes.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) close(fd);
  }
};

// The script in a regular file or a pipe, read a piece at a time so that
// no file, however large or endless, is held whole; nothing when the file
// cannot be read, is a folder or a device. Each piece is what has come so
// far (read(2) waits for no more), so a bad line from a slow pipe is
// reported as soon as it is whole. A bad script throws ScriptError.
std::optional<platform::Script> read_script(const std::string& file) {
  std::error_code error;
  const auto type = std::filesystem::status(file, error).type();
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::fifo)
    return std::nullopt;
  const OpenFile in{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) return std::nullopt;
  platform::ScriptReader reader;
  std::array<char, 64 * 1024> piece;
  while (true) {
    const ssize_t got = read(in.fd, piece.data(), piece.size());
    if (got == 0) return reader.finish();
    if (got < 0 && errno != EINTR) return std::nullopt;
    if (got > 0) reader.feed({piece.data(), static_cast<std::size_t>(got)});
  }
}

// A trace that cannot be written (a full disk, a closed output) is a lost
// run: the runner stops and fails. The system's reason is named when the
// failed write gave one.
struct TraceLost : std::runtime_error {
  explicit TraceLost(int error)
      : std::runtime_error(std::string("cannot write the trace") +
                           (error != 0 ? std::string(": ") + std::strerror(error) : "")) {}
};

// Runs a write of the trace; errno is cleared first, so that what it holds
// after a failed write is that write's reason and not an older call's.
template <typename Write>
void write_trace(Write write) {
  errno = 0;
  write();
  if (!std::cout) throw TraceLost(errno);
}

void write_trace_line(const std::string& line) {
  write_trace([&line] { std::cout << line << '\n'; });
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away (the runner piped into `head`) is a lost trace,
  // reported like any other failed write, not a silent death by SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  const bool hashes = argc == 3 && std::string_view(argv[1]) == "--hashes";
  if (argc != 2 && !hashes) {
    std::cerr << "usage: headless-runner [--hashes] SCRIPT\n";
    return 2;
  }
  const char* script_file = argv[argc - 1];
  std::optional<platform::Script> script;
  try {
    script = read_script(script_file);
  } catch (const platform::ScriptError& error) {
    std::cerr << script_file << ": " << error.what() << "\n";
    return 2;
  }
  if (!script) {
    std::cerr << "headless-runner: cannot read " << script_file
              << " (a readable file or pipe is wanted)\n";
    return 2;
  }

  const std::string root = program_folder(argv[0]);
  std::unique_ptr<platform::HeadlessPlatform> headless;
  if (hashes)
    headless = std::make_unique<HashTracingPlatform>(root, std::move(*script));
  else
    headless = std::make_unique<platform::HeadlessPlatform>(root, std::move(*script));
  // A run may last hours: the trace carries every sound and box, so the
  // platform keeps none of them.
  headless->keep({.frame_log = false, .sound_log = false, .error_boxes = false});
  headless->start_trace(write_trace_line, /*keep_lines=*/false);
  try {
    fighter::check_dispatch_orders();
    headless->run([](platform::Platform& p) { game::run_program(p); });
    write_trace([] { std::cout.flush(); });
  } catch (const TraceLost& error) {
    std::cerr << "headless-runner: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {  // a fault of the game, not of the script
    std::cout.flush();
    std::cerr << "headless-runner: the game failed: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
