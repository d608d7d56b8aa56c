// A stray host for the lab: waits on the discovery port for one scan request, then answers its
// sender with exactly COUNT datagrams of random length (1 to MAX_LENGTH bytes) and random
// content, drawn from SEED so that a failure can be replayed. They go in batches of 100 with a
// 10 ms gap, a flood the scan must read through rather than one that only fills the kernel's
// buffer; or, given GAP_MS, one every GAP_MS, a sender that never lets the scan fall silent.
// Sends nothing without a request, and exits after LIFETIME_MS in any case.
// Usage: flood_sender COUNT MAX_LENGTH SEED LIFETIME_MS READY_FILE [GAP_MS]

#include "Constants.h"
#include "NetworkNamespace.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int BATCH = 100;
constexpr auto BATCH_GAP = std::chrono::milliseconds(10);
constexpr int MAX_DATAGRAM = 65507;

int Fail(const char* what) {
    std::fprintf(stderr, "flood_sender: %s: %s\n", what, std::strerror(errno));
    return 1;
}

bool Number(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

} // namespace

int main(int argc, char** argv) {
    long count = 0, max_length = 0, seed = 0, lifetime_ms = 0, gap_ms = 0;
    if ((argc != 6 && argc != 7) || !Number(argv[1], 1, 1'000'000, count) ||
        !Number(argv[2], 1, MAX_DATAGRAM, max_length) || !Number(argv[3], 0, 1L << 31, seed) ||
        !Number(argv[4], 1, 600'000, lifetime_ms) ||
        (argc == 7 && !Number(argv[6], 1, 600'000, gap_ms))) {
        std::fprintf(stderr,
                     "usage: flood_sender COUNT MAX_LENGTH SEED LIFETIME_MS READY_FILE [GAP_MS]\n");
        return 2;
    }
    if (!norvane::lab::InLabNetworkNamespace()) {
        std::fprintf(stderr, "%s\n", norvane::lab::OutsideLabRefusal("flood_sender").c_str());
        return 1;
    }

    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Fail("socket");
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(norvane::DISCOVERY_PORT);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        return Fail("bind");
    std::ofstream(argv[5]) << getpid() << '\n';

    pollfd readable{fd, POLLIN, 0};
    const int ready = poll(&readable, 1, static_cast<int>(lifetime_ms));
    if (ready <= 0) {
        std::fprintf(stderr, "flood_sender: no request within %ld ms\n", lifetime_ms);
        close(fd);
        return ready == 0 ? 0 : Fail("poll");
    }
    char request[64];
    sockaddr_in peer{};
    socklen_t peer_size = sizeof peer;
    if (recvfrom(fd, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&peer), &peer_size) <
        0)
        return Fail("recvfrom");

    const auto first = std::chrono::steady_clock::now();
    const auto deadline = first + std::chrono::milliseconds(lifetime_ms);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    std::uniform_int_distribution<int> length_of(1, static_cast<int>(max_length));
    std::uniform_int_distribution<int> byte_of(0, 255);
    std::vector<unsigned char> datagram;
    long sent = 0, failed = 0, bytes = 0;
    for (long i = 0; i < count && std::chrono::steady_clock::now() < deadline; ++i) {
        datagram.resize(static_cast<std::size_t>(length_of(random)));
        for (unsigned char& byte : datagram)
            byte = static_cast<unsigned char>(byte_of(random));
        if (sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&peer),
                   peer_size) == static_cast<ssize_t>(datagram.size())) {
            ++sent;
            bytes += static_cast<long>(datagram.size());
        } else {
            ++failed;
        }
        if (gap_ms > 0)
            std::this_thread::sleep_until(first + std::chrono::milliseconds(gap_ms * (i + 1)));
        else if ((i + 1) % BATCH == 0)
            std::this_thread::sleep_for(BATCH_GAP);
    }
    close(fd);
    std::fprintf(stderr, "flood_sender: sent %ld datagrams (%ld bytes), %ld failed\n", sent, bytes,
                 failed);
    return 0;
}
