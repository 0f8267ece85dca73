// How a replayed trace differs from its recording, told for a person to read.
// The failing golden test and scripts/record-golden print the same report.
#pragma once

#include <string>
#include <vector>

namespace golden {

using Lines = std::vector<std::string>;

// A few lines: new, unchanged, or where the replay starts to differ with the
// counts of lines of each kind only the recording (-) or only the replay (+)
// has; then that first difference by the names of the fields that moved, the
// fields that differ in the frames both traces have, whether the round, screen
// and exit lines are all unchanged, and from where on the replay equals the
// recording again or shifted by some frames.
std::string summary(const std::string& name, const Lines& recorded, const Lines& replayed);

// The first differing line among its neighbours: three shared lines before it
// and three of each side from it on.
std::string first_difference(const Lines& recorded, const Lines& replayed);

// The summary, then the first difference when there is one.
std::string report(const std::string& name, const Lines& recorded, const Lines& replayed);

}  // namespace golden
