#include "families.h"

namespace assetgen {

void make_sounds(const std::string&) {}

}  // namespace assetgen
