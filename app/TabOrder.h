#pragma once

#include "WindowDesign.h"

#include <span>
#include <vector>

namespace norvane::design {

// The controls of a window that take the focus, in the order the keyboard reaches them: the
// window's controls by their tab order, and in a container's place the controls it holds, by
// theirs. A container itself is no stop.
std::vector<const Control*> TabStops(std::span<const Control* const> controls,
                                     std::span<const Container> containers = {});

} // namespace norvane::design
