// Stands in for the fighters' pictures until their own generator lands in
// this folder (which replaces this file).
#include "families.h"

namespace assetgen {

void make_figures(const std::string&) {}

}  // namespace assetgen
