#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace norvane {

inline constexpr std::uint16_t DISCOVERY_PORT = 3250;
inline constexpr std::u16string_view SCAN_REQUEST = u"Module Scan.";
inline constexpr int REPLY_TIMEOUT_MS = 1000;
// Also the largest datagram accepted as a reply.
inline constexpr std::size_t RECEIVE_BUFFER_SIZE = 8192;
inline constexpr std::string_view BROADCAST_ADDRESS = "255.255.255.255";

} // namespace norvane
