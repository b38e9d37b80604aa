#include "HubTextSplit.h"

#include <cstdint>

#include "Contracts/Hub/HubMessages.h"
#include "SlotTable.h"

bool HubTextSplit::Split(const CString& text, LPCSTR delimiters, bool trimmed, CStringArray& pieces)
{
    TextSplitRequest request;
    request.m_Value = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&pieces));
    request.m_Text = text;
    request.m_Delimiters = delimiters;
    request.m_TrimFlag = trimmed ? 1 : 0;
    return SendToSlot(SLOT_HUB, WM_HUB_SPLIT_TEXT, 0, reinterpret_cast<LPARAM>(&request)) != 0;
}

CStringArray HubTextSplit::Pieces(const CString& text, LPCSTR delimiters, bool trimmed)
{
    CStringArray pieces;
    Split(text, delimiters, trimmed, pieces);
    return pieces;
}
