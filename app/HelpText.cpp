#include "HelpText.h"

#include "Translation.h"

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
        sink.AddLine(Translate(text_context::HELP_WINDOW, line.text));
    }
}

} // namespace norvane
