#pragma once

#include "Anybus.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>

namespace norvane {

enum class Admission {
    New,       // entry n now holds a new card; the caller shows it and counts it
    Duplicate, // its MAC is already among entries 0..n-1, which keep their first reply
    Rejected,  // the parser refused the text; entry n stays the next free one
    NoRoom,    // n is past the table's end: nothing was written
};

// Stores `text` in entry n, parses it and compares its MAC, exactly and in ascending order,
// with the admitted entries 0..n-1. `after_comparison` runs after every comparison, the
// matching one included.
Admission AdmitReply(std::span<Anybus> table, std::size_t n, std::u16string text,
                     const std::function<void()>& after_comparison);

} // namespace norvane
