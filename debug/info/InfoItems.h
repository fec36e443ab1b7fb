#pragma once
// One "title: value" row of the information windows, for each kind of value.

#include <string>

#include "debug/core/ScrollableDebuggerWindowBase.h"
#include "debug/info/InfoText.h"

namespace CommonGameModule::Debugger::InfoItems {

inline void Item(const std::string& title, const std::string& value) {
  ScrollableDebuggerWindowBase::DrawItem(title, value);
}
inline void Item(const std::string& title, bool value) { Item(title, InfoText::Flag(value)); }
inline void Item(const std::string& title, int value) { Item(title, std::to_string(value)); }
inline void Item(const std::string& title, const char* value) { Item(title, std::string(value)); }
inline void RealItem(const std::string& title, double value) { Item(title, InfoText::Real(value)); }

}  // namespace CommonGameModule::Debugger::InfoItems
