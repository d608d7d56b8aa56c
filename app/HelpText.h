#pragma once

#include <array>
#include <string_view>

namespace norvane {

struct HelpLine {
    bool bold;
    std::u16string_view text;
};

// The help window's twelve paragraphs. The blank ones hold a single space, not an empty text.
inline constexpr std::array<HelpLine, 12> HELP_LINES = {{
    {true, u"Norvane"},
    {false, u"This software is used to configure the Tarvelle Ostrum and Tarvelle Voltmere "
            u"Ethernet communication cards."},
    {false, u" "},
    {false, u" "},
    {true, u"Using Norvane"},
    {false, u"When the program is started, it will scan your network for any device using an "
            u"Anybus Ethernet card. Each device can be identified by its MAC Address. By "
            u"double-clicking on one of the devices, you will bring up a window that will allow "
            u"you to change the network details ( IP address, Subnet Mask, etc...) so that the "
            u"device will work properly with your network."},
    {false, u" "},
    {false, u"It is recommended to turn DHCP off so that the address does not change when the "
            u"unit is powered down."},
    {false, u" "},
    {false, u" "},
    {false, u"Tarvelle Ostrum"},
    {false, u"Tel: 555-0147"},
}};

// The rich text control of the help window, as far as the text is written into it. The style
// set applies to the lines added after it.
class HelpTextSink {
public:
    virtual ~HelpTextSink() = default;

    virtual void Clear() = 0;
    // The present style plus bold, in the system's text colour (black in the standard theme, the
    // high contrast theme's own in that one).
    virtual void SetBold() = 0;
    // No bold, italic, underline or strike-out; the colour stays.
    virtual void SetPlain() = 0;
    // One paragraph at the end of the text.
    virtual void AddLine(std::u16string_view text) = 0;
};

// Clears the control and writes the twelve lines, switching the style only where a heading
// begins or ends, so every line is black. Run at every size notification.
void WriteHelpText(HelpTextSink& sink);

} // namespace norvane
