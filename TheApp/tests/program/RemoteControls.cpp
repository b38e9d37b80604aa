/*
 * Drives list boxes, list views, combo boxes, buttons and property sheets of another process
 * through window messages. Ask puts a time limit on a message and turns a missing answer into -1,
 * which the loops over counts take as nothing to do. List view requests that carry a record go
 * through a RemoteBlock, because the pointer has to be valid in the control's own process. A
 * choice set by message is followed by Notify where the dialog has to hear of it, and Tick and
 * ChooseComboData then wait until the control shows the wanted state.
 */
#include "RemoteControls.h"

#include <commctrl.h>

#include <algorithm>

#include "ProgramUnderTest.h"
#include "RemoteBlock.h"

namespace
{
// Milliseconds that a single message may take, so a hung program costs a failed step instead of a
// hung test.
constexpr UINT kAnswerLimit = 5000;

struct DescendantSearch
{
    int id;
    HWND found;
};

// Returning FALSE ends the enumeration, so the first descendant with the id wins and found stays
// null when there is none.
BOOL CALLBACK MatchDescendant(HWND child, LPARAM data)
{
    auto* wanted = reinterpret_cast<DescendantSearch*>(data);
    if (GetDlgCtrlID(child) != wanted->id)
        return TRUE;
    wanted->found = child;
    return FALSE;
}

// Gives -1 for a null window, a timeout or a failed send. That is also the value of LB_ERR and
// CB_ERR, so callers need only one check for both.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR answer = 0;
    if (window == nullptr ||
        !SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kAnswerLimit, &answer))
        return -1;
    return static_cast<LRESULT>(answer);
}
} // namespace

HWND RemoteControls::FindDescendant(HWND root, int id)
{
    DescendantSearch search = {id, nullptr};
    EnumChildWindows(root, MatchDescendant, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Posted, so it returns before the dialog has handled the notification, and a handler that opens a
// modal box can't hold up the test.
void RemoteControls::Notify(HWND dialog, int controlId, WORD code)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, controlId)));
}

// Sent, so it returns only when the dialog's handler is through; a handler that opens a modal box
// would keep the caller waiting.
void RemoteControls::NotifyHandled(HWND dialog, int controlId, WORD code)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, controlId)));
}

std::vector<std::string> RemoteControls::ListBoxTexts(HWND list)
{
    std::vector<std::string> texts;
    const LRESULT count = Ask(list, LB_GETCOUNT, 0, 0);
    // Asked in UTF-16: Wine hands an owner-drawn list's strings to another process's ANSI request
    // unconverted.
    for (int line = 0; line < static_cast<int>(count); ++line)
    {
        wchar_t wide[256] = L"";
        DWORD_PTR length = 0;
        // A line of 255 characters still fits with its terminator. A longer or unanswered one is
        // added as an empty text, which keeps each index equal to the list's line number, as
        // SelectListBoxLines needs.
        if (SendMessageTimeoutW(list, LB_GETTEXTLEN, line, 0, SMTO_NORMAL, kAnswerLimit, &length) &&
            length < 256)
            SendMessageTimeoutW(list, LB_GETTEXT, line, reinterpret_cast<LPARAM>(wide), SMTO_NORMAL,
                                kAnswerLimit, &length);
        char text[512] = "";
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        texts.push_back(text);
    }
    return texts;
}

bool RemoteControls::SelectListBoxLines(HWND dialog, int listId, const std::vector<std::string>& texts)
{
    HWND list = GetDlgItem(dialog, listId);
    const std::vector<std::string> lines = ListBoxTexts(list);
    const bool multiple = (GetWindowLongA(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    // With -1 as the line, LB_SETSEL clears the whole selection, so that only the wanted lines are
    // selected afterwards.
    if (multiple)
        Ask(list, LB_SETSEL, FALSE, -1);
    for (const std::string& text : texts)
    {
        const auto found = std::find(lines.begin(), lines.end(), text);
        // Lines found before the missing one stay selected, but the dialog is not notified.
        if (found == lines.end())
            return false;
        const int line = static_cast<int>(found - lines.begin());
        // In a single-selection list each text replaces the one before, so the last one stays
        // chosen.
        if (multiple)
            Ask(list, LB_SETSEL, TRUE, line);
        else
            Ask(list, LB_SETCURSEL, line, 0);
    }
    // A selection set by message raises no LBN_SELCHANGE of its own, so the dialog is told here,
    // once for all lines.
    Notify(dialog, listId, LBN_SELCHANGE);
    return true;
}

// An empty list gives 0, a list that does not answer gives -1.
int RemoteControls::ListViewRows(HWND list)
{
    return static_cast<int>(Ask(list, LVM_GETITEMCOUNT, 0, 0));
}

std::string RemoteControls::ListViewText(HWND list, int row, int column)
{
    RemoteBlock block(list);
    if (!block.IsReady())
        return std::string();
    LVITEMA request = {};
    request.iSubItem = column;
    request.pszText = block.Text();
    request.cchTextMax = RemoteBlock::kTextSize;
    block.Write(request);
    Ask(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), block.Record());
    return block.ReadText();
}

bool RemoteControls::SelectListViewRow(HWND list, int row)
{
    RemoteBlock block(list);
    if (!block.IsReady())
        return false;
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = 0;
    block.Write(state);
    // Item -1 addresses every row. Clearing them first leaves the given row as the only one
    // selected and focused.
    Ask(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), block.Record());
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    block.Write(state);
    return Ask(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), block.Record()) == TRUE;
}

POINT RemoteControls::ListViewRowMiddle(HWND list, int row)
{
    RemoteBlock block(list);
    // LVM_GETITEMRECT reads the wanted part of the row from the left field and then overwrites the
    // record with the rectangle. A row from (0, 40) to (200, 56) gives the middle (100, 48).
    RECT rect = {LVIR_BOUNDS, 0, 0, 0};
    block.Write(rect);
    SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), block.Record());
    rect = block.Read<RECT>();
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void RemoteControls::ClickListViewRow(HWND list, int row, bool twice)
{
    const POINT middle = ListViewRowMiddle(list, row);
    const LPARAM at = MAKELPARAM(middle.x, middle.y);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
    if (!twice)
        return;
    // Windows delivers a double click as down, up, double-click, up, so the second press goes out
    // as WM_LBUTTONDBLCLK and not as another button-down.
    PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
}

HWND RemoteControls::ShowPageWith(HWND sheet, int controlId, const char* controlClass)
{
    HWND tabs = PropSheet_GetTabControl(sheet);
    const int pages = static_cast<int>(Ask(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int page = 0; page < pages; ++page)
    {
        // A page's window may not exist until the page is first shown, so each page is turned to
        // before its controls are looked up. The page that matches stays in front; without a match
        // the last one does.
        Ask(sheet, PSM_SETCURSEL, page, 0);
        HWND shown = reinterpret_cast<HWND>(Ask(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        HWND control = shown != nullptr ? GetDlgItem(shown, controlId) : nullptr;
        char name[64] = {};
        if (control != nullptr && (controlClass == nullptr || (GetClassNameA(control, name, sizeof name) > 0 &&
                                                               lstrcmpiA(name, controlClass) == 0)))
            return shown;
    }
    return nullptr;
}

bool RemoteControls::Tick(HWND button, DWORD limitMilliseconds)
{
    if (button == nullptr ||
        !ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(button) && IsWindowEnabled(button); },
                                     limitMilliseconds) ||
        !PostMessageA(button, BM_CLICK, 0, 0))
        return false;
    // A posted click says nothing about its effect, so success is read from the button's own check
    // state.
    return ProgramUnderTest::WaitUntil([&] { return Ask(button, BM_GETCHECK, 0, 0) == BST_CHECKED; },
                                       limitMilliseconds);
}

bool RemoteControls::ClickEnabled(HWND dialog, int buttonId, DWORD limitMilliseconds)
{
    HWND button = GetDlgItem(dialog, buttonId);
    // GetDlgItem sees direct children only; a button on a nested page needs the search through all
    // descendants.
    if (button == nullptr)
        button = FindDescendant(dialog, buttonId);
    if (button == nullptr ||
        !ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(button) && IsWindowEnabled(button); },
                                     limitMilliseconds))
        return false;
    // True means that the click was queued, not that the dialog has acted on it.
    return PostMessageA(button, BM_CLICK, 0, 0) != FALSE;
}

// Gives the data value of the chosen item, or -1 when nothing is chosen or the combo box does not
// answer.
int RemoteControls::ComboData(HWND dialog, int comboId)
{
    HWND combo = GetDlgItem(dialog, comboId);
    const LRESULT item = Ask(combo, CB_GETCURSEL, 0, 0);
    return item == CB_ERR ? -1 : static_cast<int>(Ask(combo, CB_GETITEMDATA, static_cast<WPARAM>(item), 0));
}

bool RemoteControls::ChooseComboData(HWND dialog, int comboId, int value, DWORD limitMilliseconds)
{
    HWND combo = GetDlgItem(dialog, comboId);
    if (combo == nullptr || !IsWindowVisible(combo) || !IsWindowEnabled(combo))
        return false;
    const int count = static_cast<int>(Ask(combo, CB_GETCOUNT, 0, 0));
    for (int item = 0; item < count; ++item)
        if (Ask(combo, CB_GETITEMDATA, static_cast<WPARAM>(item), 0) == value)
        {
            // CB_SETCURSEL sends no CBN_SELCHANGE, so the dialog is notified separately. The first
            // item with the value is taken.
            Ask(combo, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
            Notify(dialog, comboId, CBN_SELCHANGE);
            return ProgramUnderTest::WaitUntil([&] { return ComboData(dialog, comboId) == value; },
                                               limitMilliseconds);
        }
    return false;
}
