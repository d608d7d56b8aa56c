#pragma once

#include "UdpEndpoint.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace norvane {

// What the cycles take from the system, injectable so that tests can script it.
struct Network {
    // The computer's IPv4 addresses, dotted decimal, in the system's order.
    std::function<std::vector<std::string>()> list_local_addresses;
    std::function<std::unique_ptr<UdpEndpoint>()> create_endpoint;
    // The clock that bounds each address's collection.
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
};

// One IPv4 address of an interface, all three dotted decimal except the name.
struct LocalInterface {
    std::string name;
    std::string address;
    std::string netmask;
};

// One IPv4 address with what the operating system says of its interface.
struct InterfaceAddress {
    LocalInterface local;
    bool up = false;        // switched on
    bool running = false;   // carrier present
    bool broadcast = false; // a limited broadcast goes out there
    bool loopback = false;
    bool point_to_point = false; // a tunnel or dial-up link: a broadcast means nothing there
};

// Every IPv4 address of every interface, in the order the system lists them; empty when they
// cannot be read. The platform file's only part in choosing the addresses.
std::vector<InterfaceAddress> ReadInterfaceAddresses();

// The addresses a scan broadcasts from, in the given order: those of interfaces that are up,
// running and broadcast-capable, neither loopback nor point-to-point. Only when none is left,
// the first address of a loopback interface that is up (127.0.0.1), as a computer without a
// network has.
std::vector<LocalInterface> SelectScanInterfaces(const std::vector<InterfaceAddress>& all);

// SelectScanInterfaces over this computer's interfaces.
std::vector<LocalInterface> ListLocalInterfaces();

// The addresses of ListLocalInterfaces(), in its order.
std::vector<std::string> ListLocalAddresses();

// Every address of every interface, in the given order: up or down (an address stays the
// computer's while its interface is switched off), loopback and tunnels included. What no card
// may hold.
std::vector<LocalInterface> OwnInterfaces(const std::vector<InterfaceAddress>& all);

// OwnInterfaces over this computer's interfaces.
std::vector<LocalInterface> ListAllLocalInterfaces();

// The operating system's addresses and UDP sockets.
Network SystemNetwork();

} // namespace norvane
