#include "platform/sdl/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <iostream>

#include "platform/file_bytes.h"

namespace platform::sdl {
namespace {

constexpr int effect_channel = 0;
constexpr int channel_count = 256;
constexpr SoundHandle first_clip_handle = 2;

// Frames at `rate` once resampled to the mixer's rate and format.
std::optional<std::uint64_t> mixed_bytes(std::uint64_t frames, std::uint64_t rate) {
  if (rate == 0) return std::nullopt;
  // Frames and rates are read from 32-bit fields: no product here overflows.
  return (frames * mixer_rate / rate + 1) * mixer_bytes_per_frame;
}

// A RIFF WAVE file: chunks of an id, a size and the data (padded to an even
// size), among them "fmt " (the format) and "data" (the samples). Every
// encoding SDL reads takes at least its bits per sample for each sample, so
// the data's size bounds the frames even for compressed ones.
std::optional<std::uint64_t> wav_mixed_bytes(std::span<const std::uint8_t> bytes) {
  std::uint64_t channels = 0, rate = 0, bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint64_t size = little_endian(bytes, at + 4, 4);
    const std::size_t data = at + 8;
    const std::uint64_t present = std::min<std::uint64_t>(size, bytes.size() - data);
    if (holds_at(bytes, at, "fmt ") && present >= 16) {
      channels = little_endian(bytes, data + 2, 2);
      rate = little_endian(bytes, data + 4, 4);
      bits = little_endian(bytes, data + 14, 2);
    } else if (holds_at(bytes, at, "data")) {
      if (channels == 0 || bits == 0) return std::nullopt;  // no format before the samples
      return mixed_bytes(present * 8 / (channels * bits), rate);
    }
    if (size >= bytes.size() - data) break;
    at = data + std::size_t(size) + (size & 1);
  }
  return std::nullopt;
}

// An Ogg Vorbis file: pages of a 27-byte header ("OggS", ..., the granule
// position at 6: the frames decoded up to the end of the page), a segment
// table, then the data. The first page holds the identification header
// (its rate at 12); the last page with a granule position says how many
// frames the whole stream decodes to.
std::optional<std::uint64_t> ogg_mixed_bytes(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t page_header = 27;
  if (bytes.size() < page_header) return std::nullopt;
  const std::size_t identification = page_header + bytes[26];
  if (!holds_at(bytes, identification, "\x01vorbis") || bytes.size() < identification + 16)
    return std::nullopt;
  const std::uint64_t rate = little_endian(bytes, identification + 12, 4);
  for (std::size_t at = bytes.size() - page_header + 1; at-- > 0;) {
    if (!holds_at(bytes, at, "OggS")) continue;
    const auto granule = std::int64_t(little_endian(bytes, at + 6, 8));
    if (granule >= 0)
      return granule < (std::int64_t(1) << 32) ? mixed_bytes(granule, rate) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> mixed_sound_bytes(std::span<const std::uint8_t> file) {
  if (holds_at(file, 0, "RIFF") && holds_at(file, 8, "WAVE")) return wav_mixed_bytes(file);
  if (holds_at(file, 0, "OggS")) return ogg_mixed_bytes(file);
  return std::nullopt;
}

Mix_Chunk* load_sound(const std::string& file) {
  const auto bytes = read_bounded(file, largest_sound_file_bytes);
  if (!bytes) return nullptr;
  const auto mixed = mixed_sound_bytes(*bytes);
  if (!mixed || *mixed > largest_mixed_sound_bytes) return nullptr;
  // Decoded from the bytes checked, not from the file again.
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
}

Sound::~Sound() {
  if (!device_open_) return;
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
  for (Mix_Chunk* chunk : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::open_device() {
  if (device_open_) return;
  const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem || Mix_OpenAudio(mixer_rate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::cerr << "korvalen: cannot open the audio device: " << SDL_GetError() << '\n';
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the destructor sees no device
    throw ProgramEnd{no_audio_status};
  }
  Mix_Init(MIX_INIT_OGG);  // without it OGG files just fail to load, one by one
  Mix_AllocateChannels(channel_count);
  Mix_ReserveChannels(1);  // the effect stream
  device_open_ = true;
}

Mix_Chunk* Sound::effect(const std::string& file) {
  auto [at, added] = effects_.try_emplace(file, nullptr);
  if (added) at->second = load_sound(file);
  return at->second;
}

void Sound::play(const std::string& file) {
  open_device();
  Mix_HaltChannel(effect_channel);  // cut the last effect, playable or not
  if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(effect_channel, chunk, 0);
}

SoundHandle Sound::open(const std::string& file) {
  open_device();
  if (int(clips_.size()) + 1 >= channel_count) return 0;  // every channel has its clip
  Mix_Chunk* chunk = load_sound(file);
  if (!chunk) return 0;
  clips_.push_back(chunk);
  return first_clip_handle + SoundHandle(clips_.size()) - 1;
}

int Sound::channel_of(SoundHandle clip) const {
  const int index = clip - first_clip_handle;
  return index >= 0 && index < int(clips_.size()) ? index + 1 : -1;
}

void Sound::loop(SoundHandle clip) {
  const int channel = channel_of(clip);
  if (channel > 0) Mix_PlayChannel(channel, clips_[channel - 1], -1);
}

void Sound::stop(SoundHandle clip) {
  const int channel = channel_of(clip);
  if (channel > 0) Mix_HaltChannel(channel);
}

}  // namespace platform::sdl
