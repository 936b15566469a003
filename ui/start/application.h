#pragma once

#include <functional>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "files/platform.h"

// CreateForm: reserves a window's storage, points reference at it, then constructs the window there, so
// code running during construction reaches the window through the reference. When construction throws,
// the reference is null again, the storage released and the exception goes on.
template <class Form, class... Args>
void CreateForm(Form*& reference, Args&&... args) {
    void* storage = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(storage);
    try {
        ::new (storage) Form(std::forward<Args>(args)...);
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
}

// CreateForm for the main window: TForm1 into Form1, with the file to open at start, if any.
void CreateForm1(const Platform& platform, const std::optional<std::string>& fileToOpen = std::nullopt);

// What creates the main window, given the file named on the command line, if any.
using FormFactory = std::function<void(const std::optional<std::string>& fileToOpen)>;

// The program's start sequence, inside one guard: initialise the application object, set its title, read
// the command line (command_line.h), create the main window with createForm, run (show Form1 and deliver
// events until it is closed). An Exception that reaches the guard is shown in the error box; anything else
// thrown shows an empty box. Gives the process's exit code: 0, 2 for a mistake on the command line, or 1 when
// no window can open (no display, WhyNoWindowCanOpen), said in one line on standard error. The help, the version
// and a mistake are answered before the application object exists, so they need no display.
int RunApplication(int argc, char** argv, const FormFactory& createForm);
int RunApplication(int argc, char** argv);
