#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace norvane::cardsim {

// Bytes for a log line: printable ASCII as is, '"' and '\' and every other byte as \xHH; past
// `limit` bytes the rest is cut and counted.
std::string EscapeBytes(std::span<const std::uint8_t> bytes, std::size_t limit = 256);

// A received datagram for the log, quoted. A configure command shows with its password values
// as "***"; any other datagram that mentions a password is withheld, since it cannot be told
// where the secret in it ends.
std::string DescribeDatagram(std::span<const std::uint8_t> bytes);

} // namespace norvane::cardsim
