// The library of a library set that the window's list requests work on, selected by name; it never
// owns the library.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"

class CDesignLibrary;
class CDesignLibrarySet;

class CDesignLibraryCursor
{
public:
    CDesignLibraryCursor() = default;
    virtual ~CDesignLibraryCursor() = default;

    // TRUE when the set holds the library; otherwise message 134 is shown and the cursor stays.
    BOOL SelectLibrary(CDesignLibrarySet& set, const CString& name);
    std::vector<uint16_t> GetCategoryCodes() const;
    CDesignLibrary* CurrentLibrary() const { return m_currentLibrary; }

private:
    CDesignLibrary* m_currentLibrary = nullptr;
};
