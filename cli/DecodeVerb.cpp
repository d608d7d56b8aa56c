/*
 * Shows how a scan would read one captured datagram, taken from a file or standard input. The
 * bytes pass through the wire decoding into entry.reply, the parser fills the other fields of the
 * same entry, and those are printed as JSON. Input trouble gives Failure, but a datagram that is
 * not accepted is still a successful run.
 */
#include "DecodeVerb.h"

#include "Constants.h"
#include "Json.h"
#include "ReplyFields.h"
#include "ReplyParser.h"
#include "WireEncoding.h"

#include <fstream>
#include <iterator>

namespace norvane::cli {
namespace {

std::optional<Bytes> ReadAll(const DecodeOptions& options, Environment& environment) {
    std::ifstream file;
    if (options.file) {
        // Binary mode keeps the bytes as they are; text mode could translate line ends on some
        // platforms.
        file.open(*options.file, std::ios::binary);
        if (!file) {
            environment.err << "norvane-cli: cannot open " << *options.file << '\n';
            return std::nullopt;
        }
    }
    std::istream& in = options.file ? file : environment.in;
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        environment.err << "norvane-cli: cannot read " << options.file.value_or("standard input")
                        << '\n';
        return std::nullopt;
    }
    return bytes;
}

} // namespace

ExitStatus RunDecodeVerb(const DecodeOptions& options, Environment& environment) {
    const auto bytes = ReadAll(options, environment);
    if (!bytes)
        return ExitStatus::Failure;

    Anybus entry;
    ReplyReading reading = ReplyReading::NotAReply;
    // A datagram of exactly RECEIVE_BUFFER_SIZE bytes is still parsed. A longer one leaves reading
    // at NotAReply, so the output is accepted false with empty fields.
    if (bytes->size() > RECEIVE_BUFFER_SIZE) {
        environment.err << bytes->size() << " bytes: longer than " << RECEIVE_BUFFER_SIZE
                        << ", so a scan drops the datagram unread\n";
    } else {
        entry.reply = DecodeWire(*bytes);
        reading = ReadReply(entry);
    }

    std::ostream& out = environment.out;
    // Only Read counts as accepted, yet fields are printed for anything but NotAReply, so accepted
    // false can stand beside filled fields.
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
    return ExitStatus::Success;
}

} // namespace norvane::cli
