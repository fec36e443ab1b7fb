#pragma once
// A probe of the running game for the roads that play in a child process: P
// looks at the game after every frame there (P::Look) and is written to a
// file every ten frames (P::Write); the test reads the file back once the
// child has ended (P::Read).

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace e2e {

template <class P>
class ChildProbe {
 public:
  // start: the probe as it begins (its settings, say where to put pictures).
  explicit ChildProbe(std::filesystem::path file, P start = {}) : file_(std::move(file)), start_(std::move(start)) {}

  // For PlayOptions::onFrame.
  std::function<void(int frame)> OnFrame() const {
    return [probe = std::make_shared<P>(start_), file = file_](int frame) {
      probe->Look();
      if (frame % 10 == 0) probe->Write(file);
    };
  }
  P Read() const { return P::Read(file_); }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  P start_;
};

}  // namespace e2e
