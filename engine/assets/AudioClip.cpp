/*
 * Holds a sound either as float samples or as the encoded file bytes, with channels, rate and
 * length taken from the headers. FromBytes picks a header reader by the leading signature and
 * drops the clip if that reader fails. The WAV reader records where the samples lie and how they
 * are coded, and GetData converts them on demand. Ogg streams are only measured here, so GetData
 * refuses them.
 */
#include "engine/assets/AudioClip.h"

#include <cstring>

#include "engine/assets/ByteReader.h"
#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  auto clip = std::make_unique<AudioClip>(std::move(name));
  clip->channels_ = channels > 0 ? channels : 1;
  clip->frequency_ = frequency > 0 ? frequency : 44100;
  clip->samples_ = lengthSamples > 0 ? static_cast<std::uint64_t>(lengthSamples) : 0;
  // Length counts frames, the buffer counts values: 100 frames in stereo make 200 floats.
  clip->pcm_.assign(clip->samples_ * clip->channels_, 0.0f);
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
  auto clip = std::make_unique<AudioClip>(std::move(name));
  // The bytes move into the clip before parsing because the readers, and GetData later, work on
  // the clip's own copy.
  clip->bytes_ = std::move(bytes);
  const auto& b = clip->bytes_;
  bool ok = false;
  if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0) {
    ok = clip->ReadWav();
  } else if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) {
    ok = clip->ReadOgg();
  }
  if (!ok) {
    Debug::LogError("AudioClip " + clip->Name() + ": not a readable WAV or Ogg Vorbis stream");
    return nullptr;
  }
  return clip;
}

bool AudioClip::ReadWav() {
  ByteReader r(bytes_);
  // Skips the RIFF tag, the file size and the WAVE tag, 4 bytes each, to reach the first chunk.
  r.Seek(12);
  std::uint16_t fmt = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0;
  bool haveFmt = false;
  // A chunk header is 8 bytes, so the two unchecked reads below cannot run short.
  while (r.Remaining() >= 8) {
    std::span<const std::uint8_t> id;
    std::uint32_t size;
    r.Bytes(4, id);
    r.U32(size);
    std::size_t start = r.Position();
    if (std::memcmp(id.data(), "fmt ", 4) == 0) {
      std::uint32_t byteRate;
      if (size < 16 || !r.U16(fmt) || !r.U16(channels) || !r.U32(rate) || !r.U32(byteRate) || !r.U16(blockAlign) ||
          !r.U16(bits)) {
        return false;
      }
      if (fmt == 0xFFFE && size >= 40) {  // extensible: the real code is the sub-format's first word
        std::uint16_t cbSize, valid;
        std::uint32_t mask;
        if (!r.U16(cbSize) || !r.U16(valid) || !r.U32(mask) || !r.U16(fmt)) return false;
      }
      haveFmt = true;
    } else if (std::memcmp(id.data(), "data", 4) == 0) {
      // The sample layout comes from the format chunk, so data found ahead of it cannot be
      // interpreted.
      if (!haveFmt) return false;
      std::size_t avail = r.Remaining();
      if (size > avail) {
        Debug::LogWarning("AudioClip " + Name() + ": data chunk runs past the end, using the bytes present");
        size = static_cast<std::uint32_t>(avail);
      }
      if (channels == 0 || rate == 0 || blockAlign == 0) return false;
      if (!((fmt == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) || (fmt == 3 && bits == 32))) {
        return false;
      }
      // A frame must be packed without padding, as GetData steps by sample width alone. 16-bit
      // stereo needs 2 * (16 / 8) = 4 bytes.
      if (blockAlign != channels * (bits / 8)) return false;
      format_ = AudioFormat::Wav;
      channels_ = channels;
      frequency_ = static_cast<int>(rate);
      bits_ = bits;
      float_ = fmt == 3;
      dataOffset_ = r.Position();
      dataSize_ = size;
      // Division drops a trailing partial frame: 10 bytes at 4 per frame give 2 frames, which
      // keeps GetData inside the chunk.
      samples_ = size / blockAlign;
      return true;
    }
    // Chunks are padded to an even size.
    std::size_t next = start + size + (size & 1);
    // The first test catches wrap-around where size_t is 32 bits wide. A chunk of 5 bytes starting
    // at 20 puts the next one at 26.
    if (next < start || next > bytes_.size()) return false;
    r.Seek(next);
  }
  return false;
}

// Walks the pages without decoding audio: the first page gives channels and rate, the last usable
// granule position gives the length.
bool AudioClip::ReadOgg() {
  ByteReader r(bytes_);
  bool first = true;
  std::uint32_t serial = 0;
  std::uint64_t lastGranule = 0;
  // 27 bytes is the fixed part of a page header, up to and including the segment count.
  while (r.Remaining() >= 27) {
    std::span<const std::uint8_t> magic, table, body;
    std::uint8_t version, type, segments;
    std::uint64_t granule;
    std::uint32_t pageSerial, seq, crc;
    if (!r.Bytes(4, magic) || std::memcmp(magic.data(), "OggS", 4) != 0) break;  // trailing garbage ends the scan
    if (!r.U8(version) || !r.U8(type) || !r.U64(granule) || !r.U32(pageSerial) || !r.U32(seq) || !r.U32(crc) ||
        !r.U8(segments) || !r.Bytes(segments, table)) {
      break;
    }
    std::size_t bodySize = 0;
    // The body length is the sum of the segment table: entries 255, 255 and 10 mean 520 bytes.
    for (auto s : table) bodySize += s;
    if (!r.Bytes(bodySize, body)) break;  // a cut last page: keep what was read
    if (first) {
      // Identification header: 0x01 "vorbis", version u32, channels u8, rate u32.
      if (body.size() < 16 || body[0] != 1 || std::memcmp(body.data() + 1, "vorbis", 6) != 0) return false;
      // The 16 bytes checked above cover the 7-byte signature plus 4 + 1 + 4, so these reads
      // cannot fail.
      ByteReader id(body.subspan(7));
      std::uint32_t vorbisVersion, rate;
      std::uint8_t channels;
      id.U32(vorbisVersion);
      id.U8(channels);
      id.U32(rate);
      if (vorbisVersion != 0 || channels == 0 || rate == 0) return false;
      channels_ = channels;
      frequency_ = static_cast<int>(rate);
      serial = pageSerial;
      first = false;
      continue;
    }
    // All bits set marks a page on which no packet ends, so it carries no position. Pages of other
    // streams are ignored by serial number.
    if (pageSerial == serial && granule != ~std::uint64_t(0)) lastGranule = granule;
  }
  if (first) return false;
  format_ = AudioFormat::Ogg;
  samples_ = lastGranule;
  return true;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (offsetSamples < 0 || channels_ <= 0) return false;
  // From here on positions count single values, not frames: frame 10 of a stereo clip starts at
  // value 20.
  std::size_t start = std::size_t(offsetSamples) * channels_;
  std::size_t total = samples_ * channels_;
  if (format_ == AudioFormat::Pcm) {
    // Values past the end become silence and the call still succeeds, so a caller must compare
    // with samples() to notice the end.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = start + i < total ? pcm_[start + i] : 0.0f;
    return true;
  }
  if (format_ != AudioFormat::Wav) return false;
  const std::size_t width = bits_ / 8;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::size_t k = start + i;
    if (k >= total) {
      out[i] = 0.0f;
      continue;
    }
    const std::uint8_t* p = bytes_.data() + dataOffset_ + k * width;
    float v = 0;
    if (float_) {
      // Copied rather than read through a float pointer, since the sample data may not be aligned.
      std::memcpy(&v, p, 4);
    } else if (bits_ == 8) {
      // 8-bit WAV samples are unsigned with silence at 128, so 0 maps to -1 and 255 to about
      // 0.992.
      v = (int(p[0]) - 128) / 128.0f;
    } else if (bits_ == 16) {
      v = std::int16_t(p[0] | (p[1] << 8)) / 32768.0f;
    } else if (bits_ == 24) {
      // The three bytes fill the top of the word so that the shift right by 8 extends the sign: FF
      // FF FF becomes -1, not 16777215.
      std::int32_t s = (p[0] << 8) | (p[1] << 16) | (std::int32_t(p[2]) << 24);
      v = float((s >> 8) / 8388608.0);
    } else {
      std::int32_t s = std::int32_t(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                                    (std::uint32_t(p[3]) << 24));
      v = float(s / 2147483648.0);
    }
    out[i] = v;
  }
  return true;
}

// Works only on clips held as float samples. The length never changes: values that would land past
// the end are dropped, and the call still returns true.
bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  if (format_ != AudioFormat::Pcm || offsetSamples < 0) return false;
  std::size_t start = std::size_t(offsetSamples) * channels_;
  for (std::size_t i = 0; i < data.size() && start + i < pcm_.size(); ++i) pcm_[start + i] = data[i];
  return true;
}

}  // namespace engine
