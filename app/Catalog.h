#pragma once

#include <span>
#include <string_view>

namespace norvane {

// One translated text: where it stands (the catalog's context), its English text and its text
// in the catalog's language.
struct CatalogEntry {
    std::u16string_view context;
    std::u16string_view source;
    std::u16string_view translation;
};

// The finished translations of one language ("de", "zh_CN": the language of its .ts file).
struct Catalog {
    std::string_view language;
    std::span<const CatalogEntry> entries;
};

// Every catalog of translations/, compiled in at build time.
std::span<const Catalog> Catalogs();

} // namespace norvane
