// A small bitmap button in a header item: pressing it opens the first submenu of a menu resource,
// whose commands and command updates go to the owner window. The header that shows it owns it.
#pragma once
#include "CBitmapButton.h"
#include "CUIntArray.h"

class CWnd;

struct ColumnMenuButton
{
    // Construction
    ColumnMenuButton() = default;
    ColumnMenuButton(int controlId, int menuId, const CUIntArray& bitmapIds, CWnd* owner);
    // The bitmap ids are added afterwards.
    ColumnMenuButton(int controlId, int menuId, CWnd* owner);
    // Copies id, menu id, bitmap ids and owner; never the button.
    ColumnMenuButton(const ColumnMenuButton& other);
    ColumnMenuButton& operator=(const ColumnMenuButton& other);

    // The bitmap of a state: 0 normal, 1 selected; 0 when the description has none.
    UINT BitmapId(int index) const { return index < m_BitmapIds.GetSize() ? m_BitmapIds[index] : 0; }

    int m_ControlId = 0; // 1 or 2, the ids the header answers
    int m_MenuId = 0;
    CUIntArray m_BitmapIds;
    CWnd* m_Owner = nullptr;
    CBitmapButton m_Button;
};
