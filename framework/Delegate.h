#pragma once
// A callback that can be compared: two delegates are equal when they call the
// same method on the same object (or the same free function). A lambda gets an
// identity of its own when it is wrapped, shared by every copy, so the caller
// keeps the delegate to remove it later.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameFramework {

namespace detail {
inline std::uint64_t NextDelegateId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}
  Delegate(R (*fn)(Args...)) {
    if (!fn) return;
    fn_ = fn;
    std::memcpy(method_, &fn, sizeof(fn));
  }
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t> && !std::is_function_v<std::remove_reference_t<F>> &&
             std::is_invocable_r_v<R, F&, Args...>)
  Delegate(F&& fn) : fn_(std::forward<F>(fn)) {
    std::uint64_t id = detail::NextDelegateId();
    std::memcpy(method_, &id, sizeof(id));
    target_ = &kLambdaTag;
  }

  // A delegate to obj->method(args...).
  template <class C>
  static Delegate Bind(C* obj, R (C::*method)(Args...)) {
    Delegate d;
    if (!obj || !method) return d;
    d.fn_ = [obj, method](Args... a) -> R { return (obj->*method)(std::forward<Args>(a)...); };
    d.target_ = obj;
    static_assert(sizeof(method) <= sizeof(d.method_));
    std::memcpy(d.method_, &method, sizeof(method));
    return d;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  R operator()(Args... a) const { return fn_(std::forward<Args>(a)...); }

  friend bool operator==(const Delegate& x, const Delegate& y) {
    if (!x.fn_ || !y.fn_) return !x.fn_ && !y.fn_;
    return x.target_ == y.target_ && std::memcmp(x.method_, y.method_, sizeof(x.method_)) == 0;
  }

 private:
  static inline const char kLambdaTag = 0;
  std::function<R(Args...)> fn_;
  const void* target_ = nullptr;
  alignas(std::uint64_t) unsigned char method_[2 * sizeof(void*)] = {};
};

// An ordered list of delegates, the same one possibly more than once. A call
// runs the list as it stood when the call began: changes made by a callback
// take effect from the next call. The list is copied only when it changes.
template <class Sig>
class MulticastDelegate;

template <class... Args>
class MulticastDelegate<void(Args...)> {
 public:
  using Handler = Delegate<void(Args...)>;

  void Add(Handler h) {
    auto next = std::make_shared<std::vector<Handler>>();
    if (list_) {
      next->reserve(list_->size() + 1);
      *next = *list_;
    }
    next->push_back(std::move(h));
    list_ = std::move(next);
  }
  // Takes out the last occurrence; false when it is not there.
  bool RemoveLast(const Handler& h) {
    if (!list_) return false;
    for (std::size_t i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == h) {
        auto next = std::make_shared<std::vector<Handler>>(*list_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list_ = std::move(next);
        return true;
      }
    }
    return false;
  }
  void Clear() { list_.reset(); }
  bool Empty() const { return !list_ || list_->empty(); }
  std::size_t Size() const { return list_ ? list_->size() : 0; }

  void Invoke(Args... args) const {
    auto snapshot = list_;  // keeps the list alive whatever the callbacks change
    if (!snapshot) return;
    for (const auto& h : *snapshot) h(args...);
  }

 private:
  std::shared_ptr<const std::vector<Handler>> list_;
};

}  // namespace GameFramework
