#pragma once

// Makes Qt's accessibility describe the program's own controls (IPAddressAccessible,
// SpinEditAccessible). Each control calls it when it is made; only the first call installs.
void InstallControlsAccessibility();
