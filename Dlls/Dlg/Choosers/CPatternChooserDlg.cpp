/*
 * Shows the rows of the pattern table as icon buttons and writes the clicked row into the caller's
 * choice. Data exchange attaches the button objects, which must happen before initialisation sends
 * them icons and tooltips. The id of the marked button links two halves: MarkSelected turns that
 * button owner-drawn, and OnDrawItem paints that id alone. Showing the window marks the pattern
 * again and may rearrange the buttons into the compact row.
 */
#include "Choosers/CPatternChooserDlg.h"

#include "CRect.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Module.h"
#include "Choosers/PatternTable.h"
#include "UiText.h"

namespace
{
// The buttons of the compact row, left to right.
constexpr int kCompactOrder[] = {IDC_PATTERN_HORIZONTAL, IDC_PATTERN_VERTICAL,       IDC_PATTERN_GRID,
                                 IDC_PATTERN_SOLID,      IDC_PATTERN_RISING,         IDC_PATTERN_FALLING,
                                 IDC_PATTERN_DIAGONAL_CROSS, IDC_PATTERN_SPARSE,     IDC_PATTERN_HALF_TONE,
                                 IDC_PATTERN_DENSE};

void SetButtonType(HWND button, UINT type)
{
    ::SendMessageA(button, BM_SETSTYLE, type, TRUE);
    ::InvalidateRect(button, nullptr, TRUE);
}
} // namespace

BEGIN_MESSAGE_MAP(CPatternChooserDlg, CBaseDlg)
    ON_COMMAND_RANGE(IDC_PATTERN_NONE, IDC_PATTERN_SOLID, OnPattern)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CPatternChooserDlg::CPatternChooserDlg(PatternChoice* choice, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_PATTERN_CHOOSER, pParentWnd), m_choice(choice)
{
}

void CPatternChooserDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    // Data exchange can run more than once; the handle test keeps a button from being subclassed a
    // second time. A control absent from the template is passed over.
    for (int i = 0; i < 11; ++i)
        if (m_buttons[i].GetSafeHwnd() == nullptr)
            if (HWND button = ::GetDlgItem(m_hWnd, kPatternRows[i].control))
                m_buttons[i].SubclassWindow(button);
}

HICON CPatternChooserDlg::IconOf(int iconId) const
{
    // The icon is looked up in the module that holds it, and a missing one gives null. LoadIcon
    // returns a shared icon, so nobody has to destroy it.
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(iconId), RT_GROUP_ICON);
    return module != nullptr ? ::LoadIconA(module, MAKEINTRESOURCEA(iconId)) : nullptr;
}

BOOL CPatternChooserDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    for (int i = 0; i < 11; ++i)
        m_buttons[i].SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(IconOf(kPatternRows[i].icon)));
    MarkSelected();
    for (int i = 0; i < 11; ++i)
    {
        CString tip;
        FetchUiText(kPatternRows[i].tooltip, tip);
        m_buttons[i].SetToolTipText(static_cast<LPCSTR>(tip), TRUE);
    }
    return TRUE;
}

BOOL CPatternChooserDlg::PreTranslateMessage(MSG* pMsg)
{
    for (CToolTipButton& button : m_buttons)
        if (pMsg->hwnd == button.GetSafeHwnd() && button.PreTranslateMessage(pMsg))
            return TRUE;
    return CBaseDlg::PreTranslateMessage(pMsg);
}

void CPatternChooserDlg::MarkSelected()
{
    // Without a choice, or with a number that has no row, the earlier mark stays as it is.
    const PatternRow* row = m_choice != nullptr ? PatternRowOfNumber(m_choice->m_PatternNumber) : nullptr;
    HWND marked = row != nullptr ? ::GetDlgItem(m_hWnd, row->control) : nullptr;
    if (marked == nullptr)
        return;
    // The old button becomes a normal push button again. 0 means nothing is marked yet, and an
    // unchanged id needs no reset when OnShowWindow marks the same pattern again.
    if (m_selectedId != 0 && m_selectedId != row->control)
        SetButtonType(::GetDlgItem(m_hWnd, m_selectedId), BS_PUSHBUTTON);
    // Set before the style changes, because the redraw that follows is painted only for this id.
    m_selectedId = row->control;
    SetButtonType(marked, BS_OWNERDRAW);
}

void CPatternChooserDlg::OnPattern(UINT control)
{
    // A control without a row, or a missing choice, leaves the dialog open and changes nothing.
    const PatternRow* row = PatternRowOfControl(static_cast<int>(control));
    if (row == nullptr || m_choice == nullptr)
        return;
    m_choice->m_PatternNumber = row->number;
    m_choice->m_PatternCode = row->code;
    m_choice->m_Icon = IconOf(row->icon);
    // The message is only queued, so the flag set below is in place before the close is handled.
    PostMessage(WM_CLOSE);
    m_choice->m_ChosenFlag = 1;
}

void CPatternChooserDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CBaseDlg::OnShowWindow(bShow, nStatus);
    MarkSelected();
    // ShowCompact disables this button, so the enabled test lets the rearrangement run once. A
    // further WM_SHOWWINDOW would otherwise narrow the window again.
    HWND first = ::GetDlgItem(m_hWnd, IDC_PATTERN_NONE);
    if (first != nullptr && ::IsWindowEnabled(first) && m_choice != nullptr && m_choice->m_ShowFlag == 1)
        ShowCompact();
}

void CPatternChooserDlg::ShowCompact()
{
    // Written when the row appears, not on a click: a click replaces it with the row's code, and
    // closing without one leaves it in the choice.
    m_choice->m_PatternCode = kCompactCode;
    HWND first = ::GetDlgItem(m_hWnd, IDC_PATTERN_NONE);
    ::EnableWindow(first, FALSE);
    CRect button;
    ::GetWindowRect(first, &button);
    CRect window;
    GetWindowRect(&window);
    // The right edge stays, so the window loses one button's width. With buttons 24 wide, a left
    // edge at 100 moves to 124.
    window.left += button.Width();
    MoveWindow(&window);
    // The positions are client coordinates: with a width of 24 the buttons start at 0, 24, 48 and
    // so on, the tenth at 216.
    int left = 0;
    for (int control : kCompactOrder)
    {
        ::MoveWindow(::GetDlgItem(m_hWnd, control), left, 0, button.Width(), button.Height(), TRUE);
        left += button.Width();
    }
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_PATTERN_HORIZONTAL));
}

BOOL CPatternChooserDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The marked button's drawing is the dialog's own, before the button would see it reflected.
    if (message == WM_DRAWITEM)
    {
        // The message ends here for all controls, including those OnDrawItem does not paint.
        OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult != nullptr)
            *pResult = TRUE;
        return TRUE;
    }
    return CBaseDlg::OnWndMsg(message, wParam, lParam, pResult);
}

void CPatternChooserDlg::OnDrawItem(int control, LPDRAWITEMSTRUCT item)
{
    if (item == nullptr || control != m_selectedId)
        return;
    HDC dc = item->hDC;
    RECT frame = item->rcItem;
    ::DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    CRect area;
    ::GetClientRect(item->hwndItem, &area);
    // The inset leaves the pushed border visible: a button of 24 by 24 keeps an area of 19 by 19
    // that starts at 3, 3.
    area.left += 3;
    area.top += 3;
    area.right -= 2;
    area.bottom -= 2;
    // The solid pattern is drawn as a plain white rectangle, without its icon. The former pen and
    // brush go back because the device context is not the dialog's own.
    if (control == IDC_PATTERN_SOLID)
    {
        HGDIOBJ pen = ::SelectObject(dc, ::GetStockObject(WHITE_PEN));
        HGDIOBJ brush = ::SelectObject(dc, ::GetStockObject(WHITE_BRUSH));
        ::Rectangle(dc, area.left, area.top, area.right - 2, area.bottom - 2);
        ::SelectObject(dc, brush);
        ::SelectObject(dc, pen);
    }
    else
    {
        ::FillRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        const PatternRow* row = PatternRowOfControl(control);
        HICON icon = row != nullptr ? IconOf(row->icon) : nullptr;
        // The icon is stretched onto a white bitmap and then combined with AND. White leaves the
        // other side unchanged, so the icon's colours arrive as drawn on the white area.
        HDC memory = ::CreateCompatibleDC(dc);
        HBITMAP bitmap = ::CreateCompatibleBitmap(dc, area.Width(), area.Height());
        // The former bitmap has to be selected again before the deletion, since GDI does not
        // delete a bitmap that is still selected.
        HGDIOBJ previous = ::SelectObject(memory, bitmap);
        RECT whole = {0, 0, area.Width(), area.Height()};
        ::FillRect(memory, &whole, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        if (icon != nullptr)
            ::DrawIconEx(memory, 0, 0, icon, area.Width(), area.Height(), 0, nullptr, DI_NORMAL);
        ::BitBlt(dc, area.left, area.top, area.Width(), area.Height(), memory, 0, 0, SRCAND);
        ::SelectObject(memory, previous);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
    }
    if ((item->itemAction & ODA_FOCUS) != 0)
        ::DrawFocusRect(dc, &item->rcItem);
}
