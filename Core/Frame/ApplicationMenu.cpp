#include "Frame/ApplicationMenu.h"

#include <iterator>

#include "CString.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
// The close command has a text of its own: the number the ribbon gives it already names a progress text.
const ApplicationMenu::Entry kEntries[] = {
    {ApplicationMenu::kNewProject, TXT_UI_APP_MENU_NEW},
    {ApplicationMenu::kOpenProject, TXT_UI_APP_MENU_OPEN},
    {ApplicationMenu::kSaveProject, TXT_UI_APP_MENU_SAVE},
    {ApplicationMenu::kSaveProjectAs, TXT_UI_APP_MENU_SAVE_AS},
    {0, 0},
    {ApplicationMenu::kPrint, TXT_UI_APP_MENU_PRINT},
    {0, 0},
    {ApplicationMenu::kCloseProject, TXT_UI_CMD_CLOSE_PROJECT},
    {0, 0},
    {ApplicationMenu::kRecentFiles, TXT_UI_APP_MENU_RECENT_FILES},
    {0, 0},
    {ApplicationMenu::kExit, TXT_UI_APP_MENU_EXIT},
};

CString TextOf(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return text;
}
} // namespace

const ApplicationMenu::Entry* ApplicationMenu::Entries(int& count)
{
    count = static_cast<int>(std::size(kEntries));
    return kEntries;
}

HMENU ApplicationMenu::Build()
{
    HMENU popup = ::CreatePopupMenu();
    HMENU bar = ::CreateMenu();
    if (popup == nullptr || bar == nullptr)
    {
        for (HMENU made : {popup, bar})
            if (made != nullptr)
                ::DestroyMenu(made);
        return nullptr;
    }
    for (const Entry& entry : kEntries)
    {
        if (entry.command == 0)
            ::AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
        else
            ::AppendMenuA(popup, MF_STRING, entry.command, TextOf(entry.textNumber));
    }
    ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), TextOf(TXT_UI_APP_MENU));
    return bar;
}
