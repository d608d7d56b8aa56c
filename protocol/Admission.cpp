/*
 * Parses the reply directly in slot n, so a rejected or duplicate one stays there until a call
 * with the same n overwrites it.
 */
#include "Admission.h"

#include "ReplyParser.h"

namespace norvane {

Admission AdmitReply(std::span<Anybus> table, std::size_t n, std::u16string text,
                     const std::function<void()>& after_comparison) {
    if (n >= table.size())
        return Admission::NoRoom;
    Anybus& entry = table[n];
    entry.reply = std::move(text);
    if (!ParseReply(entry))
        return Admission::Rejected;
    for (std::size_t k = 0; k < n; ++k) {
        // Stored before the callback runs, so nothing it does changes this result.
        const bool equal = table[k].mac == entry.mac;
        if (after_comparison)
            after_comparison();
        if (equal)
            return Admission::Duplicate;
    }
    return Admission::New;
}

} // namespace norvane
