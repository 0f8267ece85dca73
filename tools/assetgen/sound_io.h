// Sounds as the generator makes them: mono samples at the game's mixing rate,
// written as Ogg Vorbis (libvorbisenc) or as plain 16-bit WAV, and the small
// synthesis pieces the effects and the theme are built from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::sound {

inline constexpr int rate = 22050;  // the game mixes at this rate

using Samples = std::vector<float>;  // -1 to 1

Samples silence(double seconds);
int to_samples(double seconds);

// Both create the parent folders and throw std::runtime_error on failure.
// The same samples always give the same bytes (a fixed stream serial).
void write_ogg(const std::string& root, const std::string& relative_path, const Samples& samples);
void write_wav(const std::string& root, const std::string& relative_path, const Samples& samples);

// A repeatable white-noise source.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float next();

 private:
  std::uint32_t state_;
};

// A two-pole resonant filter (state-variable) with its centre movable per
// sample; band() and low() give its two outputs for one input sample.
class Filter {
 public:
  void set(double centre_hz, double resonance);
  float band(float input);
  float low(float input);

 private:
  void step(float input);
  float f_ = 0.1f, q_ = 1.0f, low_ = 0, band_ = 0;
};

// Scales the samples so their loudest peak is `peak`.
void normalise(Samples& samples, float peak);

}  // namespace assetgen::sound
