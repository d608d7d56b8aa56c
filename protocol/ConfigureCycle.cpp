#include "ConfigureCycle.h"

#include "ConfigureCommand.h"
#include "Constants.h"

#include <chrono>
#include <thread>

namespace norvane {

void RunConfigureCycle(CycleWindow& window, const Anybus& entry, const Network& network) {
    // Built once: a selection made while events run must not change what is sent.
    const std::u16string command = BuildConfigureCommand(entry);
    for (const std::string& address : network.list_local_addresses()) {
        const std::unique_ptr<UdpEndpoint> endpoint = network.create_endpoint();
        endpoint->SetBoundIP(address);
        window.ProcessMessages();
        endpoint->Broadcast(command, DISCOVERY_PORT);
        window.ProcessMessages();
    }
    window.ClearRowSelection();
    window.Refresh();
    window.Pause(SETTLE_PAUSE_MS);
    window.Scan();
}

void Pause(int ms) {
    if (ms <= 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_until(deadline);
}

} // namespace norvane
