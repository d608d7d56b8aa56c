#pragma once

#include "Anybus.h"

namespace norvane {

enum class ReplyReading {
    NotAReply,  // no "Protocol version = " in the text: nothing was written
    Unreadable, // a segment that no key starts: the fields were written up to it
    Read,       // a well-formed scan reply, every segment read
};

// Reads entry.reply as ParseReply does, telling apart why a text is not accepted.
ReplyReading ReadReply(Anybus& entry);

// Reads entry.reply. Returns true when it is a well-formed scan reply and every segment was
// read. Writes the twelve reply fields, new_password and change_password once the text
// contains "Protocol version = "; on false some of them may already be written.
bool ParseReply(Anybus& entry);

} // namespace norvane
