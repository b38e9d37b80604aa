// OLE for the process: the clipboard and drag and drop need it on the user-interface thread. The
// application's lock counts the objects that stand for the application towards OLE (its automation
// documents): while one holds it, the application is not to end on its own.
#pragma once
#include "FrameworkApi.h"
#include <windows.h>

// Initialises OLE once for the process; later calls answer the first call's result.
FRAMEWORK_API BOOL AfxOleInit();
FRAMEWORK_API void AfxOleLockApp();
// An unlock without a lock is ignored: the count never goes below 0.
FRAMEWORK_API void AfxOleUnlockApp();
// TRUE while nothing holds the lock.
FRAMEWORK_API BOOL AfxOleCanExitApp();
FRAMEWORK_API LONG AfxOleGetLockCount();
