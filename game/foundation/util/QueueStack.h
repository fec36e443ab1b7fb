#pragma once
// A stack with access at both ends; the bottom is reached by reversing the
// stack through a scratch queue, so the other elements keep their order.

#include <deque>
#include <stack>
#include <stdexcept>

namespace Tolvane {

template <class T>
class QueueStack {
 public:
  void Push(const T& item, bool onTop = true) {
    if (onTop) {
      stack_.push(item);
      return;
    }
    Reverse();
    stack_.push(item);
    Reverse();
  }
  T Pop(bool fromTop = true) {
    if (stack_.empty()) throw std::out_of_range("QueueStack is empty");
    if (!fromTop) Reverse();
    T item = stack_.top();
    stack_.pop();
    if (!fromTop) Reverse();
    return item;
  }
  T Peek(bool fromTop = true) {
    if (stack_.empty()) throw std::out_of_range("QueueStack is empty");
    if (fromTop) return stack_.top();
    Reverse();
    T item = stack_.top();
    Reverse();
    return item;
  }
  int Count() const { return static_cast<int>(stack_.size()); }
  // Position 0 is the top.
  T operator[](int index) const {
    std::stack<T> copy = stack_;
    if (index < 0 || index >= static_cast<int>(copy.size())) throw std::out_of_range("QueueStack index");
    for (int i = 0; i < index; ++i) copy.pop();
    return copy.top();
  }
  void Clear() {
    stack_ = {};
    queue_.clear();
  }

 private:
  void Reverse() {
    while (!stack_.empty()) {
      queue_.push_back(stack_.top());
      stack_.pop();
    }
    while (!queue_.empty()) {
      stack_.push(queue_.front());
      queue_.pop_front();
    }
  }
  std::stack<T> stack_;
  std::deque<T> queue_;
};

}  // namespace Tolvane
