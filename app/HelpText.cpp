/*
 * Replays the fixed help paragraphs into a sink, asking for the plain style only on a line that
 * follows a bold one.
 */
#include "HelpText.h"

namespace norvane {

void WriteHelpText(HelpTextSink& sink) {
    sink.Clear();
    bool bold = false;
    for (const HelpLine& line : HELP_LINES) {
        if (line.bold)
            sink.SetBold();
        else if (bold)
            sink.SetPlain();
        bold = line.bold;
        sink.AddLine(line.text);
    }
}

} // namespace norvane
