#pragma once

#include <functional>

namespace norvane::windows {

// Dispatches messages until `done` says so or the program is asked to quit (the quit message
// is then left for the outermost loop). Tab and the arrow keys move between the controls of
// the active window.
void RunMessageLoop(const std::function<bool()>& done);

// Lets every pending message run, and returns when none is left.
void ProcessMessages();

} // namespace norvane::windows
