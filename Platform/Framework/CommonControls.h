// The common controls' window classes, registered when the process first needs one instead of at
// start: loading the control library costs the start more than ten milliseconds, and no step before
// the main window's first idle uses a common control. Windows and dialogs made through the framework
// ask for them themselves; code that makes one with CreateWindowEx calls AfxEnsureCommonControls first.
#pragma once

#include <windows.h>

#include "FrameworkApi.h"

// Registers the classes once per process (what the start registered before); later calls return at once.
FRAMEWORK_API void AfxEnsureCommonControls();

// Registers them when the class of a window about to be made is not known yet to the process.
FRAMEWORK_API void AfxEnsureWindowClass(HINSTANCE instance, const char* className);
