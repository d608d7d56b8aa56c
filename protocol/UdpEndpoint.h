#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace norvane {

// A failed bind, send, wait or read; what() carries the operating system's message.
class TransportError : public std::runtime_error {
public:
    explicit TransportError(const std::string& message)
        : std::runtime_error(message), reason_(message) {}
    // what() is "operation: reason", the operation naming the address ("send from 192.0.2.1").
    TransportError(const std::string& operation, const std::string& reason)
        : std::runtime_error(operation + ": " + reason), reason_(reason) {}

    // The reason alone, for a message that names the operation and address itself.
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// Why `error` happened, for a message that already says what failed where: a TransportError's
// reason, or any other exception's what().
inline std::string FailureReason(const std::exception& error) {
    const auto* transport = dynamic_cast<const TransportError*>(&error);
    return transport != nullptr ? transport->reason() : error.what();
}

// How one ReceiveBuffer call ended.
enum class ReceiveOutcome {
    TimedOut,  // nothing came: no length, no sender
    Received,  // a datagram, possibly empty, whole in the buffer
    Oversized, // a datagram longer than the buffer: its bytes are not to be used
};

// What one ReceiveBuffer call got.
struct Datagram {
    ReceiveOutcome outcome = ReceiveOutcome::TimedOut;
    std::size_t length = 0;   // bytes at the start of the buffer
    std::string peer_address; // dotted decimal, as the sender's IP header gave it
    std::uint16_t peer_port = 0;
};

// One UDP endpoint. Created without a socket; the socket is made by the first Broadcast, with
// broadcast permission on for its whole life, and closed when the endpoint is destroyed,
// dropping whatever was not read.
class UdpEndpoint {
public:
    virtual ~UdpEndpoint() = default;

    // The local address (dotted decimal) to send from; the port is chosen by the system.
    virtual void SetBoundIP(const std::string& address) = 0;

    // Sends exactly one datagram, `text` in the wire encoding, to 255.255.255.255:port. Throws
    // when the socket cannot be made or the datagram did not leave whole, never once it left.
    virtual void Broadcast(std::u16string_view text, std::uint16_t port) = 0;

    // Waits up to timeout_ms for one datagram, unicast or broadcast, and reads it into the
    // start of `buffer`.
    virtual Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) = 0;
};

} // namespace norvane
