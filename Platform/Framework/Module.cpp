#include "Module.h"

extern "C" IMAGE_DOS_HEADER __ImageBase; // this DLL's own module

// The chain of extension libraries; head and lock are constant-initialised because libraries
// join from their DllMain, possibly before this module's dynamic initialisers ran.
static CDynLinkLibrary* s_firstLibrary = nullptr;
static SRWLOCK s_chainLock = SRWLOCK_INIT;
static HINSTANCE s_resourceHandle = nullptr;

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_pNextDLL(nullptr)
{
    AcquireSRWLockExclusive(&s_chainLock);
    CDynLinkLibrary** ppLink = &s_firstLibrary;
    while (*ppLink != nullptr)
        ppLink = &(*ppLink)->m_pNextDLL;
    *ppLink = this;
    ReleaseSRWLockExclusive(&s_chainLock);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    AcquireSRWLockExclusive(&s_chainLock);
    for (CDynLinkLibrary** ppLink = &s_firstLibrary; *ppLink != nullptr; ppLink = &(*ppLink)->m_pNextDLL)
    {
        if (*ppLink == this)
        {
            *ppLink = m_pNextDLL;
            break;
        }
    }
    ReleaseSRWLockExclusive(&s_chainLock);
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (hModule == nullptr)
        return FALSE;
    state.hModule = hModule;
    state.hResource = hModule;
    state.bInitialized = TRUE;
    return TRUE;
}

static CDynLinkLibrary* FirstLinkOf(HMODULE hModule)
{
    AcquireSRWLockShared(&s_chainLock);
    CDynLinkLibrary* pLibrary = s_firstLibrary;
    while (pLibrary != nullptr && pLibrary->m_hModule != hModule)
        pLibrary = pLibrary->m_pNextDLL;
    ReleaseSRWLockShared(&s_chainLock);
    return pLibrary;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL /*bAll*/)
{
    if (state.hModule != nullptr)
    {
        while (CDynLinkLibrary* pLibrary = FirstLinkOf(state.hModule))
            delete pLibrary;
    }
    state.bInitialized = FALSE;
}

HINSTANCE AfxLoadLibrary(LPCSTR lpszModuleName)
{
    return LoadLibraryA(lpszModuleName);
}

BOOL AfxFreeLibrary(HINSTANCE hInstLib)
{
    return hInstLib != nullptr && FreeLibrary(hInstLib);
}

HINSTANCE AfxGetInstanceHandle()
{
    return GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    return s_resourceHandle != nullptr ? s_resourceHandle : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    s_resourceHandle = hInstResource;
}

HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType)
{
    HINSTANCE hMain = AfxGetResourceHandle();
    if (FindResourceA(hMain, lpszName, lpszType) != nullptr)
        return hMain;

    HINSTANCE hFound = nullptr;
    AcquireSRWLockShared(&s_chainLock);
    for (CDynLinkLibrary* pLibrary = s_firstLibrary; pLibrary != nullptr && hFound == nullptr;
         pLibrary = pLibrary->m_pNextDLL)
    {
        if (pLibrary->m_hResource != nullptr &&
            FindResourceA(pLibrary->m_hResource, lpszName, lpszType) != nullptr)
            hFound = pLibrary->m_hResource;
    }
    ReleaseSRWLockShared(&s_chainLock);
    if (hFound != nullptr)
        return hFound;

    HINSTANCE hFramework = reinterpret_cast<HINSTANCE>(&__ImageBase);
    if (FindResourceA(hFramework, lpszName, lpszType) != nullptr)
        return hFramework;
    return hMain;
}
