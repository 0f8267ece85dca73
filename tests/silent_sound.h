// A sound file the game's sound reader plays: a tenth of a second of
// silence as a 16-bit mono WAV, whatever the name says (the reader goes by
// the file's contents).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace test_support {

inline void write_silent_sound(const std::filesystem::path& file) {
  constexpr std::uint32_t rate = 22050, data_bytes = rate / 10 * 2;
  std::ofstream out(file, std::ios::binary);
  auto put = [&out](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.put(char(value >> (8 * i)));
  };
  out << "RIFF";
  put(36 + data_bytes, 4);
  out << "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // integer PCM
  put(1, 2);  // mono
  put(rate, 4);
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  out << "data";
  put(data_bytes, 4);
  out << std::string(data_bytes, '\0');
}

}  // namespace test_support
