#pragma once

#include "Anybus.h"

namespace norvane {

// Reads entry.reply. Returns true when it is a well-formed scan reply and every segment was
// read. Writes the twelve reply fields, new_password and change_password once the text
// contains "Protocol version = "; on false some of them may already be written.
bool ParseReply(Anybus& entry);

} // namespace norvane
