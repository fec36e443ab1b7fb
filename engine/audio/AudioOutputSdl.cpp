/*
 * Keeps SDL_mixer channels in step with the mixer's list of voices. Sync starts a channel for a
 * voice id it has not seen, updates volume and pause on known ones, and halts channels whose voice
 * is gone. ChunkFor decodes a clip on first use and caches the result, failures included.
 */
#include "engine/audio/AudioOutputSdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <set>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/core/Debug.h"

namespace engine {

struct AudioOutputSdl::Chunk {
  Ref<AudioClip> clip;
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

std::unique_ptr<AudioOutputSdl> AudioOutputSdl::Open(int frequency, int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() + ")");
    return nullptr;
  }
  if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::LogWarning(std::string("Audio: cannot open the mixer (") + Mix_GetError() + ")");
    // The subsystem was opened above, and no object exists yet whose destructor would close it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(channels);
  return std::unique_ptr<AudioOutputSdl>(new AudioOutputSdl());
}

AudioOutputSdl::~AudioOutputSdl() {
  // Order matters: playback stops before the chunks it reads are freed, and the chunks are freed
  // before the mixer closes.
  Mix_HaltChannel(-1);
  channels_.clear();
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutputSdl::Chunk* AudioOutputSdl::ChunkFor(const AudioVoice& voice) {
  const AudioClip* clip = voice.clip.Get();
  if (!clip) return nullptr;
  auto& slot = chunks_[voice.clip.Identity()];
  // A live clip without a chunk is a remembered failure, so a bad clip is tried and logged once.
  if (slot && slot->clip) return slot->chunk ? slot.get() : nullptr;
  // A new clip, or a dead one whose address was reused.
  slot = std::make_unique<Chunk>();
  slot->clip = voice.clip;
  const auto& bytes = clip->bytes();
  if (!bytes.empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw to SDL_mixer, which closes it.
    slot->chunk = Mix_LoadWAV_RW(rw, 1);
  }
  if (!slot->chunk) Debug::LogWarning("Audio: cannot play clip " + clip->Name());
  return slot->chunk ? slot.get() : nullptr;
}

void AudioOutputSdl::Sync(const std::vector<AudioVoice>& voices) {
  std::set<std::uint64_t> live;
  for (const AudioVoice& v : voices) {
    live.insert(v.id);
    auto it = channels_.find(v.id);
    if (finished_.count(v.id)) continue;
    if (it != channels_.end() && Mix_Playing(it->second) == 0) {
      // The device finished it first; the mixer drops it soon. Never replay it.
      channels_.erase(it);
      finished_.insert(v.id);
      continue;
    }
    if (it == channels_.end()) {
      // A voice paused before it first sounds takes no channel until it resumes.
      if (v.paused) continue;
      Chunk* c = ChunkFor(v);
      if (!c) continue;
      int channel = Mix_PlayChannel(-1, c->chunk, v.loop ? -1 : 0);
      // Nothing is recorded, so the voice is tried again at the next Sync.
      if (channel < 0) continue;  // every channel busy
      // What the device was handed: a window run's proof that its sounds play.
      Debug::Log("Audio: channel " + std::to_string(channel) + " plays " + c->clip->Name() + " (" +
                 std::to_string(c->chunk->alen) + " bytes" + (v.loop ? ", looped)" : ")"));
      it = channels_.emplace(v.id, channel).first;
    }
    // Adding 0.5 rounds to the nearest step: 0.3 * 128 + 0.5 = 38.9, stored as 38.
    Mix_Volume(it->second, static_cast<int>(v.volume * MIX_MAX_VOLUME + 0.5f));
    if (v.paused) {
      Mix_Pause(it->second);
    } else if (Mix_Paused(it->second)) {
      Mix_Resume(it->second);
    }
  }
  for (auto it = channels_.begin(); it != channels_.end();) {
    if (live.count(it->first)) {
      ++it;
    } else {
      Mix_HaltChannel(it->second);
      it = channels_.erase(it);
    }
  }
  // Ids are never reused, so one can be forgotten once the mixer stops listing it.
  std::erase_if(finished_, [&](std::uint64_t id) { return !live.count(id); });
  // Forget decoded clips that are gone.
  std::erase_if(chunks_, [](auto& kv) { return !kv.second->clip; });
}

}  // namespace engine
