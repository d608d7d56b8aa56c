// The simulator's only contact with the operating system's sockets.
#include "CardSocket.h"

#include "Constants.h"
#include "Ipv4.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace norvane::cardsim {
namespace {

using Clock = std::chrono::steady_clock;

// Large enough for any UDP datagram, so none is cut.
constexpr std::size_t DATAGRAM_BUFFER_SIZE = 65536;

// Of a type that a signal handler may write, and volatile so that the loop in ServeCards reads it
// afresh. Nothing sets it back to 0.
volatile std::sig_atomic_t stop_requested = 0;

void RequestStop(int) {
    stop_requested = 1;
}

// Reads errno, so call it before anything else can overwrite the failed call's value.
std::runtime_error SystemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// Closes the socket on every way out of ServeCards, exceptions included. A copy would close the
// same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

void EnableOption(int fd, int level, int name, const char* what) {
    const int on = 1;
    if (setsockopt(fd, level, name, &on, sizeof on) != 0)
        throw SystemError(what);
}

void BindDiscoveryPort(int fd) {
    // Must come before the bind, which is when the system looks at it.
    EnableOption(fd, SOL_SOCKET, SO_REUSEADDR, "cannot allow address reuse");
    EnableOption(fd, SOL_SOCKET, SO_BROADCAST, "cannot allow broadcasts");
    // Gives each request's destination and arrival interface; a broadcast reply leaves there.
    EnableOption(fd, IPPROTO_IP, IP_PKTINFO, "cannot ask for packet information");
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(DISCOVERY_PORT);
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0)
        throw SystemError("cannot bind 0.0.0.0:" + std::to_string(DISCOVERY_PORT));
}

// Written whole under another name first, so a waiter never reads it half done.
void WriteReadyFile(const std::string& path) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << getpid() << '\n';
        // Flushing here brings a write error to light before the rename can publish an incomplete
        // file.
        if (!out.flush())
            throw SystemError("cannot write the ready file '" + path + "'");
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0)
        throw SystemError("cannot write the ready file '" + path + "'");
}

std::string Dotted(in_addr address) {
    // The formatter takes host byte order: the bytes C0 A8 00 32 become 0xC0A80032, which is
    // 192.168.0.50.
    return norvane::FormatDottedQuad(ntohl(address.s_addr));
}

// Without packet information the destination stays empty and the interface index 0.
struct Arrival {
    std::size_t length = 0;
    Peer from;
    std::string destination;
    int interface_index = 0;
};

// Each call overwrites the buffer from its start; only the first length bytes belong to this
// datagram.
Arrival ReceiveOne(int fd, std::vector<std::uint8_t>& buffer) {
    sockaddr_in from{};
    iovec data{buffer.data(), buffer.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t length = recvmsg(fd, &message, 0);
    // Zero is no error: UDP allows an empty datagram.
    if (length < 0)
        throw SystemError("cannot read a datagram");
    Arrival arrival;
    arrival.length = static_cast<std::size_t>(length);
    arrival.from = {Dotted(from.sin_addr), ntohs(from.sin_port)};
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != IPPROTO_IP || c->cmsg_type != IP_PKTINFO)
            continue;
        in_pktinfo info{};
        // Copied out because the control data need not be aligned for the struct.
        std::memcpy(&info, CMSG_DATA(c), sizeof info);
        arrival.destination = Dotted(info.ipi_addr);
        arrival.interface_index = info.ipi_ifindex;
    }
    return arrival;
}

// Returns the error, empty when the reply went out whole.
std::string SendOne(int fd, const Outgoing& reply, int interface_index) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(reply.to.port);
    if (inet_pton(AF_INET, reply.to.address.c_str(), &to.sin_addr) != 1)
        return "bad address";
    // iovec has no const form; sendmsg only reads these bytes.
    iovec data{const_cast<std::uint8_t*>(reply.bytes.data()), reply.bytes.size()};
    msghdr message{};
    message.msg_name = &to;
    message.msg_namelen = sizeof to;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    // A limited broadcast has no route of its own: it leaves by the request's interface.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    // Any other destination goes out without control data, and the routing table picks the
    // interface.
    if (to.sin_addr.s_addr == htonl(INADDR_BROADCAST)) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = IPPROTO_IP;
        c->cmsg_type = IP_PKTINFO;
        // The length leaves out the padding at the end that CMSG_SPACE counts: on 64-bit Linux 16
        // + 12 = 28 bytes, against 32 reserved.
        c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo info{};
        info.ipi_ifindex = interface_index;
        std::memcpy(CMSG_DATA(c), &info, sizeof info);
    }
    const ssize_t sent = sendmsg(fd, &message, 0);
    // Returned rather than thrown, so one reply that fails does not end the serving loop;
    // ServeCards hands the text to the simulator.
    if (sent < 0)
        return std::strerror(errno);
    return static_cast<std::size_t>(sent) == reply.bytes.size() ? "" : "short send";
}

// A reply waiting for its time, with the interface its request came in on, which SendOne needs for
// a broadcast.
struct Pending {
    Outgoing reply;
    int interface_index = 0;
};

// Signals are let through only while waiting, so a stop cannot slip in between a check and the
// wait that would then sleep through it.
class StopSignals {
public:
    StopSignals() {
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGINT);
        sigaddset(&stops, SIGTERM);
        // Saves the caller's mask while blocking both signals. ppoll puts that saved mask back for
        // the length of the wait, so a signal the caller had blocked stays blocked there too.
        sigprocmask(SIG_BLOCK, &stops, &while_waiting_);
        struct sigaction action {};
        action.sa_handler = RequestStop;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }
    // A stop signal still held back is delivered here, to RequestStop, as the handlers remain
    // installed.
    ~StopSignals() { sigprocmask(SIG_SETMASK, &while_waiting_, nullptr); }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    const sigset_t* while_waiting() const { return &while_waiting_; }

private:
    sigset_t while_waiting_;
};

// Splits the time left for ppoll: 1.5 s gives 1 s and 500000000 ns. Rounding up keeps the wait
// from ending short of the deadline. The deadline must not lie before now, which ServeCards
// ensures by first sending what is due and checking the end.
timespec Until(Clock::time_point now, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::nanoseconds>(deadline - now);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((left - seconds).count())};
}

} // namespace

// One thread does everything: each pass sends the replies that are due, then sleeps until the next
// one, the end of the lifetime or a datagram, and queues the answers to what arrived. The ready
// file is written only after the bind, so whoever waits for it can send at once and the system
// holds the datagram until the loop reads it. Replies still queued at the end or at a stop are
// dropped.
void ServeCards(Simulator& simulator, const SocketSettings& settings) {
    const StopSignals signals;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw SystemError("cannot create a UDP socket");
    const Descriptor socket_descriptor(fd);
    BindDiscoveryPort(fd);
    if (!settings.ready_file.empty())
        WriteReadyFile(settings.ready_file);

    const Clock::time_point start = Clock::now();
    const Clock::time_point end = settings.lifetime_ms
                                      ? start + std::chrono::milliseconds(*settings.lifetime_ms)
                                      : Clock::time_point::max();
    std::multimap<Clock::time_point, Pending> pending; // equal times keep their order
    std::vector<std::uint8_t> buffer(DATAGRAM_BUFFER_SIZE);
    while (stop_requested == 0) {
        Clock::time_point now = Clock::now();
        while (!pending.empty() && pending.begin()->first <= now) {
            // A reference into the map, so the entry is erased only after the simulator has been
            // told the result.
            const Pending& due = pending.begin()->second;
            simulator.Sent(due.reply, SendOne(fd, due.reply, due.interface_index));
            pending.erase(pending.begin());
        }
        // Checked after the sends, so a reply due exactly at the end still goes out.
        if (now >= end)
            break;
        // With the end at 5000 ms and the first reply due at 1200 ms, the wait ends at 1200 ms.
        const Clock::time_point wake =
            pending.empty() ? end : std::min(end, pending.begin()->first);
        timespec timeout{};
        // Left null when there is neither a lifetime nor a queued reply: ppoll then waits without
        // limit.
        const timespec* limit = nullptr;
        if (wake != Clock::time_point::max()) {
            timeout = Until(now, wake);
            limit = &timeout;
        }
        pollfd readable{fd, POLLIN, 0};
        const int ready = ppoll(&readable, 1, limit, signals.while_waiting());
        // A signal ended the wait; the loop condition tells whether it asked for a stop.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            throw SystemError("cannot wait for datagrams");
        if (ready == 0)
            continue;
        const Arrival arrival = ReceiveOne(fd, buffer);
        // Read again because the wait may have been long, and delays count from here. A reply with
        // delay 0 goes out at the start of the next pass.
        now = Clock::now();
        for (Outgoing& reply : simulator.Receive({buffer.data(), arrival.length}, arrival.from,
                                                 arrival.destination, now))
            pending.emplace(now + std::chrono::milliseconds(reply.due_ms),
                            Pending{std::move(reply), arrival.interface_index});
    }
}

} // namespace norvane::cardsim
