#pragma once

#include "UdpEndpoint.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace norvane {

// The two ways the cycles reach the network, injectable so that tests can script them.
struct Network {
    // The computer's IPv4 addresses, dotted decimal, in the system's order.
    std::function<std::vector<std::string>()> list_local_addresses;
    std::function<std::unique_ptr<UdpEndpoint>()> create_endpoint;
};

// One IPv4 address of an interface, all three dotted decimal except the name.
struct LocalInterface {
    std::string name;
    std::string address;
    std::string netmask;
};

// The IPv4 addresses of the interfaces that are up, loopback kept, in the order the system
// lists them; empty when they cannot be read.
std::vector<LocalInterface> ListLocalInterfaces();

// The addresses of ListLocalInterfaces(), in its order.
std::vector<std::string> ListLocalAddresses();

// The operating system's addresses and UDP sockets.
Network SystemNetwork();

} // namespace norvane
