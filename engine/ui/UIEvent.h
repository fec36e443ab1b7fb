#pragma once
// The listener list of a widget event (a button's click, a slider's value).
// Listeners may add or remove listeners while it runs.

#include "engine/core/Multicast.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  // Returns an id for RemoveListener.
  int AddListener(typename Multicast<Args...>::Fn fn) { return list_.Add(std::move(fn)); }
  void RemoveListener(int id) { list_.Remove(id); }
  void RemoveAllListeners() { list_.Clear(); }
  void Invoke(Args... args) const { list_.Invoke(args...); }
  size_t GetListenerCount() const { return list_.Size(); }

 private:
  Multicast<Args...> list_;
};

}  // namespace engine
