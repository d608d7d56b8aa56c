#include "ConfigureCycle.h"

#include "CommandSources.h"
#include "ConfigureCommand.h"
#include "Constants.h"

#include <chrono>
#include <thread>

namespace norvane {

void RunConfigureCycle(CycleWindow& window, const Anybus& entry, const std::string& heard_on,
                       const Network& network) {
    // Built once, before any event runs: a selection or a scan made then must not change what
    // is sent, nor where from.
    const std::u16string command = BuildConfigureCommand(entry);
    const std::vector<std::string> sources =
        CommandSources(entry, heard_on, network.list_local_addresses());
    for (const std::string& address : sources) {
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
