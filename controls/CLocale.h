#pragma once

#include <locale.h>

namespace norvane {

// QApplication sets LC_NUMERIC from the environment; number text keeps the C library's own form
// ("2.50") whatever the user's locale. Runs `call` with the "C" locale on this thread only.
template <typename Call> auto InCLocale(Call call) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(c_locale);
    const auto result = call();
    uselocale(previous);
    return result;
}

} // namespace norvane
