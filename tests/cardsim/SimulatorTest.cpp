/*
 * Feeds wire-encoded scan requests and configure commands to a Simulator and checks what comes of
 * them: the datagrams it returns with their due times and destinations, the card settings that
 * later replies show, and the lines passed to its log callback. The fixture builds its Simulator
 * on first use, so a test has to fill options before it sends anything. Time is a plain value
 * handed to Receive, which lets the restart test run without sleeping.
 */
#include "Simulator.h"

#include "Anybus.h"
#include "ConfigureCommand.h"
#include "DatagramText.h"
#include "ReplyParser.h"

#include <gtest/gtest.h>

namespace norvane::cardsim {
namespace {

const Peer PC{"192.0.2.1", 40001};

// The values are positional and follow the order of Card's members, with the MAC fourth and the IP
// address fifth. Since they are all strings, a changed order could compile and still mix up the
// settings.
Card MakeCard(std::u16string mac, std::u16string ip) {
    return {u"1.0",     u"Simulated", u"1.00",    std::move(mac), std::move(ip), u"255.255.255.0",
            u"0.0.0.0", u"OFF",       u"cardsim", u"0.0.0.0",     u"0.0.0.0",    u""};
}

// EXPECT_TRUE does not end the test, so an entry comes back even when parsing fails, and the
// caller's own comparison may then fail too.
Anybus ParsedReply(const Outgoing& reply) {
    Anybus entry;
    entry.reply = DecodeWire(reply.bytes);
    EXPECT_TRUE(ParseReply(entry));
    return entry;
}

class SimulatorTest : public ::testing::Test {
protected:
    std::vector<Outgoing> Scan() { return Send(EncodeWire(u"Module Scan.")); }

    std::vector<Outgoing> Send(const Bytes& bytes) {
        return simulator().Receive(bytes, PC, "255.255.255.255", now);
    }

    std::vector<Outgoing> Configure(const Anybus& entry) {
        return Send(EncodeWire(BuildConfigureCommand(entry)));
    }

    Simulator& simulator() {
        // Construction waits for the first call because the test body sets options after the
        // fixture is made.
        if (!simulator_)
            simulator_.emplace(options, [this](const std::string& line) { log.push_back(line); });
        return *simulator_;
    }

    // Starts from the card's own scan reply, so a command built from the entry repeats the current
    // settings except where a test changes a field. A test that needs a password sets pswd
    // afterwards.
    Anybus Edit(const Card& card) {
        Anybus entry;
        entry.reply = BuildScanReply(card);
        EXPECT_TRUE(ParseReply(entry));
        entry.pswd = u"";
        return entry;
    }

    SimulatorOptions options;
    std::vector<std::string> log;
    Simulator::Clock::time_point now{};

private:
    // Declared after log and therefore destroyed before it, so the callback, which captures this,
    // does not outlive the vector it writes to.
    std::optional<Simulator> simulator_;
};

TEST_F(SimulatorTest, EveryCardAnswersAScanInTurn) {
    options.cards = {MakeCard(u"02-00-00-00-00-01", u"192.0.2.10"),
                     MakeCard(u"02-00-00-00-00-02", u"192.0.2.11"),
                     MakeCard(u"02-00-00-00-00-03", u"192.0.2.12")};
    options.delay_ms = 100;
    options.interval_ms = 700;

    const std::vector<Outgoing> replies = Scan();

    ASSERT_EQ(replies.size(), 3u);
    for (std::size_t k = 0; k < replies.size(); ++k) {
        SCOPED_TRACE(k);
        // The delay comes once and the interval once per preceding card: 100, 800 and 1500 ms.
        EXPECT_EQ(replies[k].due_ms, 100 + 700 * static_cast<int>(k));
        EXPECT_EQ(replies[k].to, PC);
        EXPECT_EQ(ParsedReply(replies[k]).mac, options.cards[k].mac);
    }
    EXPECT_EQ(log.at(0), "recv from=192.0.2.1:40001 to=255.255.255.255:3250 len=12 "
                         "data=\"Module Scan.\"");
}

TEST_F(SimulatorTest, BroadcastRepliesGoToTheRequestsPort) {
    options.cards = {MakeCard(u"02-00-00-00-00-01", u"192.0.2.10")};
    options.reply_style = ReplyStyle::Broadcast;
    // The style changes the address only; the port stays 40001, the one the request came from.
    EXPECT_EQ(Scan().at(0).to, (Peer{"255.255.255.255", 40001}));
}

TEST_F(SimulatorTest, OnlyTheExactRequestIsAnswered) {
    options.cards = {MakeCard(u"02-00-00-00-00-01", u"192.0.2.10")};
    // Near misses: no full stop, a trailing newline, lower case, and an empty datagram.
    for (const std::u16string text : {u"Module Scan", u"Module Scan.\n", u"module scan.", u""}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_TRUE(Send(EncodeWire(text)).empty());
    }
}

TEST_F(SimulatorTest, ListeningOnlyAnswersAndChangesNothing) {
    options.cards = {MakeCard(u"02-00-00-00-00-01", u"192.0.2.10")};
    options.listen_only = true;
    Anybus entry = Edit(options.cards[0]);
    entry.ip = u"192.0.2.99";

    EXPECT_TRUE(Configure(entry).empty());
    EXPECT_TRUE(Scan().empty());

    EXPECT_EQ(simulator().cards().at(0).ip, u"192.0.2.10");
    // One recv line per datagram and nothing more. An obeyed command would have added a configure
    // line after its recv line.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "recv from=192.0.2.1:40001 to=255.255.255.255:3250 len=12 "
                      "data=\"Module Scan.\"");
}

TEST_F(SimulatorTest, RawRepliesFollowTheRequestsInOrderThenRepeatTheLast) {
    // The second reply is empty and the third holds a zero byte, so an empty datagram must still
    // be sent and a reply must not be cut at a zero.
    options.raw_replies = {{'A'}, {}, {'C', 0, 0xFF}};
    std::vector<Bytes> answered;
    for (int request = 0; request < 5; ++request)
        for (const Outgoing& reply : Scan())
            answered.push_back(reply.bytes);
    EXPECT_EQ(answered,
              (std::vector<Bytes>{{'A'}, {}, {'C', 0, 0xFF}, {'C', 0, 0xFF}, {'C', 0, 0xFF}}));
}

TEST_F(SimulatorTest, AnAppliedCommandShowsInTheNextReply) {
    options.cards = {MakeCard(u"02-00-00-00-00-01", u"192.0.2.10"),
                     MakeCard(u"02-00-00-00-00-02", u"192.0.2.11")};
    Anybus entry = Edit(options.cards[1]);
    entry.ip = u"192.0.2.99";
    entry.hn = u"renamed";

    EXPECT_TRUE(Configure(entry).empty()); // a command is never answered
    const std::vector<Outgoing> replies = Scan();

    EXPECT_EQ(ParsedReply(replies.at(0)).ip, u"192.0.2.10");
    EXPECT_EQ(ParsedReply(replies.at(1)).ip, u"192.0.2.99");
    EXPECT_EQ(ParsedReply(replies.at(1)).hn, u"renamed");
    // Index 0 is the recv line of the command itself, and the scan is logged after both.
    EXPECT_EQ(log.at(1), "configure mac=02-00-00-00-00-02 outcome=applied");
}

TEST_F(SimulatorTest, ACardThatRestartsIsSilentThenAnswersWithTheNewSettings) {
    using std::chrono::milliseconds;
    options.cards = {MakeCard(u"02-00-00-00-00-01", u"192.0.2.10"),
                     MakeCard(u"02-00-00-00-00-02", u"192.0.2.11")};
    options.restart_ms = 2000;
    Anybus entry = Edit(options.cards[1]);
    entry.ip = u"192.0.2.99";
    Configure(entry);
    EXPECT_EQ(log.at(2), "restart mac=02-00-00-00-00-02 silent-ms=2000");

    // One millisecond short of the 2000 ms restart; the later step of 1 ms reaches the limit
    // exactly, and the card answers again at that instant.
    now += milliseconds(1999);
    std::vector<Outgoing> replies = Scan();
    ASSERT_EQ(replies.size(), 1u); // the other card is not restarting
    EXPECT_EQ(ParsedReply(replies[0]).mac, u"02-00-00-00-00-01");
    entry.ip = u"192.0.2.77"; // a command while restarting is not heard
    Configure(entry);
    EXPECT_EQ(log.back(), "configure mac=02-00-00-00-00-02 outcome=restarting");

    now += milliseconds(1);
    replies = Scan();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(ParsedReply(replies[1]).ip, u"192.0.2.99");
    EXPECT_EQ(replies[1].due_ms, 0);
}

TEST_F(SimulatorTest, CommandsThatChangeNothing) {
    struct Case {
        const char* name;
        std::u16string card_password;
        std::u16string sent_password;
        bool ignore_configure;
        std::u16string mac;
        std::string outcome;
    };
    const Case cases[] = {
        {"wrong password", u"right", u"wrong", false, u"02-00-00-00-00-01", "wrong-password"},
        {"ignoring commands", u"", u"", true, u"02-00-00-00-00-01", "ignored"},
        {"another card's MAC", u"", u"", false, u"02-00-00-00-00-09", "not-addressed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        options.cards = {MakeCard(u"02-00-00-00-00-01", u"192.0.2.10")};
        options.cards[0].password = c.card_password;
        options.ignore_configure = c.ignore_configure;
        // A new local Simulator for each case, because the fixture's is built only once and would
        // keep the first case's options.
        Simulator simulator(options, [this](const std::string& line) { log.push_back(line); });
        Anybus entry = Edit(options.cards[0]);
        entry.mac = c.mac;
        entry.pswd = c.sent_password;
        entry.ip = u"192.0.2.99";

        simulator.Receive(EncodeWire(BuildConfigureCommand(entry)), PC, "255.255.255.255", now);
        const auto replies = simulator.Receive(EncodeWire(u"Module Scan."), PC, "192.0.2.10", now);

        EXPECT_EQ(ParsedReply(replies.at(0)).ip, u"192.0.2.10");
        EXPECT_EQ(log.at(1), "configure mac=" + std::string(c.mac.begin(), c.mac.end()) +
                                 " outcome=" + c.outcome);
    }
}

TEST_F(SimulatorTest, TheLogNeverShowsAPassword) {
    options.cards = {MakeCard(u"02-00-00-00-00-01", u"192.0.2.10")};
    options.cards[0].password = u"Sesame-1";
    Anybus entry = Edit(options.cards[0]);
    entry.pswd = u"Sesame-1";
    entry.change_password = true;
    entry.new_password = u"Sesame-2";

    Configure(entry);         // applied: the password becomes Sesame-2
    Configure(entry);         // refused now
    entry.hn = u"semi;colon"; // unreadable for the card
    Configure(entry);
    Send(EncodeWire(u"Password: Sesame-2")); // no command at all
    Scan();

    // Each of the three commands logs a recv line and an outcome, which fills indices 0 to 5; the
    // datagram that is no command adds at least one more line.
    ASSERT_GE(log.size(), 7u);
    for (const std::string& line : log) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("Sesame"), std::string::npos);
    }
    // The length counts the bytes received, with both eight-character passwords, not the masked
    // text, which is ten characters shorter.
    EXPECT_EQ(log[0], "recv from=192.0.2.1:40001 to=255.255.255.255:3250 len=174 "
                      "data=\"Configure: 02-00-00-00-00-01;Password: ***;New Password = ***;"
                      "IP = 192.0.2.10;SN = 255.255.255.0;GW = 0.0.0.0;DHCP = OFF;HN = cardsim;"
                      "DNS1 = 0.0.0.0;DNS2 = 0.0.0.0;\"");
    EXPECT_EQ(log[1], "configure mac=02-00-00-00-00-01 outcome=applied");
    EXPECT_EQ(log[3], "configure mac=02-00-00-00-00-01 outcome=wrong-password");
    EXPECT_EQ(log[5], "configure outcome=malformed");
}

TEST(DatagramText, EscapesWhatIsNotPrintable) {
    const Bytes bytes = {'a', '"', '\\', 0, 0x7F, 0xFF, '\n', '~', ' '};
    // The quote and the backslash are printable but escaped as well, since log lines put the data
    // in quotes. The tilde, 0x7E, is the last character kept as it is.
    EXPECT_EQ(EscapeBytes(bytes), "a\\x22\\x5c\\x00\\x7f\\xff\\x0a~ ");
    // A limit of 4 shows four bytes and counts the other 296.
    EXPECT_EQ(EscapeBytes(Bytes(300, 'x'), 4), "xxxx...(296 more bytes)");
    EXPECT_EQ(DescribeDatagram(Bytes{}), "\"\"");
}

} // namespace
} // namespace norvane::cardsim
