#include "families.h"

namespace assetgen {

void make_stages(const std::string&) {}

}  // namespace assetgen
