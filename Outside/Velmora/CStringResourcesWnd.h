// The string resources' service window in SLOT_STRING_RESOURCES: fills the caller's CString with the
// text of a number from the table of the request's kind, and answers whether the tables are loaded.
#pragma once
#include "CComponentWnd.h"
#include "StringTables.h"

class CStringResourcesWnd : public CComponentWnd
{
public:
    // Construction
    CStringResourcesWnd() = default;

    // Overridables: creates the window in SLOT_STRING_RESOURCES once.
    int Initialize() override;

private:
    LRESULT OnGetUiText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMessageText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPrintText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText3(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsReady(WPARAM wParam, LPARAM lParam);

    // 1 and the text, or 0 and an emptied text when the table has no text of that number.
    static LRESULT FillText(const TextTable& table, WPARAM number, LPARAM text);

    DECLARE_MESSAGE_MAP()
};
