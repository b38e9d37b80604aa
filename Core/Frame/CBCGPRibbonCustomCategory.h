// A category of commands of the customize page that the ribbon does not have as a tab: its name
// and command ids, the first always 0 (the separator entry).
#pragma once
#include "CList.h"
#include "CObject.h"
#include "CString.h"

class CBCGPRibbonCustomCategory : public CObject
{
    DECLARE_DYNAMIC(CBCGPRibbonCustomCategory)
public:
    CBCGPRibbonCustomCategory() : m_lstIDs(10) {}

    CString m_strName;
    CList<UINT, UINT> m_lstIDs;
};
