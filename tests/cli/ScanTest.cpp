/*
 * Runs the scan command on a simulated network and checks its exit status, its output and its
 * messages. The fixture gives the computer two addresses that a scan uses and two that it leaves
 * out by default, and AddCard then places cards where those addresses hear them. A test sets up
 * h.lan, calls Run and reads run.out for the cards, run.err for the summary and errors, and h.lan
 * for what was sent. The network state stays as it is for a second Run in the same test.
 */
#include "FakeLan.h"

#include <gtest/gtest.h>

namespace norvane::cli::testing {
namespace {

class ScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One test calls SetUp again inside its loop, so this has to bring back the whole starting
        // state.
        h.Reset();
        h.lan.locals = {{"eth0", "192.0.2.10", "255.255.255.0"},
                        {"eth1", "198.51.100.10", "255.255.255.0"}};
        // The computer has these addresses too, but a plain scan skips them; they have to be named
        // with --address.
        h.lan.others = {{"lo", "127.0.0.1", "255.0.0.0"}, {"tun0", "10.8.0.2", "255.255.255.255"}};
    }

    // SEGMENT is the local address on which the card is heard. Only MAC, IP and segment are set
    // here; other values that tests expect, such as the host name press-7, do not come from this
    // method.
    void AddCard(const std::string& mac, const std::string& ip, const std::string& segment) {
        FakeCard card;
        card.settings.mac = DecodeWireText(mac);
        card.settings.ip = DecodeWireText(ip);
        card.segments = {segment};
        h.lan.cards.push_back(card);
    }

    Harness h;
};

TEST_F(ScanTest, ListsTheCardsOfEveryAddress) {
    AddCard("02-00-00-00-00-01", "192.0.2.20", "192.0.2.10");
    AddCard("02-00-00-00-00-02", "198.51.100.20", "198.51.100.10");
    const CliRun run = h.Run({"scan"});

    EXPECT_EQ(run.status, ExitStatus::Success);
    EXPECT_NE(run.out.find("02-00-00-00-00-01"), std::string::npos);
    EXPECT_NE(run.out.find("02-00-00-00-00-02"), std::string::npos);
    EXPECT_NE(run.err.find("Scanned 2 addresses"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("2 datagrams, 2 cards, 0 duplicates, 0 rejected"), std::string::npos);
    EXPECT_EQ(h.lan.Scans(), 2u);
}

TEST_F(ScanTest, ACardHeardOnTwoAddressesIsListedOnce) {
    AddCard("02-00-00-00-00-01", "192.0.2.20", "192.0.2.10");
    // AddCard gives a card one segment, so the second is added by hand; the card now answers on
    // both addresses.
    h.lan.cards[0].segments.push_back("198.51.100.10");
    const CliRun run = h.Run({"scan", "--csv"});

    EXPECT_EQ(run.status, ExitStatus::Success);
    // Two line ends are the header and one card; a card listed once per address would make three.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
    EXPECT_NE(run.err.find("1 card, 1 duplicate"), std::string::npos) << run.err;
}

TEST_F(ScanTest, NothingFoundFailsAndSaysWhatWasScannedAndWhatToCheck) {
    struct Case {
        const char* format;
        std::string out;
    };
    // Without cards each format keeps its own shape: JSON an empty array, CSV its header line, the
    // table nothing, not even headings.
    for (const Case& c : {Case{"--json", "[]\n"},
                          Case{"--csv", "ip,sn,gw,dhcp,module_version,"
                                        "fb_type,mac,hn,pswd,dns1,dns2,"
                                        "protocol_version,local_address,"
                                        "in_subnet,conflict,source_address,source_port\n"},
                          Case{"--verbose", ""}}) {
        SCOPED_TRACE(c.format);
        const CliRun run = h.Run({"scan", c.format});
        EXPECT_EQ(run.status, ExitStatus::Failure);
        EXPECT_EQ(run.out, c.out);
        EXPECT_NE(run.err.find("No card answered on 192.0.2.10, 198.51.100.10"), std::string::npos)
            << run.err;
        for (const char* advice : {"cable", "firewall", "UDP port 3250"})
            EXPECT_NE(run.err.find(advice), std::string::npos) << advice;
    }
}

TEST_F(ScanTest, WithoutAnyAddressNothingIsSent) {
    // The addresses in others stay, so this also shows that the scan does not fall back on them.
    h.lan.locals.clear();
    const CliRun run = h.Run({"scan"});
    EXPECT_EQ(run.status, ExitStatus::Failure);
    EXPECT_TRUE(h.lan.Sent().empty());
    EXPECT_NE(run.err.find("no IPv4 address"), std::string::npos);
}

TEST_F(ScanTest, ACardOutsideTheSubnetItWasHeardInIsFlagged) {
    AddCard("02-00-00-00-00-01", "192.0.2.20", "192.0.2.10");
    AddCard("02-00-00-00-00-02", "10.9.9.9", "192.0.2.10");
    const CliRun run = h.Run({"scan", "--json"});

    // One unbroken stretch of text ties in_subnet to this card's MAC and fixes the order of the
    // fields between.
    EXPECT_NE(
        run.out.find("\"mac\": \"02-00-00-00-00-01\", \"hn\": \"press-7\", \"pswd\": \"OFF\", "
                     "\"dns1\": \"192.0.2.53\", \"dns2\": \"0.0.0.0\", \"protocol_version\": "
                     "\"1\", \"local_address\": \"192.0.2.10\", \"in_subnet\": true"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"local_address\": \"192.0.2.10\", \"in_subnet\": false"),
              std::string::npos);
    EXPECT_NE(run.err.find("card 02-00-00-00-00-02 has IP 10.9.9.9, outside the subnet of "
                           "192.0.2.10/255.255.255.0"),
              std::string::npos)
        << run.err;
}

TEST_F(ScanTest, AddressesAndTimeOutAreThoseAsked) {
    AddCard("02-00-00-00-00-01", "192.0.2.20", "192.0.2.10");
    AddCard("02-00-00-00-00-02", "198.51.100.20", "198.51.100.10");
    const CliRun run = h.Run({"scan", "--address", "198.51.100.10", "--timeout-ms", "250"});

    EXPECT_EQ(run.status, ExitStatus::Success);
    EXPECT_EQ(run.out.find("02-00-00-00-00-01"), std::string::npos);
    ASSERT_EQ(h.lan.Sent().size(), 1u);
    EXPECT_EQ(h.lan.Sent()[0].from, "198.51.100.10");
    for (const int timeout : h.lan.Timeouts())
        EXPECT_EQ(timeout, 250);
}

TEST_F(ScanTest, AnAddressLeftOutOfTheScanListMayStillBeNamed) {
    for (const char* address : {"127.0.0.1", "10.8.0.2"}) {
        SCOPED_TRACE(address);
        // Starts each pass from the fixture's state, so that the first address's card and sent
        // record do not reach the second.
        SetUp();
        AddCard("02-00-00-00-00-03", "127.0.0.3", address);
        const CliRun run = h.Run({"scan", "--address", address});
        EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
        ASSERT_EQ(h.lan.Sent().size(), 1u);
        EXPECT_EQ(h.lan.Sent()[0].from, address);
        EXPECT_NE(run.out.find("02-00-00-00-00-03"), std::string::npos);
    }
}

TEST_F(ScanTest, AnAddressThatIsNotLocalIsRefusedBeforeSending) {
    const CliRun run = h.Run({"scan", "--address", "203.0.113.1"});
    EXPECT_EQ(run.status, ExitStatus::Usage);
    EXPECT_TRUE(h.lan.Sent().empty());
    EXPECT_NE(run.err.find("it has 192.0.2.10, 198.51.100.10, 127.0.0.1, 10.8.0.2"),
              std::string::npos);
}

TEST_F(ScanTest, AnAddressWhoseInterfaceIsDownIsRefusedAsSuch) {
    h.lan.down = {{"eth9", "203.0.113.1", "255.255.255.0"}};
    const CliRun run = h.Run({"scan", "--address", "203.0.113.1"});
    EXPECT_EQ(run.status, ExitStatus::Usage);
    EXPECT_TRUE(h.lan.Sent().empty());
    EXPECT_NE(run.err.find("--address 203.0.113.1 is an address of eth9, whose interface is "
                           "down: bring it up first"),
              std::string::npos)
        << run.err;
    const CliRun others = h.Run({"scan", "--address", "203.0.113.2"});
    EXPECT_NE(others.err.find("it has 192.0.2.10, 198.51.100.10, 127.0.0.1, 10.8.0.2)"),
              std::string::npos)
        << "an address that is down is not one to name: " << others.err;
}

TEST_F(ScanTest, AFailingAddressFailsTheScanButKeepsTheCardsHeardElsewhere) {
    AddCard("02-00-00-00-00-02", "198.51.100.20", "198.51.100.10");
    h.lan.failing = {"192.0.2.10"};
    const CliRun run = h.Run({"scan"});

    EXPECT_EQ(run.status, ExitStatus::Failure);
    EXPECT_NE(run.out.find("02-00-00-00-00-02"), std::string::npos);
    EXPECT_NE(run.err.find("could not scan from 192.0.2.10: Network is unreachable"),
              std::string::npos);
}

TEST_F(ScanTest, VerboseShowsEachRejectedDatagramsSourceAndFirstBytes) {
    AddCard("02-00-00-00-00-01", "192.0.2.20", "192.0.2.10");
    const std::string stray = "Module Scan.";
    // One datagram for each reason to reject: text that is no reply, more than 8192 bytes, and
    // nothing at all. With the card's own reply they make the 4 datagrams of the summary.
    h.lan.extra["192.0.2.10"] = {{Bytes(stray.begin(), stray.end()), "192.0.2.99"},
                                 {Bytes(9000, 'x'), "192.0.2.98"},
                                 {Bytes{}, "192.0.2.97"}};

    const CliRun quiet = h.Run({"scan"});
    EXPECT_EQ(quiet.status, ExitStatus::Success);
    EXPECT_NE(quiet.err.find("4 datagrams, 1 card, 0 duplicates, 3 rejected (--verbose shows"),
              std::string::npos)
        << quiet.err;
    EXPECT_EQ(quiet.err.find("192.0.2.99"), std::string::npos);

    const CliRun verbose = h.Run({"scan", "--verbose"});
    for (const char* line :
         {"rejected (not a card's reply) from 192.0.2.99:3250 on 192.0.2.10, 12 bytes: 4d 6f 64 "
          "75 6c 65 20 53 63 61 6e 2e  |Module Scan.|\n",
          "rejected (longer than 8192 bytes) from 192.0.2.98:3250 on 192.0.2.10, 8192 bytes: 78 ",
          "rejected (empty) from 192.0.2.97:3250 on 192.0.2.10\n"})
        EXPECT_NE(verbose.err.find(line), std::string::npos) << line << "\nin:\n" << verbose.err;
}

TEST_F(ScanTest, VerboseEscapesTheBytesThatATerminalWouldTakeForControls) {
    // Nine bytes in all. The bar and the backslash have to be escaped along with the controls,
    // since they frame the text column and begin an escape.
    const std::string stray = "a|\x1b[2J\r\n\\";
    h.lan.extra["192.0.2.10"] = {{Bytes(stray.begin(), stray.end()), "192.0.2.96"}};
    const CliRun run = h.Run({"scan", "--verbose"});
    const std::string line =
        "9 bytes: 61 7c 1b 5b 32 4a 0d 0a 5c  |a\\x7c\\x1b[2J\\x0d\\x0a\\x5c|\n";
    EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
}

TEST_F(ScanTest, TheTableShowsTheGridsColumnsAndWhereEachCardWasHeard) {
    AddCard("02-00-00-00-00-01", "192.0.2.20", "192.0.2.10");
    const CliRun run = h.Run({"scan"});
    EXPECT_EQ(run.out,
              "IP          MASK           GATEWAY    DHCP  VERSION  TYPE         MAC              "
              "  HOST NAME  PASSWORD  HEARD ON    SAME SUBNET  CONFLICT\n"
              "192.0.2.20  255.255.255.0  192.0.2.1  OFF   3.02     EtherNet/IP  02-00-00-00-00-01"
              "  press-7    OFF       192.0.2.10  yes          no\n");
}

} // namespace
} // namespace norvane::cli::testing
