#include "PhraseLists.h"

#include "Phrases.h"

#include <string>

namespace norvane::commission {
namespace {

// Each item after the first joined to those before it by `pattern`, the last one by `last`.
Phrase Chained(const std::vector<Phrase>& items, std::string_view pattern, std::string_view last) {
    Phrase chain = items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        chain = Say(i + 1 == items.size() ? last : pattern, {std::move(chain), items[i]});
    return chain;
}

} // namespace

Phrase Listed(const std::vector<Phrase>& items) {
    return Chained(items, phrases::LIST_NEXT, phrases::LIST_LAST);
}

Phrase Enumerated(const std::vector<Phrase>& items) {
    return Chained(items, phrases::LIST_NEXT, phrases::LIST_NEXT);
}

Phrase Separated(const std::vector<Phrase>& items) {
    return Chained(items, phrases::SEPARATE, phrases::SEPARATE);
}

Phrase Count(std::size_t count, std::string_view one, std::string_view many) {
    return Say(count == 1 ? one : many, {Value(std::to_string(count))});
}

} // namespace norvane::commission
