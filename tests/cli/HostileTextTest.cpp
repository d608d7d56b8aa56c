#include "DisplayText.h"
#include "FakeLan.h"
#include "TestFiles.h"
#include "TextConversion.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace norvane::cli::testing {
namespace {

// What a sender can put in a reply for a terminal to act on, and how the program shows it.
struct Hostile {
    const char* name;
    std::string bytes;
    std::string shown;
    // The reader takes the rest of a reply after a NUL as the value: the MAC then swallows the
    // address, and no message about addresses names the card.
    bool fields_after_it = true;
};

const Hostile HOSTILE[] = {
    {"escape sequences that clear the screen and colour it", "\x1b[2J\x1b[31mEVIL",
     "\\x1b[2J\\x1b[31mEVIL"},
    {"a carriage return that writes over the line", "\rOK  ", "\\x0dOK  "},
    {"a bell", "\x07", "\\x07"},
    {"DEL", "\x7f", "\\x7f"},
    {"NUL", std::string("\0", 1), "\\x00", false},
    {"high bytes, one of them an 8-bit CSI, which the reader reads as '?'",
     "\xe4\x9b"
     "2J",
     "??2J"},
};

// Where a reply holds the hostile bytes: inside each value, since the reader trims the ends.
constexpr std::string_view MARK = "~H~";

// A reply's bytes with MARK replaced by the hostile bytes; EncodeWire alone would turn the high
// bytes into '?'.
Bytes RawReply(cardsim::Card card, const std::string& hostile) {
    std::string text = EncodeWireText(cardsim::BuildScanReply(card));
    for (std::size_t at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at))
        text.replace(at, MARK.size(), hostile), at += hostile.size();
    return Bytes(text.begin(), text.end());
}

cardsim::Card Reporting(std::u16string mac, std::u16string ip, std::u16string hn) {
    FakeCard base;
    cardsim::Card card = base.settings;
    card.mac = std::move(mac);
    card.ip = std::move(ip);
    card.hn = std::move(hn);
    return card;
}

// Every byte printable ASCII, or the line end.
void ExpectOnlyPrintable(const std::string& text, const char* where) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte != '\n' && (byte < 0x20 || byte > 0x7E)) {
            ADD_FAILURE() << where << ": byte 0x" << std::hex << static_cast<int>(byte) << " at "
                          << std::dec << i << " in:\n"
                          << text;
            return;
        }
    }
}

// Card text from the network reaches the terminal only escaped: in the table and in every
// message on standard output and error, and in the password prompt.
TEST(HostileTextTest, NoControlByteOfACardReachesTheTerminal) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "hostile-text";
    std::filesystem::create_directories(dir);
    for (const Hostile& hostile : HOSTILE) {
        SCOPED_TRACE(hostile.name);
        const std::string mac_a = "02-00" + hostile.bytes + "-0A";
        const std::string mac_d = "02-00" + hostile.bytes + "-0D";

        Harness h;
        h.lan.locals = {{"eth0", "192.0.2.10", "255.255.255.0"}};
        // A: outside the subnet, a gateway that is no address, a password; B shares A's address;
        // C reports a host name that apply will try to change.
        cardsim::Card a = Reporting(u"02-00~H~-0A", u"10.9.9.9", u"h~H~n");
        a.gw = u"g~H~";
        a.password = u"set";
        h.lan.extra["192.0.2.10"] = {
            {RawReply(a, hostile.bytes), "192.0.2.31"},
            {RawReply(Reporting(u"02-00~H~-0B", u"10.9.9.9", u"b"), hostile.bytes), "192.0.2.32"},
            {RawReply(Reporting(u"02-00-00-00-00-0C", u"192.0.2.30", u"h~H~n"), hostile.bytes),
             "192.0.2.33"}};
        // D is a card of the fake network that falls silent once configured; the wire carries
        // '?' for its high bytes.
        FakeCard d;
        d.segments = {"192.0.2.10"};
        d.settings.mac = DecodeWireText(mac_d);
        d.settings.ip = u"192.0.2.40";
        d.falls_silent_after_command = true;
        h.lan.cards = {d};
        const std::string typed_d = EncodeWireText(d.settings.mac);

        const auto plan = [&](const std::string& name, const std::string& text) {
            WriteTestFile(dir / name, text, Readers::OwnerAlone);
            return (dir / name).string();
        };
        const std::string hostname_plan =
            plan("hostname.csv", "mac,hostname\n02-00-00-00-00-0C,x\n");
        const std::string conflict_plan =
            plan("conflict.csv", "mac,ip\n02-00-00-00-00-0C,10.9.9.9\n");
        struct Run {
            std::vector<std::string> arguments;
            bool data_on_stdout = false;   // CSV: escaped as CSV, not for a terminal
            bool names_by_address = false; // the cards are named for the address they hold
            bool prompts = false;          // for A's password, when A's MAC can be typed
        };
        const Run runs[] = {
            {{"scan"}},
            {{"export"}, true},
            {{"configure", mac_a, "--hostname", "x"}, false, false, true},
            {{"configure", "02:00" + hostile.bytes + ":0A", "--hostname", "x"}},
            {{"configure", "02-00-00-00-00-99", "--ip", "192.0.2.50"}},
            {{"configure", typed_d, "--hostname", "x"}},
            {{"apply", hostname_plan}},
            {{"apply", hostname_plan, "--dry-run"}},
            {{"apply", conflict_plan}, false, true},
            {{"plan", "--range", "10.9.9.8-10.9.9.12", "--only", "02-00-00-00-00-0C"}, true, true},
        };
        for (const Run& run : runs) {
            std::string joined;
            for (const std::string& argument : run.arguments)
                joined += EscapeForDisplay(DecodeWireText(argument)) + " ";
            SCOPED_TRACE(joined);
            h.prompts.clear();
            h.terminal_answers = {"pw"};
            h.lan.cards = {d};
            const CliRun result = h.Run(run.arguments);
            std::string seen = result.err;
            if (!run.data_on_stdout)
                seen += result.out;
            for (const std::string& prompt : h.prompts)
                seen += prompt;
            EXPECT_EQ(!h.prompts.empty(), run.prompts && hostile.fields_after_it &&
                                              commission::WidenAscii(mac_a).has_value());
            ExpectOnlyPrintable(result.err, "standard error");
            if (!run.data_on_stdout)
                ExpectOnlyPrintable(result.out, "standard output");
            for (const std::string& prompt : h.prompts)
                ExpectOnlyPrintable(prompt, "the prompt");
            if (hostile.fields_after_it || !run.names_by_address) {
                EXPECT_NE(seen.find(hostile.shown), std::string::npos)
                    << "no card text was shown:\n"
                    << seen;
            }
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace norvane::cli::testing
