#include "families.h"

namespace assetgen {

void make_menus(const std::string&) {}

}  // namespace assetgen
