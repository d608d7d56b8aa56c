#pragma once

#include <cstdio>
#include <cstdlib>

namespace norvane::fuzz {

// A broken property is a finding: libFuzzer keeps the input that caused the abort.
inline void Require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace norvane::fuzz
