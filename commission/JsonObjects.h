#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::commission {

struct JsonMember {
    std::string key;
    std::optional<std::string> value; // UTF-8; nothing for null
    std::size_t line = 0;             // where the value starts, 1-based
};

struct JsonObject {
    std::size_t line = 0; // where the object opens, 1-based
    std::vector<JsonMember> members;
};

// One JSON array of flat objects whose values are strings or null, and nothing else: a number,
// true, false or a nested value is refused rather than guessed at. A leading UTF-8 byte order mark
// is dropped. Throws ReadError naming the line and character.
std::vector<JsonObject> ReadJsonObjects(std::string_view text);

} // namespace norvane::commission
