// The Ogg Vorbis decoder: Debian's stb_vorbis (libstb-dev), built here so that
// the sanitizer builds and the asset fuzzer see inside it.
//
// It allocates its blocks with malloc and frees them with free, which here
// are the decoder memory's (decoder_memory.h): each block a heap block of its
// own, all of them within one budget. What it needs while decoding a frame
// it takes with alloca, on the stack: sound_files.cpp counts that against the
// budget too.
//
// Its setup allocates through setup_malloc(f, int size) and
// setup_temp_malloc(f, int size) with sizes computed in size_t from a file's
// codebooks and comments, so a hostile size is narrowed to an int, where it
// may wrap to a small block that the setup then overruns. Built as C++, a
// call with a size_t size picks the overloads below instead (an exact match
// beats the narrowing): a size beyond what a game sound's setup needs, or of
// nothing (a comment of length -1, which it then ends at index -1), is
// refused as out of memory before it is narrowed. When a block is refused
// the decoder gives up and, cleaning up, walks its list of comments even
// when that list was the block refused; so it is told of no comments then,
// and the comments it had are freed with the decoder memory.
//
// All this rests on the header as it is: its CMakeLists.txt stops the
// configuration on any other, and the build stops below if the decoder's own
// functions no longer take an int.
#include <cstddef>

namespace {

constexpr std::size_t largest_setup_block = std::size_t(1) << 24;

}  // namespace

template <class Decoder>
static void* setup_malloc(Decoder* f, std::size_t size);
template <class Decoder>
static void* setup_temp_malloc(Decoder* f, std::size_t size);

// The header's own includes come first, so that malloc and free are made the
// decoder memory's in the decoder alone.
#include <alloca.h>
#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "platform/sound_files/decoder_memory.h"

// The decoder asks for sizes as ints, rounded up to a multiple of 8.
static void* decoder_block(int size) {
  platform::DecoderMemory* memory = platform::DecoderMemory::current();
  return memory && size >= 0 ? memory->take(std::size_t(size)) : nullptr;
}

static void decoder_block_freed(void* block) {
  if (platform::DecoderMemory* memory = platform::DecoderMemory::current())
    memory->take_back(block);
}

#define malloc(size) decoder_block(size)
#define free(block) decoder_block_freed(block)
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
// Samples made 16-bit by a plain conversion: the fast one overflows an int
// on the wild values a damaged stream decodes to.
#define STB_VORBIS_NO_FAST_SCALED_FLOAT
#define STB_VORBIS_MAX_CHANNELS 2  // the game's sounds are mono or stereo
#include <stb/stb_vorbis.h>
#undef malloc
#undef free

template <class Decoder>
static void* refused_unless(Decoder* f, void* block) {
  if (!block) f->comment_list_length = 0;
  return block;
}

template <class Decoder>
static void* setup_malloc(Decoder* f, std::size_t size) {
  const bool fits = size > 0 && size <= largest_setup_block;
  return refused_unless(f, fits ? setup_malloc(f, int(size)) : nullptr);
}

template <class Decoder>
static void* setup_temp_malloc(Decoder* f, std::size_t size) {
  const bool fits = size > 0 && size <= largest_setup_block;
  return refused_unless(f, fits ? setup_temp_malloc(f, int(size)) : nullptr);
}

// The decoder's own allocators, exactly as the overloads above expect them.
template <class Decoder>
concept allocates_with_int_sizes = requires {
  static_cast<void* (*)(Decoder*, int)>(&setup_malloc);
  static_cast<void* (*)(Decoder*, int)>(&setup_temp_malloc);
};
static_assert(allocates_with_int_sizes<stb_vorbis>,
              "stb_vorbis's setup_malloc/setup_temp_malloc no longer take (stb_vorbis*, int): "
              "the size checks here would never be called");
