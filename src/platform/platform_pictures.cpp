// Pictures: loading with the load-once cache, drawing, palettes, the window
// icon, and finding the game's files beneath the asset folder.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core.h"

namespace platform {

namespace fs = std::filesystem;

Picture* Platform::Core::picture(ImageHandle handle) {
  // Every handle above -2 names no picture: -1 (a load that failed), 0, and the screen page, 1.
  // Picture handles count down from -2.
  if (handle > -2) return nullptr;  // -1 (a failed load), 0, the screen page...
  // Handle -2 maps to index 0 and -3 to index 1. The sum is taken in 64 bits so that -2 minus the
  // lowest int cannot overflow.
  const std::size_t index = std::size_t(-2 - std::int64_t(handle));
  return index < pictures.size() ? &pictures[index] : nullptr;
}

Picture* Platform::Core::usable_picture(Platform& platform, ImageHandle handle,
                                        const Where& where) {
  Picture* picture = platform.core_->picture(handle);
  // report_error may end the program by throwing ProgramEnd. When it returns (Yes in the box), the
  // null result tells the caller to skip the operation.
  if (!picture) platform.report_error(error_invalid_handle, "Invalid handle", where);
  return picture;
}

void Platform::Core::draw(Platform& platform, ImageHandle handle, int x1, int y1, int x2, int y2,
                          const Where& where) {
  const Picture* picture = usable_picture(platform, handle, where);
  if (!picture) return;
  // The page is only read and written under page_mutex, since backend threads can read it while
  // the game draws.
  std::lock_guard lock(platform.core_->page_mutex);
  draw_picture(platform.core_->page, *picture, x1, y1, x2, y2);
}

ImageHandle Platform::load_image(const std::string& path, LoadMode mode) {
  // A picture is read once per key: the fight asks for every picture it
  // draws on every frame. A match_screen picture belongs to the palette it
  // was matched to, so the page's mode and palette are part of its key.
  PictureKey key{path, mode, ScreenMode::colours_256, {}};
  // The page's mode, palette and colour count are read under one lock, so the key and the matching
  // always agree.
  int colour_count = 0;
  if (mode == LoadMode::match_screen) {
    std::lock_guard lock(core_->page_mutex);
    key.page_mode = core_->page.mode;
    key.palette = core_->page.palette;
    colour_count = core_->page.colour_count();
  }
  // Failed loads are cached as -1 too, so a missing file is searched for only once per key.
  if (auto known = core_->picture_cache.find(key); known != core_->picture_cache.end()) {
    return known->second;
  }
  ImageHandle handle = -1;  // reported only when the picture is used
  const std::string file = asset_file(path);
  DecodedPicture decoded;
  if (!file.empty() && decode_picture(file, decoded)) {
    auto picture = mode == LoadMode::own_palette
                       ? picture_with_own_palette(decoded)
                       : picture_matched_to(decoded, key.palette, colour_count);
    if (picture) {
      core_->pictures.push_back(std::move(*picture));
      // The first picture stored gets -1 - 1 = -2, which is the handle that Core::picture maps
      // back to index 0.
      handle = -1 - int(core_->pictures.size());
    }
  }
  core_->picture_cache.emplace(std::move(key), handle);
  return handle;
}

void Platform::draw_image(ImageHandle image, Where where) {
  Core::draw(*this, image, 0, 0, screen_width - 1, screen_height - 1, where);
}

void Platform::draw_image(ImageHandle image, double x, double y, Where where) {
  const Picture* picture = core_->picture(image);
  // round_half_even sends 2.5 to 2 and 3.5 to 4.
  const int left = round_half_even(x), top = round_half_even(y);
  // For a bad handle a 1x1 rectangle is passed on, so that Core::draw reports the error itself.
  const int width = picture ? picture->width : 1, height = picture ? picture->height : 1;
  Core::draw(*this, image, left, top, left + width - 1, top + height - 1, where);
}

void Platform::draw_image(ImageHandle image, double x1, double y1, double x2, double y2,
                          Where where) {
  Core::draw(*this, image, round_half_even(x1), round_half_even(y1), round_half_even(x2),
             round_half_even(y2), where);
}

void Platform::copy_palette(ImageHandle source, ImageHandle destination, Where where) {
  Palette colours;
  // screen_page stands for the page palette on either side. Any other value must be a usable
  // picture, or it is reported.
  if (source == screen_page) {
    std::lock_guard lock(core_->page_mutex);
    colours = core_->page.palette;
  } else if (const Picture* picture = Core::usable_picture(*this, source, where)) {
    colours = picture->palette;
  } else {
    // With no source colours, the destination is not checked or changed.
    return;
  }
  if (destination == screen_page) {
    std::lock_guard lock(core_->page_mutex);
    core_->page.palette = colours;
  } else if (Picture* picture = Core::usable_picture(*this, destination, where)) {
    picture->palette = colours;
  }
}

int Platform::nearest_palette_index(int red, int green, int blue) const {
  // Out-of-range channels are clamped: 300 becomes 255 and -5 becomes 0. Only the page's first
  // colour_count palette entries are searched.
  auto channel = [](int v) { return std::clamp(v, 0, 255); };
  std::lock_guard lock(core_->page_mutex);
  return nearest_index(core_->page.palette, core_->page.colour_count(), channel(red),
                       channel(green), channel(blue));
}

void Platform::set_transparent_colour(int index, ImageHandle image, Where where) {
  // The index is stored as given. set_window_icon compares pixel values against it.
  if (Picture* picture = Core::usable_picture(*this, image, where)) picture->transparent = index;
}

void Platform::set_window_icon(ImageHandle image, Where where) {
  const Picture* picture = Core::usable_picture(*this, image, where);
  if (!picture) return;
  constexpr int side = 32;
  std::array<Colour, side * side> icon{};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Nearest-neighbour sampling: on a 64-pixel-wide picture, icon column 5 reads column 5*64/32
      // = 10.
      const int value = picture->pixels[std::size_t(y * picture->height / side) * picture->width +
                                        std::size_t(x * picture->width / side)];
      // The transparent index becomes fully clear (0). Any other pixel takes its palette colour
      // with the alpha forced opaque.
      icon[y * side + x] =
          value == picture->transparent ? 0u : 0xFF000000u | (picture->palette[value] & 0xFFFFFFu);
    }
  }
  apply_window_icon(icon);
}

// ---- Files ---------------------------------------------------------------------

namespace {

bool same_ignoring_case(const std::string& a, const std::string& b) {
  // The four-iterator std::equal returns false when the lengths differ. The bytes pass through
  // unsigned char so that tolower gets valid values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// The entry of `folder` named `name` in any case; the first by name when
// several differ only in case.
std::optional<fs::path> find_ignoring_case(const fs::path& folder, const std::string& name) {
  std::error_code error;
  std::vector<fs::path> matches;
  // An unreadable folder or a read error simply ends the scan, which then finds nothing.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (same_ignoring_case(it->path().filename().string(), name)) matches.push_back(it->path());
  }
  if (matches.empty()) return std::nullopt;
  // Taking the least path makes the choice independent of directory order.
  return *std::min_element(matches.begin(), matches.end());
}

bool lies_within(const fs::path& file, const fs::path& root) {
  std::error_code error;
  // canonical resolves links and "..", so a link that leads out of the root fails the test.
  const fs::path real_file = fs::canonical(file, error);
  if (error) return false;
  const fs::path real_root = fs::canonical(root, error);
  if (error) return false;
  const fs::path relative = real_file.lexically_relative(real_root);
  // A relative path that is empty or starts with ".." lies outside the root.
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::string Platform::asset_file(const std::string& path) const {
  // The game names its files as on a system that ignores case ("1PLR.gif",
  // "plaineFOND.gif"); each part is tried as written, then in any case. Only
  // files beneath the asset folder are ever given out.
  std::string written = path;
  // "PC\\1PLR.gif" becomes "PC/1PLR.gif".
  std::replace(written.begin(), written.end(), '\\', '/');
  const fs::path relative(written);
  // Absolute paths and drive-rooted paths are refused.
  if (written.empty() || relative.has_root_name() || relative.has_root_directory()) return "";
  const fs::path root = core_->asset_root.empty() ? fs::path(".") : fs::path(core_->asset_root);
  fs::path current = root;
  std::error_code error;
  for (const fs::path& part : relative) {
    const std::string name = part.string();
    // ".." is refused before any lookup, so no step can climb above the root.
    if (name == "..") return "";
    if (name.empty() || name == ".") continue;
    // The name as written wins. A name that differs only in case is searched for only when the
    // exact one is absent; an exists error counts as absent.
    if (fs::exists(current / part, error)) {
      current /= part;
    } else if (auto found = find_ignoring_case(current, name)) {
      current = *found;
    } else {
      return "";
    }
  }
  // The last part must be a regular file that still resolves inside the root.
  if (!fs::is_regular_file(current, error) || !lies_within(current, root)) return "";
  return current.string();
}

}  // namespace platform
