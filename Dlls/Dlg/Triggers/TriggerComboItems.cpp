#include "Triggers/TriggerComboItems.h"

#include "CString.h"
#include "Frame/DialogTexts.h"

namespace TriggerComboItems
{
void AddItem(HWND page, int comboId, int text, int data)
{
    const CString caption = UiText(text);
    const HWND combo = ::GetDlgItem(page, comboId);
    const LRESULT index = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(caption)));
    ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

int SelectData(HWND page, int comboId, int value)
{
    const HWND combo = ::GetDlgItem(page, comboId);
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    int index = count > 0 ? 0 : -1;
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == value)
        {
            index = i;
            break;
        }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    return index;
}

int SelectedData(HWND page, int comboId)
{
    const HWND combo = ::GetDlgItem(page, comboId);
    const LRESULT index = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}
} // namespace TriggerComboItems
