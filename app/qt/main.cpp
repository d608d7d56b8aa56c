/*
 * Runs the program: the language is set before the window is built, and an exception that gets
 * here is shown before exit.
 */
#include "Main.h"

#include "Application.h"
#include "DesktopLanguage.h"
#include "Translation.h"

int main(int argc, char** argv) {
    norvane::SetLanguage(norvane::LanguageOfLocale(norvane::LocaleVariablesOfProcess()));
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
