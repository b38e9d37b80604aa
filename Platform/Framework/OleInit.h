// OLE for the process: the clipboard and drag and drop need it on the user-interface thread. The
// application's lock counts the objects that stand for the application towards OLE (its automation
// documents): while one holds it, the application is not to end on its own.
#pragma once
#include "FrameworkApi.h"
#include <windows.h>

// Starts OLE on the calling thread the first time it is asked; later calls answer the first call's
// result. The clipboard, drag and drop and drop targets ask for it themselves, so that a program that
// never uses them does not pay for OLE's start.
FRAMEWORK_API BOOL AfxOleInit();
// Ends what AfxOleInit started on the calling thread (nothing when it started nothing).
FRAMEWORK_API void AfxOleTerm();
FRAMEWORK_API void AfxOleLockApp();
// An unlock without a lock is ignored: the count never goes below 0.
FRAMEWORK_API void AfxOleUnlockApp();
// TRUE while nothing holds the lock.
FRAMEWORK_API BOOL AfxOleCanExitApp();
FRAMEWORK_API LONG AfxOleGetLockCount();
