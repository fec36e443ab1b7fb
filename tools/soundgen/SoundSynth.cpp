/*
 * Renders short sound effects and looping music from JSON recipes and packs them as WAV or Ogg
 * Vorbis. MakeSoundFile drives it: Synthesize picks a branch by the recipe's "kind", sizes a mono
 * float buffer, mixes voices into it and scales the result to a peak, then the file name's ending
 * picks the encoder. Voices add to the buffer instead of overwriting it, so Resize must come
 * before them and Normalize after the last. Randomness comes from one seeded generator passed
 * along in call order, so adding or moving a draw changes the sounds made after it.
 */
#include "tools/soundgen/SoundSynth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Portable noise: mt19937's sequence is fixed by the standard, the
// distributions are not, so floats are made by hand.
struct Noise {
  std::mt19937 gen;
  explicit Noise(std::uint32_t seed) : gen(seed) {}
  // Dividing a 32-bit draw by 2^32 gives 0 up to but not including 1.
  double Uniform() { return gen() / 4294967296.0; }
  double Signed() { return Uniform() * 2.0 - 1.0; }
};

// Equal-tempered pitch in Hz: note 69 is 440, and 12 steps double it, so 81 is 880 and 60 is about
// 261.6.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Works directly on the caller's Pcm through a reference. Times and lengths are in seconds and are
// turned into sample indexes with pcm.rate, which must therefore be set before any method is used.
struct Synth {
  Pcm& pcm;
  double Seconds() const { return double(pcm.samples.size()) / pcm.rate; }
  void Resize(double seconds) { pcm.samples.assign(static_cast<std::size_t>(seconds * pcm.rate), 0.0f); }

  // A struck tone: partials (ratio, gain) under an exponential decay.
  void Bell(double at, double freq, double gain, double decay, std::initializer_list<std::pair<double, double>> partials,
            double attack = 0.002) {
    std::size_t start = static_cast<std::size_t>(at * pcm.rate);
    // After seven decay times the envelope is down to e^-7, about 0.0009, so the tone is cut
    // there, or at the end of the buffer if that comes first.
    std::size_t len = static_cast<std::size_t>(std::min(decay * 7.0, Seconds() - at) * pcm.rate);
    for (std::size_t i = 0; i < len && start + i < pcm.samples.size(); ++i) {
      double t = double(i) / pcm.rate;
      double env = std::min(1.0, t / attack) * std::exp(-t / decay);
      double v = 0;
      // Higher partials die sooner, as in struck metal: ratio 1 gets no extra decay, while ratio 3
      // gets a further exp(-4t).
      for (auto [ratio, g] : partials) v += g * std::sin(2 * kPi * freq * ratio * t) * std::exp(-t * (ratio - 1) * 2.0);
      pcm.samples[start + i] += static_cast<float>(gain * env * v);
    }
  }

  // A tone that glides from f0 to f1 over its length.
  void Glide(double at, double len, double f0, double f1, double gain, double attack, double release) {
    std::size_t start = static_cast<std::size_t>(at * pcm.rate);
    std::size_t n = static_cast<std::size_t>(len * pcm.rate);
    double phase = 0;
    for (std::size_t i = 0; i < n && start + i < pcm.samples.size(); ++i) {
      double t = double(i) / pcm.rate, u = t / len;
      // Geometric glide, so pitch moves by equal intervals in equal times: from 420 to 880 Hz the
      // midpoint is about 608, not 650. Both frequencies must be above zero.
      double f = f0 * std::pow(f1 / f0, u);
      // Phase is summed sample by sample, because computing sin(2*pi*f*t) with a moving f would
      // bend the pitch wrongly.
      phase += 2 * kPi * f / pcm.rate;
      double env = std::min(1.0, t / attack) * std::min(1.0, (len - t) / release);
      pcm.samples[start + i] += static_cast<float>(gain * env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
  }

  // A soft held chord voice: a few detuned saws through a one-pole low-pass.
  void Pad(double at, double len, double freq, double gain, Noise& noise) {
    std::size_t start = static_cast<std::size_t>(at * pcm.rate);
    std::size_t n = static_cast<std::size_t>(len * pcm.rate);
    // Random start phases keep the three saws from starting in step. They cost three draws from
    // the shared noise, so each Pad shifts what later voices receive.
    double ph[3] = {noise.Uniform(), noise.Uniform(), noise.Uniform()};
    const double detune[3] = {-0.004, 0.0, 0.005};
    // Smoothing factor for a cutoff of 900 Hz; at a rate of 22050 it is about 0.23. Deriving it
    // from the rate keeps the tone alike at other rates.
    double lp = 0, a = 1.0 - std::exp(-2 * kPi * 900.0 / pcm.rate);
    for (std::size_t i = 0; i < n && start + i < pcm.samples.size(); ++i) {
      double t = double(i) / pcm.rate;
      double v = 0;
      for (int k = 0; k < 3; ++k) {
        ph[k] += freq * (1 + detune[k]) / pcm.rate;
        // Keeps the phase within 0..1; the next line stretches that ramp to -1..1.
        ph[k] -= std::floor(ph[k]);
        v += ph[k] * 2 - 1;
      }
      lp += a * (v / 3 - lp);
      double env = std::min(1.0, t / 0.08) * std::min(1.0, (len - t) / 0.12);
      pcm.samples[start + i] += static_cast<float>(gain * env * lp);
    }
  }

  void Normalize(double peak) {
    float m = 0;
    for (float s : pcm.samples) m = std::max(m, std::fabs(s));
    // A silent or empty buffer has no peak to divide by and is left as it is.
    if (m <= 0) return;
    for (float& s : pcm.samples) s = static_cast<float>(s * peak / m);
  }

  void FadeEdges(double in, double out) {
    std::size_t n = pcm.samples.size();
    std::size_t a = std::min(n, static_cast<std::size_t>(in * pcm.rate));
    std::size_t b = std::min(n, static_cast<std::size_t>(out * pcm.rate));
    // The gain starts at exactly 0 on the outermost sample at either end. With a zero-length fade
    // the loop does not run, so nothing is divided by zero.
    for (std::size_t i = 0; i < a; ++i) pcm.samples[i] *= static_cast<float>(double(i) / a);
    for (std::size_t i = 0; i < b; ++i) pcm.samples[n - 1 - i] *= static_cast<float>(double(i) / b);
  }

  // Folds the tail past `loopLen` back onto the start, so a loop has no seam.
  void FoldTail(double loopLen) {
    // A 2 s loop rendered into 2.3 s gets its last 0.3 s added to its first 0.3 s, then is cut to
    // 2 s. Voices that ring past the end are thus heard at the next start. The buffer must be at
    // least loopLen long.
    std::size_t n = static_cast<std::size_t>(loopLen * pcm.rate);
    for (std::size_t i = n; i < pcm.samples.size(); ++i) pcm.samples[i - n] += pcm.samples[i];
    pcm.samples.resize(n);
  }
};

// A missing key and a value that is not a number both give the fallback, without an error.
double Num(const nlohmann::json& r, const char* key, double fallback) {
  auto it = r.find(key);
  return it != r.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace

bool Synthesize(const nlohmann::json& recipe, Pcm& out, std::string& error) {
  if (!recipe.is_object() || !recipe.contains("kind") || !recipe["kind"].is_string()) {
    error = "a recipe is an object with a \"kind\"";
    return false;
  }
  const std::string kind = recipe["kind"].get<std::string>();
  Noise noise(static_cast<std::uint32_t>(Num(recipe, "seed", 1)));
  out.rate = static_cast<int>(Num(recipe, "rate", 22050));
  // Checked before any buffer is sized from the rate. The lower bound also keeps fixed sample
  // counts in range: a click at 8000 has 720 samples, well above the 60 that get noise.
  if (out.rate < 8000 || out.rate > 48000) {
    error = "rate outside 8000..48000";
    return false;
  }
  Synth s{out};
  const double pitch = Num(recipe, "pitch", 1.0);
  if (kind == "click") {
    s.Resize(0.09);
    s.Bell(0, 1500 * pitch, 0.8, 0.012, {{1, 1}, {1.5, 0.4}});
    s.Bell(0.004, 2300 * pitch, 0.3, 0.008, {{1, 1}});
    // A burst of noise fading over 60 samples, about 2.7 ms at 22050, for the attack. Its length
    // is in samples, so it is shorter at higher rates.
    for (std::size_t i = 0; i < 60; ++i) s.pcm.samples[i] += static_cast<float>(0.3 * noise.Signed() * (1 - i / 60.0));
  } else if (kind == "lift") {
    s.Resize(0.2);
    s.Glide(0, 0.16, 420 * pitch, 880 * pitch, 0.7, 0.01, 0.06);
    s.Bell(0.0, 2600 * pitch, 0.15, 0.03, {{1, 1}, {2.76, 0.3}});
  } else if (kind == "drop") {
    s.Resize(0.35);
    s.Bell(0, 1250 * pitch, 0.8, 0.05, {{1, 1}, {2.76, 0.5}, {5.4, 0.25}});
    s.Glide(0, 0.07, 260 * pitch, 140 * pitch, 0.4, 0.003, 0.04);
  } else if (kind == "pour") {
    const double len = Num(recipe, "seconds", 2.0);
    s.Resize(len + 0.3);
    // Running water: low-passed noise with a slow wobble, and bubbles rising.
    double lp = 0, lp2 = 0;
    for (std::size_t i = 0; i < s.pcm.samples.size(); ++i) {
      double t = double(i) / out.rate;
      // The cutoff swings between 700 and 1700 Hz in exactly three cycles over len, so the wobble
      // is at the same point on both sides of the loop seam.
      double cut = 1200 + 500 * std::sin(2 * kPi * t * 3.0 / len);
      double a = 1.0 - std::exp(-2 * kPi * cut / out.rate);
      lp += a * (noise.Signed() - lp);
      lp2 += a * (lp - lp2);
      s.pcm.samples[i] += static_cast<float>(0.9 * lp2);
    }
    // Bubble count grows with length: the default 2 s at 9 per second gives 18. One starting just
    // before len lasts at most 0.09 s, which fits in the extra 0.3 s that FoldTail wraps round.
    int bubbles = static_cast<int>(len * Num(recipe, "bubbles", 9));
    for (int b = 0; b < bubbles; ++b) {
      double at = noise.Uniform() * len, f = (350 + noise.Uniform() * 500) * pitch;
      s.Glide(at, 0.05 + noise.Uniform() * 0.04, f, f * 1.8, 0.18 + 0.12 * noise.Uniform(), 0.004, 0.03);
    }
    s.FoldTail(len);
  } else if (kind == "chime") {
    s.Resize(1.0);
    const double notes[3] = {84, 88, 91};  // C6 E6 G6
    for (int i = 0; i < 3; ++i) s.Bell(i * 0.07, Midi(notes[i]) * pitch, 0.6, 0.22, {{1, 1}, {2.0, 0.25}, {3.0, 0.1}});
  } else if (kind == "fanfare") {
    const double len = Num(recipe, "seconds", 3.5);
    s.Resize(len);
    const double arp[6] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) s.Bell(0.05 + i * 0.09, Midi(arp[i]) * pitch, 0.5, 0.35, {{1, 1}, {2, 0.3}, {3, 0.12}});
    for (double n : {60.0, 64.0, 67.0, 72.0}) s.Pad(0.6, len - 0.6, Midi(n) * pitch, 0.35, noise);
    for (double n : {84.0, 91.0, 96.0}) s.Bell(0.62, Midi(n) * pitch, 0.35, 0.8, {{1, 1}, {2, 0.2}});
    // The last bells have a decay of 0.8 s and would ring on past the default 3.5 s, so the fade
    // keeps the cut end from clicking.
    s.FadeEdges(0.005, 0.6);
  } else if (kind == "tick") {
    s.Resize(0.18);
    bool warn = recipe.value("warning", false);
    if (warn) {
      s.Bell(0, 1760 * pitch, 0.6, 0.03, {{1, 1}, {3, 0.3}});
      s.Bell(0.09, 1760 * pitch, 0.5, 0.025, {{1, 1}, {3, 0.3}});
    } else {
      s.Bell(0, 980 * pitch, 0.8, 0.025, {{1, 1}, {2.4, 0.4}});
    }
  } else if (kind == "levelup") {
    s.Resize(1.1);
    s.Glide(0, 0.45, 500 * pitch, 1600 * pitch, 0.45, 0.02, 0.1);
    // Notes climb by three semitones: 84, 87, 90, 93, then an octave up 96, 99, 102, 105. Each
    // start is delayed by up to 0.02 s at random.
    for (int i = 0; i < 8; ++i)
      s.Bell(0.08 + i * 0.06 + noise.Uniform() * 0.02, Midi(84 + (i % 4) * 3 + 12 * (i / 4)) * pitch, 0.3, 0.15,
             {{1, 1}, {2.76, 0.2}});
  } else if (kind == "music") {
    const double bpm = Num(recipe, "bpm", 100), beat = 60.0 / bpm;
    const int bars = static_cast<int>(Num(recipe, "bars", 4));
    // Bounds are tested before len sizes the buffer; a bpm of 0 makes beat infinite but is turned
    // away here.
    if (bars < 1 || bars > 32 || bpm < 40 || bpm > 200) {
      error = "music wants 1..32 bars and 40..200 bpm";
      return false;
    }
    // Four bars at 100 bpm give 4 * 4 * 0.6 = 9.6 s. The 2 s added below hold the ring-out of the
    // last notes: the longest, the bass, lasts 1.75 s.
    const double len = bars * 4 * beat;
    s.Resize(len + 2.0);
    // I - V - vi - IV in C, one chord a bar.
    const int roots[4] = {60, 67, 69, 65};
    const bool minor[4] = {false, false, true, false};
    for (int bar = 0; bar < bars; ++bar) {
      int root = roots[bar % 4];
      // Three semitones make a minor third, four a major one: root 60 gives 60, 64, 67, and root
      // 69 gives 69, 72, 76.
      int third = root + (minor[bar % 4] ? 3 : 4), fifth = root + 7;
      double t0 = bar * 4 * beat;
      for (int n : {root, third, fifth}) s.Pad(t0, 4 * beat, Midi(n - 12), 0.16, noise);
      for (int b = 0; b < 4; ++b)
        s.Bell(t0 + b * beat, Midi(root - 24), 0.5, 0.25, {{1, 1}, {2, 0.35}}, 0.01);
      // A plucked line on the chord's notes, chosen from the seed.
      const int tones[5] = {root, third, fifth, root + 12, third + 12};
      for (int e = 0; e < 8; ++e) {
        // About three in ten of the half-beat slots stay silent. A rest uses one draw and a note
        // two, so changing this threshold alters the rest of the tune for a given seed.
        if (noise.Uniform() < 0.3) continue;
        int n = tones[static_cast<int>(noise.Uniform() * 5) % 5] + 12;
        s.Bell(t0 + e * beat / 2, Midi(n), 0.28, 0.18, {{1, 1}, {2, 0.3}, {3, 0.1}}, 0.004);
      }
    }
    s.FoldTail(len);
  } else {
    error = "unknown sound kind \"" + kind + "\"";
    return false;
  }
  // Runs once everything is mixed, since the summed voices can go beyond 1. It also lifts quiet
  // sounds, so the gains above only set the balance within a sound.
  s.Normalize(Num(recipe, "peak", 0.8));
  return true;
}

// Builds a 44-byte header followed by 16-bit mono samples. Bytes are pushed low end first by
// shifting, so the output does not depend on the host's byte order.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm) {
  std::vector<std::uint8_t> b;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  std::uint32_t data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  u32(36 + data);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(pcm.rate));
  u32(static_cast<std::uint32_t>(pcm.rate * 2));
  u16(2);
  u16(16);
  tag("data");
  u32(data);
  // Clamping comes before the conversion, so an overshoot flattens at the limit and does not wrap
  // to the opposite sign; 1.0 becomes 32767 and -1.0 becomes -32767.
  for (float s : pcm.samples) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
  return b;
}

// Appends its pages to out without clearing it, so the caller passes an empty vector to get a file
// of its own.
bool EncodeOgg(const Pcm& pcm, std::vector<std::uint8_t>& out, std::string& error) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, pcm.rate, 0.4f) != 0) {
    vorbis_info_clear(&vi);
    error = "the Vorbis encoder refused the stream settings";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x546f6c76);  // fixed serial: the same bytes every run
  auto emit = [&](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, comm, code;
  // The three Vorbis header packets must come before any audio. Flushing them right away closes
  // their page, so the audio starts on a fresh one, as the format requires.
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  ogg_page page;
  while (ogg_stream_flush(&os, &page)) emit(page);
  const std::size_t chunk = 1024;
  // The loop has no end test because it needs one extra pass with n = 0: 2500 samples go in as
  // 1024, 1024, 452, then 0.
  for (std::size_t pos = 0;; pos += chunk) {
    std::size_t n = pos < pcm.samples.size() ? std::min(chunk, pcm.samples.size() - pos) : 0;
    if (n == 0) {
      // Writing zero samples tells the encoder that the input is over, so it can release its last
      // blocks and mark the end of the stream.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      std::memcpy(buf[0], pcm.samples.data() + pos, n * sizeof(float));
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
    }
    // A chunk may complete no block or several, so the encoder is drained before more is fed. The
    // break comes after this loop so that the final blocks are written too.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &page)) emit(page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&os, &page)) emit(page);
  // Torn down in reverse order of setup: the block and the encoder state refer to vi, so vi goes
  // last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return true;
}

bool MakeSoundFile(const std::string& fileName, const nlohmann::json& recipe, std::vector<std::uint8_t>& out,
                   std::string& error) {
  Pcm pcm;
  // The recipe is rendered before the file name is looked at, so a bad recipe is reported ahead of
  // a bad ending.
  if (!Synthesize(recipe, pcm, error)) return false;
  std::string lower = fileName;
  // Lowercased so that "A.WAV" works too; taking unsigned char keeps bytes above 127 from reaching
  // tolower as negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  auto ends = [&](const char* t) { return lower.size() >= std::strlen(t) && lower.ends_with(t); };
  if (ends(".wav")) {
    out = EncodeWav(pcm);
    return true;
  }
  if (ends(".ogg")) return EncodeOgg(pcm, out, error);
  error = "a sound file is .wav or .ogg";
  return false;
}

}  // namespace soundgen
