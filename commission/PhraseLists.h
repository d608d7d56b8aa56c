#pragma once

#include "Phrase.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace norvane::commission {

// "A, B and C"; one item is itself. `items` is not empty.
Phrase Listed(const std::vector<Phrase>& items);

// "A, B, C" (phrases::LIST_NEXT), for a list that another pattern ends; `items` is not empty.
Phrase Enumerated(const std::vector<Phrase>& items);

// "A; B; C" (phrases::SEPARATE); `items` is not empty.
Phrase Separated(const std::vector<Phrase>& items);

// `one` or `many` as `count` says, filled in with it: "1 card", "2 cards".
Phrase Count(std::size_t count, std::string_view one, std::string_view many);

} // namespace norvane::commission
