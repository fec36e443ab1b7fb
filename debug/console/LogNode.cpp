/*
 * Fills a pooled node with a message and the time and frame of its capture, and resets it for
 * reuse.
 */
#include "debug/console/LogNode.h"

#include "engine/core/Time.h"
#include "framework/pools/ReferencePool.h"

namespace GameFramework {

std::unique_ptr<LogNode> LogNode::Create(engine::LogType type, const std::string& message, const std::string& stack) {
  // The node may have served before, so each field is set anew below.
  auto node = ReferencePool::Acquire<LogNode>();
  node->LogTime = std::chrono::system_clock::now();
  node->LogFrameCount = engine::Time::FrameCount();
  node->LogType = type;
  node->LogMessage = message;
  node->StackTrack = stack;
  return node;
}

void LogNode::Clear() {
  LogTime = {};
  LogFrameCount = 0;
  LogType = engine::LogType::Error;
  LogMessage.clear();
  StackTrack.clear();
}

}  // namespace GameFramework
