// The library of a library set that the window's list requests work on, selected by name; it never
// owns the library.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"

class CDesignLibrary;
class CDesignLibrarySet;
class CDesignCategory;
class PartRepresentationRecord;

class CDesignLibraryCursor
{
public:
    CDesignLibraryCursor() = default;
    virtual ~CDesignLibraryCursor() = default;

    // TRUE when the set holds the library; otherwise message 134 is shown and the cursor stays.
    BOOL SelectLibrary(CDesignLibrarySet& set, const CString& name);
    std::vector<uint16_t> GetCategoryCodes() const;
    CDesignLibrary* CurrentLibrary() const { return m_currentLibrary; }

    // The chooser's lists of a category of the selected library, which becomes its current category;
    // nothing for a category the library does not hold.
    int32_t FillThumbnailLists(PartRepresentationRecord& request, uint16_t code);
    int32_t FillThumbnailRecord(PartRepresentationRecord& request, uint16_t code);
    void FillDesignNameList(PartRepresentationRecord& request, uint16_t code);

private:
    CDesignCategory* MakeCurrent(uint16_t code);

    CDesignLibrary* m_currentLibrary = nullptr;
};
