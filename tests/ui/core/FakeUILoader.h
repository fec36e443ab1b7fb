/*
 * Keeps parsed layouts and a queue of load callbacks in a State that the test shares with the
 * loader. Add fills the layouts, LoadTemplate only queues, and Deliver runs the queue. Atlas,
 * sprite and texture requests skip the queue and answer null at once.
 */
#pragma once
// A loader of in-memory layouts that hands them over only when the test says
// so, and counts what was asked for.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "ui/core/UIAssetLoader.h"

namespace uitest {

class FakeUILoader : public GameFramework::IUIAssetLoader {
 public:
  struct State {
    std::map<std::string, std::unique_ptr<engine::ObjectTemplate>> layouts;
    std::vector<std::pair<std::string, std::function<void()>>> pending;
    std::map<std::string, int> requests;
    std::vector<std::string> unloaded;
  };
  explicit FakeUILoader(std::shared_ptr<State> s) : s_(std::move(s)) {}

  static void Add(State& s, const std::string& path, const std::string& json) {
    s.layouts[path] = engine::ObjectTemplate::FromJson(path, json, path);
  }

  void LoadTemplate(const std::string& path,
                    std::function<void(const engine::ObjectTemplate*, const std::string&)> done) override {
    // Counts repeated requests for one path too, so a test can see whether a load was shared.
    ++s_->requests[path];
    std::weak_ptr<State> weak = s_;  // the state holds this callback
    s_->pending.emplace_back(path, [weak, path, done] {
      auto s = weak.lock();
      if (!s) return;
      // Looked up on delivery, so a layout added after the request is still found; an unknown path
      // yields null.
      auto it = s->layouts.find(path);
      done(it == s->layouts.end() ? nullptr : it->second.get(), "fake:" + path);
    });
  }
  void LoadAtlas(const std::string&, bool, std::function<void(engine::SpriteAtlas*)> done) override { done(nullptr); }
  void LoadSprite(const std::string&, std::function<void(engine::Sprite*)> done) override { done(nullptr); }
  void LoadTexture(const std::string&, std::function<void(engine::Texture2D*)> done) override { done(nullptr); }
  void UnloadLayout(const std::string& path) override { s_->unloaded.push_back(path); }

  // Completes every load asked for so far.
  static void Deliver(State& s) {
    // The queue is moved out first because a callback may request another load. That one lands in
    // the emptied queue and waits for the next Deliver.
    auto list = std::move(s.pending);
    s.pending.clear();
    for (auto& [path, fn] : list) fn();
  }

 private:
  std::shared_ptr<State> s_;
};

}  // namespace uitest
