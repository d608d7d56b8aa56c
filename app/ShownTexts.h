#pragma once

#include <string_view>
#include <vector>

namespace norvane {

// A text that a window shows, in English, and the context it is translated in.
struct ShownText {
    std::u16string_view context;
    std::u16string_view english;
};

// Every text that the windows look up in the catalogs, read from the tables that the windows
// take them from; a text that holds no letter (a blank help line) is left out. The catalogs
// must hold exactly these.
std::vector<ShownText> ShownTexts();

} // namespace norvane
