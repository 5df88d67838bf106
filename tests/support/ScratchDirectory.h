#pragma once
// A fresh directory under the system's temporary folder, removed with its contents
// when the object goes away.
#include <atomic>
#include <filesystem>
#include <random>
#include <string>

namespace kiln::testing {

class ScratchDirectory {
 public:
  ScratchDirectory() {
    static std::atomic<int> serial{0};
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("runeleaf-test-" + std::to_string(seed()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace kiln::testing
