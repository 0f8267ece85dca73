// KORVALEN in a window: the program's folder becomes the working folder and
// the root of the PC/ asset tree beside the program, then the game plays on
// a thread of its own while this, the main thread, runs the window.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "fighter/machine.h"
#include "frontend/program.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  std::string folder = platform::sdl::program_folder();
  std::error_code error;
  if (!folder.empty()) std::filesystem::current_path(folder, error);
  if (folder.empty() || error) {
    std::cerr
        << "korvalen: cannot find the program's folder; looking for PC/ in the current folder\n";
    folder = "./";
  }
  try {
    fighter::check_dispatch_orders();  // a faulty order stops the program before its window opens
    platform::sdl::SdlPlatform window(folder);
    return window.run([](platform::Platform& p) { game::run_program(p); });
  } catch (const std::exception& failure) {
    std::cerr << "korvalen: " << failure.what() << '\n';
    return 1;
  }
}
