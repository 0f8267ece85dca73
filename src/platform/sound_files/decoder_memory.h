// The Ogg decoder's memory. Every block the decoder asks for is a heap block
// of its own, so that the sanitizer builds see where each one ends, and all
// of them are counted against one budget, the same in every build, so that a
// damaged setup cannot make the decoder take more than the budget.
#pragma once

#include <cstddef>
#include <unordered_map>

namespace platform {

class DecoderMemory {
 public:
  // The memory the decoder on this thread takes its blocks from, for as long
  // as this lives (stb_vorbis.cpp hands it every block the decoder asks for).
  // The blocks still out when it ends, those of a decoder that gave up half
  // way among them, are freed with it.
  explicit DecoderMemory(std::size_t budget);
  ~DecoderMemory();
  DecoderMemory(const DecoderMemory&) = delete;
  DecoderMemory& operator=(const DecoderMemory&) = delete;

  // The memory that the decoder on this thread takes from now, or nothing.
  static DecoderMemory* current();

  // A block of that many bytes, zeroed, or nothing when the blocks out would
  // then pass the budget.
  void* take(std::size_t size);
  // Takes back a block of its own; anything else (nothing, a block taken back
  // already) is let be.
  void take_back(void* block);
  // Whether that many bytes more would be within the budget.
  bool fits(std::size_t more) const;

 private:
  std::size_t budget_;
  std::size_t out_ = 0;                            // the bytes of the blocks out
  std::unordered_map<void*, std::size_t> blocks_;  // each block out and its size
  DecoderMemory* outer_;                           // the memory current before this one
};

}  // namespace platform
