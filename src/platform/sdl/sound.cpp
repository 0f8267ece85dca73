#include "platform/sdl/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cstring>
#include <iostream>
#include <utility>

#include "platform/sound_files/sound_files.h"

namespace platform::sdl {
namespace {

constexpr int effect_channel = 0;
constexpr int channel_count = 256;
constexpr SoundHandle first_clip_handle = 2;

}  // namespace

std::uint64_t largest_mixed_sound_bytes(int rate, int frame_bytes) {
  return (std::uint64_t(longest_sound_seconds) * std::uint64_t(rate) + 1) *
         std::uint64_t(frame_bytes);
}

// The mixer is handed samples decoded by the game's own readers, converted to
// the format it really opened in; it never decodes a file itself.
Mix_Chunk* load_sound(const std::string& file) {
  auto sound = decode_sound_file(file);
  if (!sound) return nullptr;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  SDL_AudioCVT convert;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 ||
      SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, Uint8(sound->channels), sound->rate, format,
                        Uint8(channels), rate) < 0)
    return nullptr;
  // What the conversion takes, worked out in 64 bits before it runs (the
  // converter's own lengths are ints): its working buffer, which must fit
  // them, and what it leaves, which must be within three minutes at the
  // mixer's rate.
  const std::uint64_t decoded = sound->samples.size() * sizeof(std::int16_t);
  const std::uint64_t working = decoded * std::uint64_t(convert.len_mult);
  const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  if (working > std::uint64_t(INT_MAX) ||
      double(decoded) * convert.len_ratio > double(largest_mixed_sound_bytes(rate, frame_bytes)))
    return nullptr;
  convert.len = int(decoded);
  convert.buf = static_cast<Uint8*>(SDL_malloc(std::size_t(working)));
  if (!convert.buf) return nullptr;
  std::memcpy(convert.buf, sound->samples.data(), std::size_t(decoded));
  sound.reset();
  Mix_Chunk* chunk = nullptr;
  if (SDL_ConvertAudio(&convert) == 0) {
    if (convert.len_cvt > 0)  // only what plays is kept
      if (auto* fitted = static_cast<Uint8*>(SDL_realloc(convert.buf, std::size_t(convert.len_cvt))))
        convert.buf = fitted;
    chunk = Mix_QuickLoad_RAW(convert.buf, Uint32(convert.len_cvt));
  }
  if (!chunk) {
    SDL_free(convert.buf);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples too, with SDL_free
  return chunk;
}

Sound::Sound(SayWhy no_device) : no_device_(std::move(no_device)) {}

void Sound::say_on_standard_error(const std::string& reason) {
  std::cerr << "korvalen: cannot open the audio device: " << reason << '\n';
}

Sound::~Sound() {
  if (!device_open_) return;
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
  for (Mix_Chunk* chunk : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::open_device() {
  if (device_open_) return;
  const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem || Mix_OpenAudio(mixer_rate, AUDIO_S16SYS, 2, 1024) != 0) {
    const std::string reason = SDL_GetError();
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the destructor sees no device
    no_device_(reason);
    throw ProgramEnd{no_audio_status};
  }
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
