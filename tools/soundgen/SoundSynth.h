#pragma once
// Makes the game's sounds from small recipes, the same bytes for the same
// recipe and seed on every machine: no sample comes from outside.
//
// A recipe is a JSON object {"kind": ..., "seconds": ..., "seed": ..., ...}.
// Kinds: "click", "lift", "drop", "pour", "chime", "fanfare", "tick",
// "levelup", "music" (see SoundSynth.cpp for each kind's own keys).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace soundgen {

struct Pcm {
  int rate = 22050;
  std::vector<float> samples;  // mono, -1..1
};

// False with `error` set when the recipe names no known kind or a bad value.
bool Synthesize(const nlohmann::json& recipe, Pcm& out, std::string& error);

// 16-bit PCM WAV.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm);
// Ogg Vorbis at a fixed quality and stream serial, so the bytes repeat.
bool EncodeOgg(const Pcm& pcm, std::vector<std::uint8_t>& out, std::string& error);

// Synthesizes and encodes by the file name's extension (".wav" or ".ogg").
bool MakeSoundFile(const std::string& fileName, const nlohmann::json& recipe, std::vector<std::uint8_t>& out,
                   std::string& error);

}  // namespace soundgen
