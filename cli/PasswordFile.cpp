/*
 * Reads card passwords from a private file into a map keyed by MAC. The parser works on text alone
 * and reports a bad line by number; the file reader around it turns both kinds of error into a
 * UsageError that names the option. One bad line refuses the whole file.
 */
#include "PasswordFile.h"

#include "PrivateFile.h"
#include "ReadError.h"
#include "SendableText.h"
#include "UsageError.h"

namespace norvane::cli {
namespace {

// 1048576 bytes, the limit handed to ReadPrivateFile.
constexpr std::size_t MAX_PASSWORD_FILE_BYTES = 1 << 20;

} // namespace

PasswordsByMac ReadPasswordLines(std::string_view text) {
    PasswordsByMac passwords;
    std::size_t line_number = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++line_number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line end takes all the remaining text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t tab = line.find('\t');
        // A tab in first place would mean an empty MAC, so it is refused as well.
        if (tab == std::string_view::npos || tab == 0)
            throw commission::ReadError(line_number, "MAC",
                                        "a line is a MAC, a tab and the password (no tab found)");
        const std::string_view mac = line.substr(0, tab);
        // Only the first tab separates; the password is everything after it, spaces included.
        const std::string password(line.substr(tab + 1));
        if (const auto reason = WhyNotSendable(mac))
            throw commission::ReadError(line_number, "MAC", "the MAC " + *reason);
        if (const auto reason = WhyNotSendable(password))
            throw commission::ReadError(line_number, "password",
                                        "the password for " + std::string(mac) + " " + *reason);
        // emplace leaves an existing entry alone and returns false, which reveals the repeated
        // MAC.
        if (!passwords.emplace(std::u16string(mac.begin(), mac.end()), password).second)
            throw commission::ReadError(line_number, "MAC", std::string(mac) + " is given twice");
    }
    return passwords;
}

PasswordsByMac ReadPasswordFile(const std::string& path) {
    std::string text;
    try {
        text = ReadPrivateFile(path, MAX_PASSWORD_FILE_BYTES);
    } catch (const UsageError& error) {
        throw UsageError(std::string("--password-file: ") + error.what());
    }
    try {
        return ReadPasswordLines(text);
    } catch (const commission::ReadError& error) {
        throw UsageError("--password-file: " + path + ":" + std::to_string(error.line) + ": " +
                         error.what());
    }
}

} // namespace norvane::cli
