// Modules of the process: the extension-module record and CDynLinkLibrary, which enter a
// library in the process-wide chain of resource modules; the main resource handle; the resource
// search over that chain; and library loading. Wraps LoadLibrary, FreeLibrary and FindResource.
#pragma once
#include "CObject.h"

// Filled by AfxInitExtensionModule in a library's DllMain, released by AfxTermExtensionModule.
struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

// One library's link in the chain of resource modules. A library makes it with new in DllMain's
// process attach; AfxTermExtensionModule at process detach deletes it, which leaves the chain.
class FRAMEWORK_API CDynLinkLibrary : public CObject
{
public:
    // construction
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    // attributes
    HMODULE m_hModule;
    HMODULE m_hResource;
    CDynLinkLibrary* m_pNextDLL; // the chain's link, in the order the libraries joined
};

FRAMEWORK_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Deletes the module's CDynLinkLibrary objects, so its resources are no longer searched.
FRAMEWORK_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

FRAMEWORK_API HINSTANCE AfxLoadLibrary(LPCSTR lpszModuleName);
FRAMEWORK_API BOOL AfxFreeLibrary(HINSTANCE hInstLib);

// The program's instance, and the main resource module (the program's instance until set).
FRAMEWORK_API HINSTANCE AfxGetInstanceHandle();
FRAMEWORK_API HINSTANCE AfxGetResourceHandle();
FRAMEWORK_API void AfxSetResourceHandle(HINSTANCE hInstResource);

// The first module holding the resource: the main resource module, then the extension libraries
// in the order they joined, then the framework's own module; the main resource module when none.
FRAMEWORK_API HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);
