/*
 * Walks a window's controls depth first, putting a container's own sorted stops in its place. In
 * the configure dialog this gives OK_B, then the contents of GroupBox1 from SN_Edit on, then
 * Cancel_B.
 */
#include "TabOrder.h"

#include <algorithm>
#include <iterator>

namespace norvane::design {
namespace {

void AddStops(std::span<const Control* const> controls, std::span<const Container> containers,
              std::vector<const Control*>& stops) {
    std::vector<const Control*> focused;
    // A container with a negative tab order drops out here together with the controls it holds.
    std::ranges::copy_if(controls, std::back_inserter(focused),
                         [](const Control* control) { return control->tab_order >= 0; });
    // Stable, so equal tab orders keep their listed order.
    std::ranges::stable_sort(focused, {}, &Control::tab_order);
    for (const Control* control : focused) {
        const auto held = std::ranges::find(containers, control, &Container::control);
        if (held == containers.end())
            stops.push_back(control);
        else
            AddStops(held->controls, containers, stops);
    }
}

} // namespace

std::vector<const Control*> TabStops(std::span<const Control* const> controls,
                                     std::span<const Container> containers) {
    std::vector<const Control*> stops;
    AddStops(controls, containers, stops);
    return stops;
}

} // namespace norvane::design
