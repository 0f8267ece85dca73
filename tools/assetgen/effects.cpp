#include "families.h"

namespace assetgen {

void make_effects(const std::string&) {}

}  // namespace assetgen
