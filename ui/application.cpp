/*
 * Runs the window's start sequence in numbered steps and turns any exception into an error box
 * before the window is freed.
 */
#include "ui/application.h"

#include <QApplication>

#include <optional>

#include "settings/exceptions.h"
#include "ui/Unit1.h"
#include "ui/appearance.h"
#include "ui/error_box.h"

void CreateForm1(const Platform& platform) { CreateForm(Form1, platform); }

int RunApplication(int argc, char** argv, const std::function<void()>& createForm) {
    // The application is held in an optional so a throw while constructing it is still caught; the
    // error box is shown only once the application exists.
    std::optional<QApplication> application;
    try {
        application.emplace(argc, argv);        // 1. Initialize
        InitializeApplication(*application);   // 2. Title
        createForm();                          // 3. CreateForm
        // When createForm leaves Form1 null, nothing is shown and the event loop never starts.
        if (Form1) {                           // 4. Run
            Form1->show();
            QApplication::exec();
        }
    } catch (const Exception& e) {
        if (application) ErrorBox::Show(e.Message());
    } catch (...) {
        if (application) ErrorBox::Show("");
    }
    // This runs after both handlers, so the window is deleted on failure too; deleting a null
    // Form1 does nothing.
    delete Form1;  // the application object releases its window
    return 0;
}

int RunApplication(int argc, char** argv) {
    return RunApplication(argc, argv, [] { CreateForm1(TForm1::DefaultPlatform()); });
}
