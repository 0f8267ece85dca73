/*
 * Each thread has one current memory: constructing one makes it current, and destroying it frees
 * its remaining blocks and restores the one before. take hands out zeroed blocks counted against
 * the budget, and take_back frees only blocks it recorded.
 */
#include "platform/sound_files/decoder_memory.h"

#include <new>

namespace platform {
namespace {

thread_local DecoderMemory* current_memory = nullptr;

}  // namespace

DecoderMemory::DecoderMemory(std::size_t budget) : budget_(budget), outer_(current_memory) {
  current_memory = this;
}

DecoderMemory::~DecoderMemory() {
  for (const auto& [block, size] : blocks_) delete[] static_cast<char*>(block);
  current_memory = outer_;
}

DecoderMemory* DecoderMemory::current() { return current_memory; }

void* DecoderMemory::take(std::size_t size) {
  if (!fits(size)) return nullptr;
  char* block = new (std::nothrow) char[size]();
  if (!block) return nullptr;
  blocks_.emplace(block, size);
  out_ += size;
  return block;
}

void DecoderMemory::take_back(void* block) {
  const auto at = blocks_.find(block);
  if (at == blocks_.end()) return;
  out_ -= at->second;
  delete[] static_cast<char*>(block);
  blocks_.erase(at);
}

// Because take checks here first, out_ never passes budget_ and the subtraction cannot wrap. With
// a budget of 100 and 60 out, 40 more fits but 41 does not.
bool DecoderMemory::fits(std::size_t more) const { return more <= budget_ - out_; }

}  // namespace platform
