/*
 * Finds the RGB colour of a palette name. The first lookup converts the CMYK table into a map
 * keyed by the names in lower case; later lookups lower the name they are given and search that
 * map. An unknown name gives false and leaves the caller's colour as it was.
 */
#include "PajekColors.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "strings/AsciiText.h"

namespace {

// Shares of ink from 0 to 1. The name keeps the palette's spelling and is lowered when the map is
// built.
struct Cmyk {
  const char* name;
  double c, m, y, k;
};

// Pajek's palette: the 68 colour names of dvips (its dvipsnam.def, which
// Pajek's drawing parameters refer to), as CMYK.
constexpr Cmyk palette[] = {
    {"GreenYellow", 0.15, 0, 0.69, 0}, {"Yellow", 0, 0, 1, 0}, {"Goldenrod", 0, 0.10, 0.84, 0},
    {"Dandelion", 0, 0.29, 0.84, 0}, {"Apricot", 0, 0.32, 0.52, 0}, {"Peach", 0, 0.50, 0.70, 0},
    {"Melon", 0, 0.46, 0.50, 0}, {"YellowOrange", 0, 0.42, 1, 0}, {"Orange", 0, 0.61, 0.87, 0},
    {"BurntOrange", 0, 0.51, 1, 0}, {"Bittersweet", 0, 0.75, 1, 0.24}, {"RedOrange", 0, 0.77, 0.87, 0},
    {"Mahogany", 0, 0.85, 0.87, 0.35}, {"Maroon", 0, 0.87, 0.68, 0.32}, {"BrickRed", 0, 0.89, 0.94, 0.28},
    {"Red", 0, 1, 1, 0}, {"OrangeRed", 0, 1, 0.50, 0}, {"RubineRed", 0, 1, 0.13, 0},
    {"WildStrawberry", 0, 0.96, 0.39, 0}, {"Salmon", 0, 0.53, 0.38, 0}, {"CarnationPink", 0, 0.63, 0, 0},
    {"Magenta", 0, 1, 0, 0}, {"VioletRed", 0, 0.81, 0, 0}, {"Rhodamine", 0, 0.82, 0, 0},
    {"Mulberry", 0.34, 0.90, 0, 0.02}, {"RedViolet", 0.07, 0.90, 0, 0.34}, {"Fuchsia", 0.47, 0.91, 0, 0.08},
    {"Lavender", 0, 0.48, 0, 0}, {"Thistle", 0.12, 0.59, 0, 0}, {"Orchid", 0.32, 0.64, 0, 0},
    {"DarkOrchid", 0.40, 0.80, 0.20, 0}, {"Purple", 0.45, 0.86, 0, 0}, {"Plum", 0.50, 1, 0, 0},
    {"Violet", 0.79, 0.88, 0, 0}, {"RoyalPurple", 0.75, 0.90, 0, 0}, {"BlueViolet", 0.86, 0.91, 0, 0.04},
    {"Periwinkle", 0.57, 0.55, 0, 0}, {"CadetBlue", 0.62, 0.57, 0.23, 0}, {"CornflowerBlue", 0.65, 0.13, 0, 0},
    {"MidnightBlue", 0.98, 0.13, 0, 0.43}, {"NavyBlue", 0.94, 0.54, 0, 0}, {"RoyalBlue", 1, 0.50, 0, 0},
    {"Blue", 1, 1, 0, 0}, {"Cerulean", 0.94, 0.11, 0, 0}, {"Cyan", 1, 0, 0, 0}, {"ProcessBlue", 0.96, 0, 0, 0},
    {"SkyBlue", 0.62, 0, 0.12, 0}, {"Turquoise", 0.85, 0, 0.20, 0}, {"TealBlue", 0.86, 0, 0.34, 0.02},
    {"Aquamarine", 0.82, 0, 0.30, 0}, {"BlueGreen", 0.85, 0, 0.33, 0}, {"Emerald", 1, 0, 0.50, 0},
    {"JungleGreen", 0.99, 0, 0.52, 0}, {"SeaGreen", 0.69, 0, 0.50, 0}, {"Green", 1, 0, 1, 0},
    {"ForestGreen", 0.91, 0, 0.88, 0.12}, {"PineGreen", 0.92, 0, 0.59, 0.25}, {"LimeGreen", 0.50, 0, 1, 0},
    {"YellowGreen", 0.44, 0, 0.74, 0}, {"SpringGreen", 0.26, 0, 0.76, 0}, {"OliveGreen", 0.64, 0, 0.95, 0.40},
    {"RawSienna", 0, 0.72, 1, 0.45}, {"Sepia", 0, 0.83, 1, 0.70}, {"Brown", 0, 0.81, 1, 0.60},
    {"Tan", 0.14, 0.42, 0.56, 0}, {"Gray", 0, 0, 0, 0.50}, {"Black", 0, 0, 0, 1}, {"White", 0, 0, 0, 0},
};

// No name of the palette is longer.
constexpr size_t longest_name = 16;

// PostScript's conversion, which the EPS pictures Pajek writes get: each
// channel is 1 less its ink and black, at least 0.
unsigned char channel(double ink, double black) {
  // Maroon has magenta 0.87, yellow 0.68 and black 0.32. Its red is 255 * 0.68, rounded to 173;
  // its green would use 1.19 of ink, which fmin cuts to 1, giving 0. Without the cut the result
  // would be negative and wrap to a wrong value in an unsigned char.
  return static_cast<unsigned char>(std::lround(255 * (1 - std::fmin(1.0, ink + black))));
}

}  // namespace

bool pajekColorOfName(std::string_view name, vlm::Color& color) {
  // Files name a colour for every vertex and edge: the palette by its names in lower case.
  static const std::unordered_map<std::string, vlm::Color> by_name = [] {
    // Runs once, as the initialiser of a static local, which C++ also guards when several threads
    // make the first call.
    std::unordered_map<std::string, vlm::Color> colors;
    // emplace keeps the first of two equal keys, so names must differ in more than letter case.
    for (const Cmyk& entry : palette)
      colors.emplace(ascii_text::lowered(entry.name),
                     vlm::Color(channel(entry.c, entry.k), channel(entry.m, entry.k), channel(entry.y, entry.k), 255));
    return colors;
  }();
  // Spares a long word the lowered copy and the search. A longer name added to the palette needs a
  // higher bound, or it would not be found.
  if (name.size() > longest_name) return false;
  const auto found = by_name.find(ascii_text::lowered(name));
  if (found == by_name.end()) return false;
  color = found->second;
  return true;
}
