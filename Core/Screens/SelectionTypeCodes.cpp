#include "Screens/SelectionTypeCodes.h"

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "SlotTable.h"

BOOL GetSelectionTypeCodes(const CObjectGroupList& list, CDWordArray& codes)
{
    SelectionListRecord request;
    request.m_Objects = list;
    int count = list.GetItemCount();
    request.m_Values.SetSize(count);
    for (int i = 0; i < count; ++i)
        request.m_Values.SetAt(i, static_cast<DWORD>(-1));
    BOOL answered =
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_TYPE_CODES, 0, reinterpret_cast<LPARAM>(&request)) == 1;
    codes.SetSize(count);
    for (int i = 0; i < count; ++i)
        codes.SetAt(i, answered && i < request.m_Values.GetSize() ? request.m_Values.GetAt(i)
                                                                  : static_cast<DWORD>(-1));
    request.m_Objects.RemoveAll();
    return answered;
}
