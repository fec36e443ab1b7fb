/*
 * Passes board log lines to one replaceable sink shared by the process.
 */
#include "game/board/core/BoardLog.h"

#include <utility>

namespace Tolvane {

namespace {
// Created on first use, so logging during static initialisation finds a constructed, empty sink.
BoardLog::Sink& CurrentSink() {
  static BoardLog::Sink sink;
  return sink;
}
}  // namespace

void BoardLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void BoardLog::Info(std::string_view text) { Write(Level::Info, text); }
void BoardLog::Warning(std::string_view text) { Write(Level::Warning, text); }
void BoardLog::Error(std::string_view text) { Write(Level::Error, text); }

void BoardLog::Write(Level level, std::string_view text) {
  if (auto& sink = CurrentSink()) sink(level, text);
}

}  // namespace Tolvane
