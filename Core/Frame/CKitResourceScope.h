// Makes the kit's resource library the current resource module while it lives, so that the
// customize page finds its template there: the library named by [RESOURCE] BCG_RES_DLL of the
// model-independent settings file, in the "PLUGINS\" folder of the program. Once loaded the library
// stays loaded and stays the kit's resource library (BCGCBProSetResourceHandle) for the rest of the
// process. Without the settings file's name or the library the current module stays as it was. A
// name with a folder in it ("\", "/", ":" or "..") is refused, and the library is loaded by its full
// path below the program folder, never through the system's search.
#pragma once
#include <windows.h>

#include "CString.h"

class CKitResourceScope
{
public:
    CKitResourceScope();
    ~CKitResourceScope();
    CKitResourceScope(const CKitResourceScope&) = delete;
    CKitResourceScope& operator=(const CKitResourceScope&) = delete;

    // The kit's library while the scope lives; null when it did not load.
    HINSTANCE GetLibrary() const { return m_library; }
    // Whether a settings-file name may name the library: a plain file name.
    static BOOL IsPlainLibraryName(const CString& name);
    // The library's path: "<program folder>PLUGINS\<name>"; empty when refused or unnamed.
    static CString LibraryPath();

private:
    HINSTANCE m_previous;
    HINSTANCE m_library = nullptr;
};
