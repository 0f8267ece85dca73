// A folder of a test's own under the system's temporary folder: named after
// the process and a count, so suites running side by side (and runs of the
// same suite) never share one, and removed with everything in it when the
// object goes.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace test_support {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& label)
      : path_(std::filesystem::temp_directory_path() /
              ("korvalen-" + label + "-" + std::to_string(::getpid()) + "-" +
               std::to_string(count_++))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  static inline std::atomic<int> count_ = 0;
  std::filesystem::path path_;
};

}  // namespace test_support
