/*
 * Reads one datagram from a file or standard input and prints as JSON how the reply parser judged
 * it. Wire decoding fills the entry's reply text, ReadReply fills the other members from it, and
 * the REPLY_FIELDS table then decides which are printed and in what order.
 */
#include "DecodeVerb.h"

#include "Constants.h"
#include "InputFile.h"
#include "Json.h"
#include "ReplyFields.h"
#include "ReplyParser.h"
#include "WireEncoding.h"

#include <string>

namespace norvane::cli {
ExitStatus RunDecodeVerb(const DecodeOptions& options, Environment& environment) {
    const std::string path = options.file.value_or("-");
    const std::string text =
        ReadInputFile(path, environment.in, path == "-" ? "standard input" : path);
    const Bytes bytes(text.begin(), text.end());

    Anybus entry;
    // This start value stands for an oversized input, which skips the parser and so prints
    // accepted false with no fields.
    ReplyReading reading = ReplyReading::NotAReply;
    if (bytes.size() > RECEIVE_BUFFER_SIZE) {
        environment.err << bytes.size() << " bytes: longer than " << RECEIVE_BUFFER_SIZE
                        << ", so a scan drops the datagram unread\n";
    } else {
        entry.reply = DecodeWire(bytes);
        reading = ReadReply(entry);
    }

    std::ostream& out = environment.out;
    // Only Read counts as accepted; a reply with any other reading still has its fields printed
    // below, next to accepted false.
    out << "{\n  \"accepted\": " << (reading == ReplyReading::Read ? "true" : "false")
        << ",\n  \"fields\": {";
    // The parser writes every reply field once the text is a reply, or none.
    if (reading != ReplyReading::NotAReply) {
        for (std::size_t i = 0; i < REPLY_FIELDS.size(); ++i) {
            const ReplyField& field = REPLY_FIELDS[i];
            out << (i == 0 ? "\n" : ",\n") << "    " << commission::JsonString(field.key) << ": "
                << commission::JsonString(entry.*field.member);
        }
        out << "\n  ";
    }
    out << "}\n}\n";
    // A rejected datagram also ends in success, so a script has to look at "accepted" and not at
    // the exit status.
    return ExitStatus::Success;
}

} // namespace norvane::cli
