/*
 * Writes mono float samples as Ogg Vorbis through libvorbisenc or as 16-bit PCM WAV, and provides
 * a xorshift noise source, a state-variable filter and peak normalisation. write_ogg drives
 * VorbisEncoder in a fixed order: construction sets up the library state, headers() emits the
 * three header packets on their own pages, and feed() runs once per chunk and then once with zero
 * samples to end the stream. The destructor frees the state in reverse order of setup. Both
 * writers create parent folders through prepare.
 */
#include "sound_io.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace assetgen::sound {

// Rounds to the nearest sample: 0.1 s is 2205 samples.
int to_samples(double seconds) { return int(std::lround(seconds * rate)); }

Samples silence(double seconds) { return Samples(std::size_t(to_samples(seconds)), 0.0f); }

namespace {

std::filesystem::path prepare(const std::string& root, const std::string& relative_path) {
  const std::filesystem::path file = std::filesystem::path(root) / relative_path;
  std::filesystem::create_directories(file.parent_path());
  return file;
}

constexpr int stream_serial = 0x4b4f5256;  // fixed, so every run writes the same bytes

// Owns libvorbis's encoder state for one file.
struct VorbisEncoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Held by reference, so the stream must outlive the encoder.
  std::ofstream& out;

  explicit VorbisEncoder(std::ofstream& file) : out(file) {
    vorbis_info_init(&info);
    // Variable bitrate at quality 0.4, one channel. On failure info is cleared here, because the
    // destructor does not run for an object whose constructor throws.
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.4f) != 0) {
      vorbis_info_clear(&info);
      throw std::runtime_error("the Vorbis encoder refuses its settings");
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, stream_serial);
  }
  ~VorbisEncoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }

  void write_page(const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  void headers() {
    ogg_packet identification, comments, codebooks;
    // The three header packets are flushed onto their own pages before any audio, as Ogg Vorbis
    // requires.
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) write_page(page);
  }

  // Hands samples over (none = the end of the stream) and writes what is ready.
  void feed(const float* samples, int count) {
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, count);
      // One channel, so only buffer[0] is filled.
      std::copy_n(samples, count, buffer[0]);
    }
    // A count of 0 marks the end of the stream; blockout then drains the remaining blocks.
    vorbis_analysis_wrote(&dsp, count);
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      // The bitrate manager may hold back or release several packets per block, hence the inner
      // loop.
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) write_page(page);
      }
    }
    // pageout emits only full pages, so at the end flush pushes out the last partial page.
    if (count == 0)
      while (ogg_stream_flush(&stream, &page)) write_page(page);
  }
};

void put_le(std::ofstream& out, std::uint32_t value, int bytes) {
  // Little-endian: low byte first.
  for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

}  // namespace

void write_ogg(const std::string& root, const std::string& relative_path, const Samples& samples) {
  const std::filesystem::path file = prepare(root, relative_path);
  std::ofstream out(file, std::ios::binary);
  if (!out) throw std::runtime_error(file.string() + ": cannot create");
  VorbisEncoder encoder(out);
  encoder.headers();
  constexpr int chunk = 1024;
  // Chunks of 1024 samples, with the last one shorter. Empty input still gets the end-of-stream
  // feed.
  for (std::size_t at = 0; at < samples.size(); at += chunk)
    encoder.feed(samples.data() + at, int(std::min<std::size_t>(chunk, samples.size() - at)));
  encoder.feed(nullptr, 0);
  if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

void write_wav(const std::string& root, const std::string& relative_path, const Samples& samples) {
  const std::filesystem::path file = prepare(root, relative_path);
  std::ofstream out(file, std::ios::binary);
  const std::uint32_t data_bytes = std::uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (8 + 16) and the
  // data header (8), that is 36, plus the data.
  put_le(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  put_le(out, 16, 4);        // format chunk size
  put_le(out, 1, 2);         // integer PCM
  put_le(out, 1, 2);         // mono
  put_le(out, rate, 4);
  put_le(out, rate * 2, 4);  // bytes per second
  put_le(out, 2, 2);         // bytes per sample frame
  put_le(out, 16, 2);        // bits per sample
  out.write("data", 4);
  put_le(out, data_bytes, 4);
  for (float s : samples)
    put_le(out, std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))), 2);
  if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

float Noise::next() {
  // Xorshift with shifts 13, 17 and 5. The state must not be zero, since it would then stay zero
  // forever; the constructor turns a zero seed into 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The low 16 bits over 32768, minus 1, give -1 up to just under 1.
  return float(state_ & 0xffff) / 32768.0f - 1.0f;
}

void Filter::set(double centre_hz, double resonance) {
  // f is 2·sin(π·fc/rate), with the centre capped at rate/6, so f is at most 2·sin(π/6) = 1. q =
  // 1/resonance, so a higher resonance damps less.
  f_ = float(2 * std::sin(std::numbers::pi * std::min(centre_hz, rate / 6.0) / rate));
  q_ = float(1.0 / resonance);
}

void Filter::step(float input) {
  // Low is updated from the previous band before high is computed from the new low. Each call of
  // band() or low() advances the filter one sample, so calling both for the same input steps it
  // twice.
  low_ += f_ * band_;
  const float high = input - low_ - q_ * band_;
  band_ += f_ * high;
}

float Filter::band(float input) {
  step(input);
  return band_;
}

float Filter::low(float input) {
  step(input);
  return low_;
}

void normalise(Samples& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silent input is left unchanged, which avoids dividing by zero. Otherwise every sample is
  // scaled up or down to the peak.
  if (loudest > 0)
    for (float& s : samples) s *= peak / loudest;
}

}  // namespace assetgen::sound
