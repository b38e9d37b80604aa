#include "CDesignLibraryCursor.h"

#include "CDesignLibrary.h"
#include "CDesignLibrarySet.h"
#include "DesignMessages.h"

BOOL CDesignLibraryCursor::SelectLibrary(CDesignLibrarySet& set, const CString& name)
{
    CString upper = name;
    upper.MakeUpper();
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
