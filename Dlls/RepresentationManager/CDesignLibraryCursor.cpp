/*
 * Selects a library of a set by name and passes list requests on to one of its categories. The
 * library pointer is borrowed, so the set has to keep that library for as long as the cursor uses
 * it. Until a selection succeeds, requests answer 0 or do nothing.
 */
#include "CDesignLibraryCursor.h"

#include "CDesignCategory.h"
#include "CDesignLibrary.h"
#include "CDesignLibrarySet.h"
#include "DesignMessages.h"

BOOL CDesignLibraryCursor::SelectLibrary(CDesignLibrarySet& set, const CString& name)
{
    CString upper = name;
    upper.MakeUpper();
    // The set's current name changes even when the library is then not found, while the cursor
    // keeps its earlier library.
    set.SetCurrentName(upper);
    CDesignLibrary* library = set.Library(upper);
    if (library == nullptr)
    {
        ShowDesignMessage(TXT_MSG_DESIGN_LIBRARY_MISSING);
        return FALSE;
    }
    m_currentLibrary = library;
    return TRUE;
}

std::vector<uint16_t> CDesignLibraryCursor::GetCategoryCodes() const
{
    return m_currentLibrary != nullptr ? m_currentLibrary->CategoryOrder() : std::vector<uint16_t>();
}

CDesignCategory* CDesignLibraryCursor::MakeCurrent(uint16_t code)
{
    // The category is looked up first because SelectCategory would create an empty one for an
    // unknown code.
    if (m_currentLibrary == nullptr || m_currentLibrary->CategoryOf(code) == nullptr)
        return nullptr;
    m_currentLibrary->SelectCategory(code);
    return m_currentLibrary->GetCurrentCategory();
}

int32_t CDesignLibraryCursor::FillThumbnailLists(PartRepresentationRecord& request, uint16_t code)
{
    CDesignCategory* category = MakeCurrent(code);
    return category != nullptr ? category->FillThumbnailLists(request, code) : 0;
}

int32_t CDesignLibraryCursor::FillThumbnailRecord(PartRepresentationRecord& request, uint16_t code)
{
    CDesignCategory* category = MakeCurrent(code);
    return category != nullptr ? category->FillThumbnailRecord(request, code) : 0;
}

void CDesignLibraryCursor::FillDesignNameList(PartRepresentationRecord& request, uint16_t code)
{
    if (CDesignCategory* category = MakeCurrent(code))
        category->FillDesignNameList(request, code);
}
