/*
 * Captures the cards' UDP replies on a packet socket, apart from the program being measured, and
 * notes how many came and when the latest arrived. The constructor prepares the socket and then
 * starts a thread that runs the receive loop. Stop lets that thread drain the queue, joins it, and
 * only then reads the kernel's drop count and closes the socket. The reply count and last arrival
 * are plain fields written by the thread, so they may be read only after Stop.
 */
#include "ReplyCapture.h"

#include "Constants.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace norvane::bench {
namespace {

// Enough for a burst of every card of a plant: a lost capture would hide the last arrival.
constexpr int CAPTURE_BUFFER = 256 * 1024 * 1024;
// Also the quiet time that must pass, once stopping, before the loop ends.
constexpr int POLL_MS = 20;
constexpr std::uint8_t UDP = 17;

std::runtime_error SystemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// True for a UDP datagram from the cards' port; `packet` starts at the IPv4 header.
bool IsCardReply(const std::uint8_t* packet, std::size_t length) {
    // The length test comes first, since bytes 0 and 9 exist only if the minimal 20-byte header
    // does.
    if (length < 20 || (packet[0] >> 4) != 4 || packet[9] != UDP)
        return false;
    // The low four bits give the header length in 32-bit words: 0x45 means 5 * 4 = 20 bytes, and
    // options make it longer. The 8 bytes of the UDP header must follow.
    const std::size_t header = static_cast<std::size_t>(packet[0] & 0x0F) * 4;
    if (length < header + 8)
        return false;
    // Network byte order, high byte first: 0x0C, 0xB2 gives 3250.
    const auto source_port = static_cast<std::uint16_t>(packet[header] << 8 | packet[header + 1]);
    return source_port == DISCOVERY_PORT;
}

} // namespace

ReplyCapture::ReplyCapture() {
    // SOCK_DGRAM strips the link-layer header, so packets start at the IPv4 header as IsCardReply
    // expects.
    fd_ = ::socket(AF_PACKET, SOCK_DGRAM, htons(ETH_P_IP));
    if (fd_ < 0)
        throw SystemError("cannot open a packet socket (needs root)");
    const int on = 1;
    if (::setsockopt(fd_, SOL_SOCKET, SO_RCVBUFFORCE, &CAPTURE_BUFFER, sizeof CAPTURE_BUFFER) !=
            0 ||
        ::setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) != 0) {
        ::close(fd_);
        throw SystemError("cannot set up the packet socket");
    }
    // Started last: a throw above then leaves no running thread behind, and the thread finds the
    // socket fully set up.
    thread_ = std::thread(&ReplyCapture::Run, this);
}

ReplyCapture::~ReplyCapture() {
    Stop();
}

void ReplyCapture::Stop() {
    // Makes a second call harmless, as when the destructor follows an explicit Stop; joining twice
    // would throw.
    if (fd_ < 0)
        return;
    stopping_ = true;
    thread_.join();
    tpacket_stats stats{};
    socklen_t size = sizeof stats;
    if (::getsockopt(fd_, SOL_PACKET, PACKET_STATISTICS, &stats, &size) == 0)
        dropped_ = stats.tp_drops;
    ::close(fd_);
    fd_ = -1;
}

void ReplyCapture::Run() {
    std::uint8_t packet[2048];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    for (;;) {
        pollfd ready{fd_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, POLL_MS);
        // Once stopping, what is already queued is still read, then the loop ends.
        if (polled == 0 && stopping_)
            return;
        if (polled <= 0)
            continue;
        sockaddr_ll from{};
        iovec data{packet, sizeof packet};
        // Rebuilt for each packet because recvmsg overwrites the name and control lengths with
        // those it received.
        msghdr message{};
        message.msg_name = &from;
        message.msg_namelen = sizeof from;
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t length = ::recvmsg(fd_, &message, MSG_DONTWAIT);
        if (length <= 0 || from.sll_pkttype == PACKET_OUTGOING ||
            !IsCardReply(packet, static_cast<std::size_t>(length)))
            continue;
        ++replies_;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPNS)
                continue;
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
            const auto arrival = std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
            // Keeps the latest stamp, so packets read out of time order cannot move it back.
            if (arrival > last_arrival_)
                last_arrival_ = arrival;
        }
    }
}

} // namespace norvane::bench
