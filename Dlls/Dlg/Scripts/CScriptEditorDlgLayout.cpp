// The script editor's function-list panel and the size and panel state it keeps in the settings file.
#include "Scripts/CScriptEditorDlg.h"

#include "CIniFile.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

namespace
{
// Shows and hides the function panel by switching the controls that lie under its frame and
// resizing the window by the panel's share, and keeps the window size and panel state in the
// settings file. RestoreLayout has to run before any toggle and while the window still has its
// template size, because it measures the margins that SetFunctionListVisible adds and subtracts.
// SaveLayout writes the three values RestoreLayout reads.
constexpr char kSection[] = "SCRIPTDATA";
constexpr char kWidthKey[] = "ScriptEditorWidth";
constexpr char kHeightKey[] = "ScriptEditorHeight";
constexpr char kPanelKey[] = "HideShowFunctionList";

RECT WindowRectOf(HWND window)
{
    RECT rect = {0, 0, 0, 0};
    ::GetWindowRect(window, &rect);
    return rect;
}

WINDOWPLACEMENT PlacementOf(HWND window)
{
    WINDOWPLACEMENT placement = {};
    // Windows requires the length to be set before the structure is passed to GetWindowPlacement.
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    return placement;
}
} // namespace

void CScriptEditorDlg::SetResizableBorder(bool on)
{
    LONG style = ::GetWindowLongA(m_hWnd, GWL_STYLE);
    // Only the sizing border bit changes; the other style bits are kept.
    style = on ? (style | WS_THICKFRAME) : (style & ~WS_THICKFRAME);
    ::SetWindowLongA(m_hWnd, GWL_STYLE, style);
}

void CScriptEditorDlg::SetFunctionListVisible(BOOL show)
{
    HWND toggle = ::GetDlgItem(m_hWnd, IDC_SCRED_PANEL_TOGGLE);
    HWND editorFrame = ::GetDlgItem(m_hWnd, IDC_SCRED_EDITOR_FRAME);
    HWND panelFrame = ::GetDlgItem(m_hWnd, IDC_SCRED_PANEL_FRAME);
    // A call for the state the panel already has does nothing, so the margins are not added or
    // subtracted twice.
    if ((show != FALSE) == (m_PanelShown != FALSE) || toggle == nullptr || editorFrame == nullptr)
        return;
    const RECT panel = WindowRectOf(panelFrame);
    // The panel's controls are not listed anywhere: each direct child whose rectangle meets the
    // panel frame belongs to it. A control placed there in the template is therefore hidden and
    // disabled with the rest.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        const int id = ::GetDlgCtrlID(child);
        RECT rect = WindowRectOf(child);
        RECT overlap;
        if (child == panelFrame || child == editorFrame || !::IntersectRect(&overlap, &rect, &panel))
            continue;
        // These buttons stay visible and usable even where they overlap the panel.
        if (id == IDOK || id == IDCANCEL || id == IDC_SCRED_HELP)
        {
            const WINDOWPLACEMENT placement = PlacementOf(child);
            ::SetWindowPlacement(child, &placement);
            continue;
        }
        ::ShowWindow(child, show ? SW_SHOW : SW_HIDE);
        ::EnableWindow(child, show);
    }
    ::ShowWindow(panelFrame, SW_HIDE);
    ::ShowWindow(editorFrame, SW_HIDE);
    UpdateFindReplace();
    HWND caret = ::GetDlgItem(m_hWnd, IDC_SCRED_CARET);
    const RECT window = WindowRectOf(m_hWnd);
    const SIZE current = {window.right - window.left, window.bottom - window.top};
    // Both placements are taken before the window is resized, so they can be put back afterwards.
    const WINDOWPLACEMENT caretPlacement = PlacementOf(caret);
    const WINDOWPLACEMENT textPlacement = PlacementOf(m_Text.GetSafeHwnd());
    if (!show)
    {
        // Hiding takes the margins off the current size and showing adds them to whatever size the
        // window has by then. With margins of 250 and 120, 900 by 600 becomes 650 by 480; if the
        // user then enlarges it to 700 by 500, showing gives 950 by 620.
        m_SavedSize = current;
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, current.cx - m_RightMargin, current.cy - m_BottomMargin,
                       SWP_NOMOVE | SWP_NOZORDER);
        if (m_FirstToggle)
            m_FirstToggle = FALSE;
        else
            ::SetWindowPlacement(m_Text.GetSafeHwnd(), &textPlacement);
        ::SetWindowPlacement(caret, &caretPlacement);
        ::SetWindowTextA(toggle, UiText(TXT_UI_SCRIPT_SHOW_FUNCTIONS));
        // The window may now be smaller than its initial size, so that size cannot be the minimum
        // until the panel is shown again.
        UseInitialSizeAsMinimum(FALSE);
        m_PanelShown = FALSE;
        return;
    }
    if (m_FirstToggle)
    {
        m_SavedSize = current;
        m_FirstToggle = FALSE;
    }
    else
        m_SavedSize = {current.cx + m_RightMargin, current.cy + m_BottomMargin};
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_SavedSize.cx, m_SavedSize.cy, SWP_NOMOVE | SWP_NOZORDER);
    ::SetWindowPlacement(m_Text.GetSafeHwnd(), &textPlacement);
    ::SetWindowPlacement(caret, &caretPlacement);
    ::SendMessageA(m_hWnd, DM_REPOSITION, 0, 0);
    ::SetWindowTextA(toggle, UiText(TXT_UI_SCRIPT_HIDE_FUNCTIONS));
    UseInitialSizeAsMinimum(TRUE);
    m_PanelShown = TRUE;
}

void CScriptEditorDlg::TogglePanel()
{
    SetResizableBorder(false);
    SetFunctionListVisible(m_PanelShown ? FALSE : TRUE);
    SetResizableBorder(true);
}

void CScriptEditorDlg::RestoreLayout()
{
    const RECT window = WindowRectOf(m_hWnd);
    const RECT frame = WindowRectOf(::GetDlgItem(m_hWnd, IDC_SCRED_EDITOR_FRAME));
    // The smallest size reaches from the window's top left corner to the editor frame's lower
    // right corner, which leaves out the panel.
    SetMinimumSize(frame.right - window.left, frame.bottom - window.top);
    m_RightMargin = window.right - frame.right;
    m_BottomMargin = window.bottom - frame.bottom;
    // The margins are measured before this return, because toggling needs them even when no size
    // is kept.
    if (m_SaveSize == 0)
        return;
    // Only a size stored before is restored: a first opening keeps the template's size rather than
    // shrinking the editor to a default of 100 by 100 pixels. A size that is no number, or none a
    // window can have, leaves the template's size too.
    CIniFile settings(SettingsFilePath(), 0);
    const int width = settings.GetInt(kWidthKey, 0, kSection);
    const int height = settings.GetInt(kHeightKey, 0, kSection);
    // A missing entry counts as a shown panel.
    const int shown = settings.GetInt(kPanelKey, 1, kSection);
    if (width <= 0 || height <= 0)
        return;
    // The panel is hidden before the stored size is applied, because that size was saved without
    // the panel. In the other order a stored width of 650 with a margin of 250 would shrink to
    // 400.
    if (shown == 0)
    {
        SetResizableBorder(false);
        SetFunctionListVisible(TRUE);
        SetFunctionListVisible(FALSE);
        SetResizableBorder(true);
    }
    else
        ::SetDlgItemTextA(m_hWnd, IDC_SCRED_PANEL_TOGGLE, UiText(TXT_UI_SCRIPT_HIDE_FUNCTIONS));
    m_FirstToggle = FALSE;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

void CScriptEditorDlg::SaveLayout()
{
    // Without a resize, or with an empty last client size, the stored values stay as they are.
    if (m_SaveSize == 0 || m_Resized == 0 || m_LastClientSize.cx == 0 || m_LastClientSize.cy == 0)
        return;
    // The outer window size is stored, which is what SetWindowPos expects when it is restored.
    const RECT window = WindowRectOf(m_hWnd);
    CIniFile settings(SettingsFilePath(), 0);
    settings.WriteInt(kWidthKey, static_cast<int>(window.right - window.left), kSection);
    settings.WriteInt(kHeightKey, static_cast<int>(window.bottom - window.top), kSection);
    settings.WriteInt(kPanelKey, m_PanelShown ? 1 : 0, kSection);
}
