#pragma once
// Cooperative cancellation for routines and tasks. A source hands out tokens;
// every wait that was given a token ends with OperationCanceledException once
// the source is cancelled. The state is shared by the source and all of its
// tokens, which may outlive either side.

#include <memory>
#include <stdexcept>

namespace engine {

class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;

  bool IsCancellationRequested() const { return state_ && *state_; }
  bool CanBeCanceled() const { return static_cast<bool>(state_); }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<const bool> state) : state_(std::move(state)) {}
  std::shared_ptr<const bool> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<bool>(false)) {}

  CancellationToken Token() const { return CancellationToken(state_); }
  void Cancel() { *state_ = true; }
  bool IsCancellationRequested() const { return *state_; }

 private:
  std::shared_ptr<bool> state_;
};

}  // namespace engine
