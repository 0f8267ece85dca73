#include "platform/sdl/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

namespace platform::sdl {
namespace {

constexpr int effect_channel = 0;
constexpr int channel_count = 256;
constexpr SoundHandle first_clip_handle = 2;

}  // namespace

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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    std::cerr << "korvalen: cannot open the audio device: " << SDL_GetError() << '\n';
    throw ProgramEnd{no_audio_status};
  }
  Mix_Init(MIX_INIT_OGG);  // without it OGG files just fail to load, one by one
  Mix_AllocateChannels(channel_count);
  Mix_ReserveChannels(1);  // the effect stream
  device_open_ = true;
}

Mix_Chunk* Sound::effect(const std::string& file) {
  auto [at, added] = effects_.try_emplace(file, nullptr);
  if (added) at->second = Mix_LoadWAV(file.c_str());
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
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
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
