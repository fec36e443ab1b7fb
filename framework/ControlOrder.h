#pragma once
// An order number a control class may carry; the logic-control registry keeps
// registration order and does not sort by it.

namespace GameFramework {

struct ControlOrder {
  explicit ControlOrder(int order) : Order(order) {}
  int Order = 0;
};

}  // namespace GameFramework
