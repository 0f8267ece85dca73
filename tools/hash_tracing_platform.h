// The headless platform that also traces every frame it is shown, as
// "shown <virtual_ms> <hash>" between the game's own lines: a recording then
// pins what the player saw as well as what happened. The headless runner's
// --hashes and the golden recordings both use it, so their traces read alike.
#pragma once

#include <string>

#include "platform/headless/headless_platform.h"

class HashTracingPlatform : public platform::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;

 protected:
  void present(const platform::Frame& frame) override {
    HeadlessPlatform::present(frame);
    trace("shown " + std::to_string(clock_ms()) + " " + std::to_string(frame_hash(frame)));
  }
};
