// The only file that calls the operating system's socket API; a port replaces this file.

#include "Ipv4.h"
#include "Network.h"
#include "WireEncoding.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace norvane {
namespace {

// 254 cards answering in one burst overflow the default buffer while the scan lets window
// events run; ask for this much and take what the system allows.
constexpr int WANTED_RECEIVE_BUFFER = 4 * 1024 * 1024;

[[noreturn]] void Fail(const std::string& what) {
    throw TransportError(what, std::strerror(errno));
}

class Socket {
public:
    Socket() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        if (fd_ < 0)
            Fail("socket");
    }
    ~Socket() { ::close(fd_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int fd() const { return fd_; }

    void Bind(in_addr address) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr = address;
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
            Fail("bind " + Dotted(address));
    }

    void AllowBroadcast() {
        const int on = 1;
        if (::setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
            Fail("broadcast permission");
    }

    static std::string Dotted(in_addr address) { return FormatDottedQuad(ntohl(address.s_addr)); }

private:
    int fd_;
};

// Bound to 0.0.0.0 rather than to the chosen address: on Linux a socket bound to one address
// never hears the cards that answer by broadcast. Each datagram names the chosen address as
// its source instead, which also sends the broadcast out of that address's interface.
class PosixUdpEndpoint final : public UdpEndpoint {
public:
    void SetBoundIP(const std::string& address) override { bound_ip_ = address; }

    void Broadcast(std::u16string_view text, std::uint16_t port) override {
        Open();
        const Bytes bytes = EncodeWire(text);
        sockaddr_in destination{};
        destination.sin_family = AF_INET;
        destination.sin_port = htons(port);
        destination.sin_addr.s_addr = htonl(INADDR_BROADCAST);

        iovec payload{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
        msghdr message{};
        message.msg_name = &destination;
        message.msg_namelen = sizeof destination;
        message.msg_iov = &payload;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = IPPROTO_IP;
        header->cmsg_type = IP_PKTINFO;
        header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo source{};
        source.ipi_spec_dst = source_;
        std::memcpy(CMSG_DATA(header), &source, sizeof source);

        const ssize_t sent = ::sendmsg(socket_->fd(), &message, 0);
        if (sent < 0)
            Fail("send from " + bound_ip_);
        if (static_cast<std::size_t>(sent) != bytes.size())
            throw TransportError("send from " + bound_ip_, "only " + std::to_string(sent) + " of " +
                                                               std::to_string(bytes.size()) +
                                                               " bytes sent");
    }

    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
        Open();
        sockaddr_in peer{};
        socklen_t peer_size = sizeof peer;
        // A datagram already queued is read without waiting: in a burst of replies that saves
        // a wait call per datagram. MSG_TRUNC makes the kernel report the datagram's real length.
        const auto read = [&](int flags) {
            return ::recvfrom(socket_->fd(), buffer.data(), buffer.size(), MSG_TRUNC | flags,
                              reinterpret_cast<sockaddr*>(&peer), &peer_size);
        };
        ssize_t length = read(MSG_DONTWAIT);
        if (length < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitReadable(timeout_ms))
                return {};
            length = read(0);
        }
        if (length < 0)
            Fail("read");
        const auto real_length = static_cast<std::size_t>(length);
        return {real_length > buffer.size() ? ReceiveOutcome::Oversized : ReceiveOutcome::Received,
                std::min(real_length, buffer.size()), Socket::Dotted(peer.sin_addr),
                ntohs(peer.sin_port)};
    }

private:
    void Open() {
        if (socket_)
            return;
        if (::inet_pton(AF_INET, bound_ip_.c_str(), &source_) != 1)
            throw TransportError("bind " + bound_ip_, "not an IPv4 address");
        // The address must still be this computer's: a trial bind says so in the system's words.
        Socket{}.Bind(source_);
        auto socket = std::make_unique<Socket>();
        if (::setsockopt(socket->fd(), SOL_SOCKET, SO_RCVBUFFORCE, &WANTED_RECEIVE_BUFFER,
                         sizeof WANTED_RECEIVE_BUFFER) != 0)
            ::setsockopt(socket->fd(), SOL_SOCKET, SO_RCVBUF, &WANTED_RECEIVE_BUFFER,
                         sizeof WANTED_RECEIVE_BUFFER);
        // For the socket's whole life: switched off after each send, a failure to switch it off
        // would report a datagram that had left as a failed send.
        socket->AllowBroadcast();
        socket->Bind(in_addr{htonl(INADDR_ANY)});
        socket_ = std::move(socket);
    }

    bool WaitReadable(int timeout_ms) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd readable{socket_->fd(), POLLIN, 0};
            const int ready =
                ::poll(&readable, 1, std::max<int>(0, static_cast<int>(left.count())));
            if (ready > 0)
                return true;
            if (ready == 0)
                return false;
            if (errno != EINTR)
                Fail("wait");
        }
    }

    std::string bound_ip_;
    in_addr source_{};
    std::unique_ptr<Socket> socket_;
};

} // namespace

std::vector<InterfaceAddress> ReadInterfaceAddresses() {
    std::vector<InterfaceAddress> found;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return found;
    // Freed however the loop ends: building the list allocates, and may throw.
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> interfaces(list, ::freeifaddrs);
    const auto dotted = [](const sockaddr* address) {
        return address == nullptr
                   ? std::string{}
                   : Socket::Dotted(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    };
    for (const ifaddrs* i = interfaces.get(); i != nullptr; i = i->ifa_next) {
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET)
            continue;
        const unsigned flags = i->ifa_flags;
        found.push_back({{i->ifa_name, dotted(i->ifa_addr), dotted(i->ifa_netmask)},
                         (flags & IFF_UP) != 0,
                         (flags & IFF_RUNNING) != 0,
                         (flags & IFF_BROADCAST) != 0,
                         (flags & IFF_LOOPBACK) != 0,
                         (flags & IFF_POINTOPOINT) != 0});
    }
    return found;
}

Network SystemNetwork() {
    return {ListLocalAddresses, [] { return std::make_unique<PosixUdpEndpoint>(); }};
}

} // namespace norvane
