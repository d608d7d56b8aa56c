// The only file that calls Windows' socket and adapter API; PosixNetwork.cpp is its Linux twin.

#include "Ipv4.h"
#include "Network.h"
#include "WindowsErrorText.h"
#include "WireEncoding.h"

#include <winsock2.h>
// These need winsock2.h first.
#include <algorithm>
#include <chrono>
#include <iphlpapi.h>
#include <mswsock.h>
#include <ws2tcpip.h>

namespace norvane {
namespace {

// 254 cards answering in one burst overflow the default buffer while the scan lets window
// events run.
constexpr int WANTED_RECEIVE_BUFFER = 4 * 1024 * 1024;

std::string Utf8(const wchar_t* text) {
    if (text == nullptr)
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string converted(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.pop_back();
    return converted;
}

// The error code is taken first: building the message may change the thread's last error.
[[noreturn]] void Fail(int code, const std::string& what) {
    throw TransportError(what, WindowsErrorText(code));
}

[[noreturn]] void Fail(const char* what) {
    const int code = ::WSAGetLastError();
    Fail(code, what);
}

std::string Dotted(const in_addr& address) {
    return FormatDottedQuad(::ntohl(address.s_addr));
}

// Winsock counts its users: each owner starts it once and stops it once.
class WinsockSession {
public:
    WinsockSession() {
        WSADATA data{};
        if (const int code = ::WSAStartup(MAKEWORD(2, 2), &data); code != 0)
            Fail(code, "Winsock start-up");
    }
    ~WinsockSession() { ::WSACleanup(); }
    WinsockSession(const WinsockSession&) = delete;
    WinsockSession& operator=(const WinsockSession&) = delete;
};

class Socket {
public:
    Socket()
        : handle_(::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0,
                               WSA_FLAG_NO_HANDLE_INHERIT)) {
        if (handle_ == INVALID_SOCKET)
            Fail("socket");
    }
    ~Socket() { ::closesocket(handle_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    SOCKET handle() const { return handle_; }

    void AllowBroadcast() {
        const BOOL on = TRUE;
        if (::setsockopt(handle_, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on),
                         sizeof on) != 0)
            Fail("broadcast permission");
    }

private:
    WinsockSession winsock_;
    SOCKET handle_;
};

// Bound to the chosen address, as Windows hears the broadcasts that arrive on that address's
// interface there and sends the limited broadcast out of it.
class WindowsUdpEndpoint final : public UdpEndpoint {
public:
    void SetBoundIP(const std::string& address) override { bound_ip_ = address; }

    void Broadcast(std::u16string_view text, std::uint16_t port) override {
        Open();
        const Bytes bytes = EncodeWire(text);
        sockaddr_in destination{};
        destination.sin_family = AF_INET;
        destination.sin_port = ::htons(port);
        destination.sin_addr.s_addr = ::htonl(INADDR_BROADCAST);

        const int sent =
            ::sendto(socket_->handle(), reinterpret_cast<const char*>(bytes.data()),
                     static_cast<int>(bytes.size()), 0,
                     reinterpret_cast<const sockaddr*>(&destination), sizeof destination);
        if (sent == SOCKET_ERROR) {
            const int code = ::WSAGetLastError();
            Fail(code, "send from " + bound_ip_);
        }
        if (static_cast<std::size_t>(sent) != bytes.size())
            throw TransportError("send from " + bound_ip_, "only " + std::to_string(sent) + " of " +
                                                               std::to_string(bytes.size()) +
                                                               " bytes sent");
    }

    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
        Open();
        if (!WaitReadable(timeout_ms))
            return {};
        sockaddr_in peer{};
        int peer_size = sizeof peer;
        const int length = ::recvfrom(socket_->handle(), reinterpret_cast<char*>(buffer.data()),
                                      static_cast<int>(buffer.size()), 0,
                                      reinterpret_cast<sockaddr*>(&peer), &peer_size);
        if (length == SOCKET_ERROR) {
            // Windows drops what did not fit and says so; Linux reports the real length.
            if (::WSAGetLastError() == WSAEMSGSIZE)
                return {ReceiveOutcome::Oversized, buffer.size(), Dotted(peer.sin_addr),
                        ::ntohs(peer.sin_port)};
            Fail("read");
        }
        return {ReceiveOutcome::Received, static_cast<std::size_t>(length), Dotted(peer.sin_addr),
                ::ntohs(peer.sin_port)};
    }

private:
    void Open() {
        if (socket_)
            return;
        auto socket = std::make_unique<Socket>();
        sockaddr_in local{};
        local.sin_family = AF_INET;
        if (::inet_pton(AF_INET, bound_ip_.c_str(), &local.sin_addr) != 1)
            throw TransportError("bind " + bound_ip_, "not an IPv4 address");
        // As much as the system allows; the default buffer still works, only smaller.
        ::setsockopt(socket->handle(), SOL_SOCKET, SO_RCVBUF,
                     reinterpret_cast<const char*>(&WANTED_RECEIVE_BUFFER),
                     sizeof WANTED_RECEIVE_BUFFER);
        // Windows would end the next read with WSAECONNRESET when a datagram sent earlier drew
        // an ICMP "port unreachable"; Linux reports nothing on an unconnected socket.
        BOOL report_unreachable = FALSE;
        DWORD returned = 0;
        if (::WSAIoctl(socket->handle(), SIO_UDP_CONNRESET, &report_unreachable,
                       sizeof report_unreachable, nullptr, 0, &returned, nullptr,
                       nullptr) == SOCKET_ERROR)
            Fail("port-unreachable reports off");
        // For the socket's whole life: switched off after each send, a failure to switch it off
        // would report a datagram that had left as a failed send.
        socket->AllowBroadcast();
        if (::bind(socket->handle(), reinterpret_cast<const sockaddr*>(&local), sizeof local) !=
            0) {
            const int code = ::WSAGetLastError();
            Fail(code, "bind " + bound_ip_);
        }
        socket_ = std::move(socket);
    }

    bool WaitReadable(int timeout_ms) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        for (;;) {
            const auto left =
                std::max(std::chrono::microseconds::zero(),
                         std::chrono::ceil<std::chrono::microseconds>(deadline - Clock::now()));
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(socket_->handle(), &readable);
            timeval wait{static_cast<long>(left.count() / 1000000),
                         static_cast<long>(left.count() % 1000000)};
            const int ready = ::select(0, &readable, nullptr, nullptr, &wait);
            if (ready > 0)
                return true;
            if (ready == SOCKET_ERROR)
                Fail("wait");
            // select may wake early; only the deadline ends the wait.
            if (Clock::now() >= deadline)
                return false;
        }
    }

    std::string bound_ip_;
    std::unique_ptr<Socket> socket_;
};

std::string Netmask(unsigned prefix_length) {
    return FormatDottedQuad(
        prefix_length == 0 ? 0 : ~std::uint32_t{0} << (32 - std::min(prefix_length, 32u)));
}

} // namespace

// Read as UTF-16: the ANSI code page cannot hold every language's text.
std::string WindowsErrorText(int code) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length != 0 ? Utf8(text) : std::string();
    ::LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : message;
}

std::vector<InterfaceAddress> ReadInterfaceAddresses() {
    std::vector<InterfaceAddress> found;
    constexpr ULONG FLAGS =
        GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    ULONG size = 16 * 1024;
    std::vector<unsigned char> storage;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    // The list may grow between the two calls; a few tries are plenty.
    for (int tries = 0; tries < 4 && result == ERROR_BUFFER_OVERFLOW; ++tries) {
        storage.resize(size);
        result =
            ::GetAdaptersAddresses(AF_INET, FLAGS, nullptr,
                                   reinterpret_cast<IP_ADAPTER_ADDRESSES*>(storage.data()), &size);
    }
    if (result != NO_ERROR)
        return found;
    for (auto* adapter = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(storage.data());
         adapter != nullptr; adapter = adapter->Next) {
        const bool loopback = adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK;
        const bool point_to_point =
            adapter->IfType == IF_TYPE_TUNNEL || adapter->IfType == IF_TYPE_PPP;
        // Windows has no separate carrier flag: an adapter is operationally up with one.
        const bool up = adapter->OperStatus == IfOperStatusUp;
        const std::string name = Utf8(adapter->FriendlyName);
        for (const IP_ADAPTER_UNICAST_ADDRESS* unicast = adapter->FirstUnicastAddress;
             unicast != nullptr; unicast = unicast->Next) {
            const SOCKADDR* address = unicast->Address.lpSockaddr;
            if (address == nullptr || address->sa_family != AF_INET)
                continue;
            found.push_back({{name, Dotted(reinterpret_cast<const sockaddr_in*>(address)->sin_addr),
                              Netmask(unicast->OnLinkPrefixLength)},
                             up,
                             up,
                             !loopback && !point_to_point,
                             loopback,
                             point_to_point});
        }
    }
    return found;
}

Network SystemNetwork() {
    return {ListLocalAddresses, [] { return std::make_unique<WindowsUdpEndpoint>(); }};
}

} // namespace norvane
