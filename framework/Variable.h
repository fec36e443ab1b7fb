#pragma once
// Value holders for state-machine data: Variable<> is the abstract holder,
// Variable<T> holds a Value of type T.

#include <any>
#include <typeinfo>

namespace GameFramework {

template <class T = void>
class Variable;

template <>
class Variable<void> {
 public:
  virtual ~Variable() = default;
  virtual const std::type_info& Type() const = 0;
  virtual std::any GetValue() const = 0;
  // Throws std::bad_any_cast when the value is of another type.
  virtual void SetValue(const std::any& value) = 0;
  virtual void Reset() = 0;
};

template <class T>
class Variable : public Variable<void> {
 public:
  Variable() = default;
  explicit Variable(T value) : Value(std::move(value)) {}
  T Value{};

  const std::type_info& Type() const override { return typeid(T); }
  std::any GetValue() const override { return Value; }
  void SetValue(const std::any& value) override { Value = std::any_cast<const T&>(value); }
  void Reset() override { Value = T{}; }
};

}  // namespace GameFramework
