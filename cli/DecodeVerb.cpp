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

// The parser writes every reply field or none. A lone surrogate never comes out of the wire
// decoding, so a field that still holds it was not written.
constexpr char16_t UNWRITTEN = 0xDC00;

std::optional<Bytes> ReadAll(const DecodeOptions& options, Environment& environment) {
    std::ifstream file;
    if (options.file) {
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

    const std::u16string unwritten(1, UNWRITTEN);
    Anybus entry;
    for (const ReplyField& field : REPLY_FIELDS)
        entry.*field.member = unwritten;
    bool accepted = false;
    if (bytes->size() > RECEIVE_BUFFER_SIZE) {
        environment.err << bytes->size() << " bytes: longer than " << RECEIVE_BUFFER_SIZE
                        << ", so a scan drops the datagram unread\n";
    } else {
        entry.reply = DecodeWire(*bytes);
        accepted = ParseReply(entry);
    }

    std::ostream& out = environment.out;
    out << "{\n  \"accepted\": " << (accepted ? "true" : "false") << ",\n  \"fields\": {";
    if (entry.protocol_version != unwritten) {
        for (std::size_t i = 0; i < REPLY_FIELDS.size(); ++i) {
            const ReplyField& field = REPLY_FIELDS[i];
            out << (i == 0 ? "\n" : ",\n") << "    " << JsonString(field.key) << ": "
                << JsonString(entry.*field.member);
        }
        out << "\n  ";
    }
    out << "}\n}\n";
    return ExitStatus::Success;
}

} // namespace norvane::cli
