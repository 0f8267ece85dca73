// The Ogg Vorbis decoder: Debian's stb_vorbis (libstb-dev), built here so that
// the sanitizer builds and the asset fuzzer see inside it.
//
// Its setup allocates through setup_malloc(f, int size) and
// setup_temp_malloc(f, int size) with sizes computed in size_t from a file's
// codebooks, so a hostile codebook's size is narrowed to an int, where it may
// wrap to a small block that the setup then overruns. Built as C++, a call
// with a size_t size picks the overloads below instead (an exact match beats
// the narrowing), and every size beyond what a game sound's setup needs is
// refused as out of memory before it is narrowed.
#include <cstddef>

namespace {

constexpr std::size_t largest_setup_block = std::size_t(1) << 24;

}  // namespace

template <class Decoder>
static void* setup_malloc(Decoder* f, std::size_t size);
template <class Decoder>
static void* setup_temp_malloc(Decoder* f, std::size_t size);

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_MAX_CHANNELS 2  // the game's sounds are mono or stereo
#include <stb/stb_vorbis.h>

template <class Decoder>
static void* setup_malloc(Decoder* f, std::size_t size) {
  return size <= largest_setup_block ? setup_malloc(f, int(size)) : nullptr;
}

template <class Decoder>
static void* setup_temp_malloc(Decoder* f, std::size_t size) {
  return size <= largest_setup_block ? setup_temp_malloc(f, int(size)) : nullptr;
}
