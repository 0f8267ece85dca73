// headless-runner [--hashes] SCRIPT: plays an input script against the whole
// game on the headless platform, from program start, and prints the trace as
// it happens: the game's lines (screen, round, frame), the platform's (sound,
// loop, stop, error) and, last, "exit <status>"; with --hashes also a
// "shown <virtual_ms> <hash>" line for every presented frame. The pictures
// and sounds are the PC/ tree beside this program. Exits 0 once the game has
// ended, 2 on a bad script, 1 when the game fails with an exception.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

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

bool read_file(const std::string& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream contents;
  contents << in.rdbuf();
  text = contents.str();
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  const bool hashes = argc == 3 && std::string_view(argv[1]) == "--hashes";
  if (argc != 2 && !hashes) {
    std::cerr << "usage: headless-runner [--hashes] SCRIPT\n";
    return 2;
  }
  const char* script_file = argv[argc - 1];
  std::string text;
  if (!read_file(script_file, text)) {
    std::cerr << "headless-runner: cannot read " << script_file << "\n";
    return 2;
  }
  platform::Script script;
  try {
    script = platform::Script::parse(text);
  } catch (const platform::ScriptError& error) {
    std::cerr << script_file << ": " << error.what() << "\n";
    return 2;
  }

  const std::string root = program_folder(argv[0]);
  std::unique_ptr<platform::HeadlessPlatform> headless;
  if (hashes) headless = std::make_unique<HashTracingPlatform>(root, std::move(script));
  else headless = std::make_unique<platform::HeadlessPlatform>(root, std::move(script));
  // A run may last hours: the trace carries every sound and box, so the
  // platform keeps none of them.
  headless->keep({.frame_log = false, .sound_log = false, .error_boxes = false});
  headless->start_trace([](const std::string& line) { std::cout << line << '\n'; },
                        /*keep_lines=*/false);
  try {
    headless->run([](platform::Platform& p) { game::run_program(p); });
  } catch (const std::exception& error) {  // a fault of the game, not of the script
    std::cout.flush();
    std::cerr << "headless-runner: the game failed: " << error.what() << "\n";
    return 1;
  }
  std::cout.flush();
  return 0;
}
