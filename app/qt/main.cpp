/*
 * Runs the main window until the event loop ends; an escaping exception goes to ShowException.
 */
#include "Main.h"

#include "Application.h"

int main(int argc, char** argv) {
    Application application(argc, argv);
    try {
        TMainF MainF;
        MainF.show();
        Application::exec();
    } catch (...) {
        Application::ShowException(std::current_exception());
    }
    return 0;
}
