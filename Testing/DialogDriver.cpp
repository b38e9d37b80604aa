#include "DialogDriver.h"

#include <string>

#include <windows.h>
#include <commctrl.h>

#include "CRuntimeClass.h"

#include "CDialog.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"

namespace
{
// Long enough for the posted press to be handled, short enough to keep tests quick.
constexpr UINT kStillOpenMs = 200;
DialogDriver* s_driver = nullptr; // the timer procedure has no context of its own
} // namespace

DialogDriver::DialogDriver()
{
    m_pfnPrevious = AfxSetDialogObserver(Observe, this, &m_pPreviousContext);
    m_pfnPreviousSheet = AfxSetSheetObserver(ObserveSheet, this, &m_pPreviousSheetContext);
    m_pPreviousDriver = s_driver;
    s_driver = this;
}

DialogDriver::~DialogDriver()
{
    AfxSetDialogObserver(m_pfnPrevious, m_pPreviousContext);
    AfxSetSheetObserver(m_pfnPreviousSheet, m_pPreviousSheetContext);
    s_driver = m_pPreviousDriver;
}

void DialogDriver::Queue(Action action)
{
    m_actions.push_back(std::move(action));
}

DialogDriver::Action DialogDriver::FillAndPress(std::vector<std::pair<int, std::string>> texts, int button)
{
    return [texts, button](CDialog& dialog)
    {
        for (const auto& text : texts)
            dialog.SetDlgItemText(text.first, text.second.c_str());
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    };
}

std::string DialogDriver::TextOf(CDialog& dialog, int controlId)
{
    CString text;
    dialog.GetDlgItemText(controlId, text);
    return std::string(text);
}

namespace
{
// Messages to another process's thread, which may be busy for a moment: never wait for ever.
constexpr UINT kAnswerLimitMs = 5000;

bool SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kAnswerLimitMs, &result))
        return false;
    answer = static_cast<LRESULT>(result);
    return true;
}
} // namespace

bool DialogDriver::SetControlText(HWND dialog, int controlId, const std::string& text)
{
    HWND control = ::GetDlgItem(dialog, controlId);
    LRESULT answer = 0;
    return control != nullptr &&
           SendWithin(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), answer) && answer != 0;
}

bool DialogDriver::ChooseListItem(HWND dialog, int comboId, const std::string& text)
{
    HWND combo = ::GetDlgItem(dialog, comboId);
    LRESULT index = CB_ERR;
    if (combo == nullptr ||
        !SendWithin(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()), index) ||
        index == CB_ERR)
        return false;
    LRESULT unused = 0;
    return SendWithin(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo),
                      unused);
}

int DialogDriver::RowHeightOf(HWND list)
{
    RECT rows[2] = {};
    const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count && row < 2; ++row)
    {
        rows[row].left = LVIR_BOUNDS;
        ::SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rows[row]));
    }
    if (count == 0)
        return 0;
    return count > 1 ? rows[1].top - rows[0].top : rows[0].bottom - rows[0].top;
}

std::vector<std::string> DialogDriver::ColumnHeadings(HWND listView)
{
    std::vector<std::string> headings;
    for (int column = 0;; ++column)
    {
        char text[256] = {};
        LVCOLUMNA request = {};
        request.mask = LVCF_TEXT;
        request.pszText = text;
        request.cchTextMax = sizeof text;
        if (::SendMessageA(listView, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&request)) == FALSE)
            return headings;
        headings.push_back(text);
    }
}

// Not SMTO_ABORTIFHUNG: a program just out of a long wait (a start-up wait) still counts as hung for a
// moment, though it answers at once.
std::string DialogDriver::WindowText(HWND window)
{
    char text[1024] = {};
    LRESULT copied = 0;
    if (!SendWithin(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), copied))
        return std::string();
    return text;
}

int DialogDriver::ShownChoiceBoxes(HWND dialog)
{
    int shown = 0;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
    {
        const LONG style = ::GetWindowLongA(child, GWL_STYLE);
        const LONG kind = style & BS_TYPEMASK;
        const bool choice = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
                            kind == BS_AUTORADIOBUTTON || kind == BS_3STATE || kind == BS_AUTO3STATE;
        char name[16] = {};
        ::GetClassNameA(child, name, sizeof name);
        // the control's own visibility: the dialog itself may not be shown yet
        if (choice && (style & WS_VISIBLE) != 0 && lstrcmpiA(name, "Button") == 0)
            ++shown;
    }
    return shown;
}

bool DialogDriver::PressButton(HWND dialog, int buttonId)
{
    HWND button = ::GetDlgItem(dialog, buttonId);
    return button != nullptr && ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                                               reinterpret_cast<LPARAM>(button)) != FALSE;
}

void DialogDriver::Observe(CDialog* pDialog, void* pContext)
{
    DialogDriver* driver = static_cast<DialogDriver*>(pContext);
    // A child dialog is a page of the dialog that holds it: that dialog is the one driven.
    if ((::GetWindowLongA(pDialog->GetSafeHwnd(), GWL_STYLE) & WS_CHILD) != 0)
        return;
    driver->m_opened.push_back(pDialog->GetTemplateID());
    Action action;
    if (!driver->m_actions.empty())
    {
        action = std::move(driver->m_actions.front());
        driver->m_actions.pop_front();
    }
    if (action)
        action(*pDialog);
    else if (pDialog->IsModal())
        pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    if (pDialog->IsModal())
        ::SetTimer(pDialog->GetSafeHwnd(), 1, kStillOpenMs, CancelStillOpen);
}

void CALLBACK DialogDriver::CancelStillOpen(HWND hWnd, UINT, UINT_PTR timerId, DWORD)
{
    ::KillTimer(hWnd, timerId);
    if (s_driver != nullptr)
        ++s_driver->m_refused;
    ::EndDialog(hWnd, IDCANCEL);
}

void DialogDriver::QueueSheet(SheetAction action)
{
    m_sheetActions.push_back(std::move(action));
}

bool DialogDriver::ShowPage(CPropertySheet& sheet, int index)
{
    return sheet.SetActivePage(index) != FALSE;
}

bool DialogDriver::ShowPageWith(CPropertySheet& sheet, int controlId)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (ShowPage(sheet, i) && ::GetDlgItem(sheet.GetActivePage()->GetSafeHwnd(), controlId) != nullptr)
            return true;
    return false;
}

bool DialogDriver::ShowPageOfClass(CPropertySheet& sheet, const char* className)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (std::string(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName) == className)
            return ShowPage(sheet, i);
    return false;
}

void DialogDriver::FillActivePage(CPropertySheet& sheet, int controlId, const std::string& text)
{
    CPropertyPage* page = sheet.GetActivePage();
    if (page != nullptr)
        page->SetDlgItemText(controlId, text.c_str());
}

void DialogDriver::PressSheetButton(CPropertySheet& sheet, int buttonId)
{
    ::PostMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), buttonId)));
}

DialogDriver::SheetAction DialogDriver::PressSheet(int buttonId)
{
    return [buttonId](CPropertySheet& sheet) { PressSheetButton(sheet, buttonId); };
}

void DialogDriver::ObserveSheet(CPropertySheet* pSheet, void* pContext)
{
    DialogDriver* driver = static_cast<DialogDriver*>(pContext);
    ++driver->m_sheetsOpened;
    SheetAction action;
    if (!driver->m_sheetActions.empty())
    {
        action = std::move(driver->m_sheetActions.front());
        driver->m_sheetActions.pop_front();
    }
    // The sheet's loop starts after its initialisation: the action runs from there.
    if (action)
        action(*pSheet);
    else if (pSheet->IsModal())
        PressSheetButton(*pSheet, IDCANCEL);
    if (pSheet->IsModal())
        ::SetTimer(pSheet->GetSafeHwnd(), 1, kStillOpenMs, CancelSheetStillOpen);
}

void CALLBACK DialogDriver::CancelSheetStillOpen(HWND hWnd, UINT, UINT_PTR timerId, DWORD)
{
    ::KillTimer(hWnd, timerId);
    if (s_driver != nullptr)
        ++s_driver->m_refused;
    CWnd* window = CWnd::FromHandlePermanent(hWnd);
    if (window != nullptr && window->IsKindOf(RUNTIME_CLASS(CPropertySheet)))
        static_cast<CPropertySheet*>(window)->EndDialog(IDCANCEL);
}
