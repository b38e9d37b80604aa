/*
 * Builds the online bar and keeps the screen-number box lying exactly over the bar's sixth place.
 * CreateBar makes the window, loads the images, adds the buttons from one command table and then
 * creates the box; it has to succeed before the bar is of use. Each change of layout goes through
 * SetVerticalLayout, which swaps the sixth place and lets PlaceScreenBox move or hide the box to
 * match. The box's number is written and read as plain text, and tool tip requests are passed to
 * the frame.
 */
#include "COnlineToolBar.h"

#include <commctrl.h>

#include "CBCGPMDIFrameWnd.h"
#include "CFrameWnd.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Module.h"
#include "UiText.h"

namespace
{
// Doubles as the command number of a separator, so no real command in the table may be 0.
constexpr UINT kSeparator = 0;
// The bar's entries in order; 0 is a separator. Each button's image is its place among the buttons.
constexpr UINT kOnlineBarCommands[COnlineToolBar::kButtonCount] = {
    32929, 32930, kSeparator, 32931, 32932, 32933, 32934, 32935, kSeparator,
    32936, 32937, kSeparator, 32943, 32938, 32939, 32940, 32942, 32960};
// Equals the 18 entries less the 3 separators. A command added to the table needs this count,
// kButtonCount and the image strip changed with it.
constexpr int kImageCount = 15;
// The image 32933 has in the table: it is the fifth real button, so counting from 0 gives 4. The
// button for the vertical layout keeps that picture.
constexpr int kVerticalButtonImage = 4;
constexpr COLORREF kImageMask = RGB(192, 192, 192);

TBBUTTON ButtonAt(int index, int image)
{
    TBBUTTON button = {};
    button.idCommand = static_cast<int>(kOnlineBarCommands[index]);
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = button.idCommand == kSeparator ? BTNS_SEP : BTNS_BUTTON;
    button.iBitmap = button.idCommand == kSeparator ? 0 : image;
    return button;
}
} // namespace

BOOL COnlineToolBar::CreateBar(CFrameWnd* frame)
{
    m_frame = frame;
    // Hidden until the online mode runs.
    const DWORD style = WS_CHILD | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS;
    if (frame == nullptr || !Create(frame, style, kBarId))
        return FALSE;
    // The control needs the structure's size before any button is added, and the bitmap size has
    // to be set before then too.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 16));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(23, 23));
    LoadImages();
    AddButtons();
    CString title;
    FetchMessageText(TXT_MSG_ONLINE_BAR_TITLE, title);
    SetWindowText(title);
    const RECT none = {0, 0, 0, 0};
    // Created with an empty rectangle, because its real place is known only after the sixth entry
    // has been laid out.
    if (!m_screenBox.Create(WS_CHILD | WS_BORDER | ES_NUMBER | ES_CENTER, none, this, kScreenBoxId))
        return FALSE;
    // Typing stops at four digits, so 9999 is the highest number a user can enter.
    m_screenBox.SetLimitText(4);
    HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT);
    if (font == nullptr)
        font = ::GetStockObject(ANSI_VAR_FONT);
    m_screenBox.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Replaces the table's sixth entry, just added by AddButtons, with the gap for the box. It has
    // to follow the creation of the box, or PlaceScreenBox would find no window to place.
    SetVerticalLayout(FALSE);
    if (auto* docking = dynamic_cast<CBCGPMDIFrameWnd*>(frame))
        docking->AddTopBar(this);
    return TRUE;
}

BOOL COnlineToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Both the ANSI and the Unicode request are caught, since either may arrive whatever the
    // build. Without a frame they go to the base class.
    if (header != nullptr && (header->code == TTN_NEEDTEXTA || header->code == TTN_NEEDTEXTW) && m_frame != nullptr)
        return m_frame->OnToolTipText(0, header, pResult);
    return CToolBar::OnNotify(wParam, lParam, pResult);
}

void COnlineToolBar::LoadImages()
{
    if (!m_images.Create(16, 16, ILC_COLORDDB | ILC_MASK, kImageCount, 1))
        return;
    LPCSTR name = MAKEINTRESOURCEA(IDB_SEVA_ONLINE_TOOLBAR);
    HINSTANCE module = AfxFindResourceHandle(name, MAKEINTRESOURCEA(2)); // RT_BITMAP
    if (HBITMAP strip = ::LoadBitmapA(module, name))
    {
        // The list copies the picture, turning pixels of the mask colour transparent, so the strip
        // can be deleted right after.
        m_images.Add(strip, kImageMask);
        ::DeleteObject(strip);
    }
    // The tool bar does not own the list it is given, so m_images is a member and lives as long as
    // the bar.
    SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_images.GetSafeHandle()));
}

void COnlineToolBar::AddButtons()
{
    TBBUTTON buttons[kButtonCount] = {};
    int image = 0;
    for (int index = 0; index < kButtonCount; ++index)
    {
        buttons[index] = ButtonAt(index, image);
        // Separators use up no image: 32931 stands at index 3 but shows image 2.
        if (kOnlineBarCommands[index] != kSeparator)
            ++image;
    }
    SendMessage(TB_ADDBUTTONSA, kButtonCount, reinterpret_cast<LPARAM>(buttons));
}

// The sixth place: a separator as wide as the box under it across the frame, a button down a side.
void COnlineToolBar::SetVerticalLayout(BOOL vertical)
{
    m_vertical = vertical;
    if (GetSafeHwnd() == nullptr)
        return;
    // One entry goes out and one comes in at the same index, so the bar keeps its 18 places and
    // the later buttons keep their indexes.
    SendMessage(TB_DELETEBUTTON, kScreenBoxIndex, 0);
    TBBUTTON place = {};
    place.fsState = TBSTATE_ENABLED;
    if (vertical)
    {
        place.idCommand = static_cast<int>(kVerticalButtonId);
        place.fsStyle = BTNS_BUTTON;
        place.iBitmap = kVerticalButtonImage;
    }
    else
    {
        place.idCommand = static_cast<int>(kScreenBoxId);
        place.fsStyle = BTNS_SEP;
        // For a separator this field is its width in pixels and not an image number.
        place.iBitmap = kScreenBoxWidth;
    }
    SendMessage(TB_INSERTBUTTONA, kScreenBoxIndex, reinterpret_cast<LPARAM>(&place));
    PlaceScreenBox();
}

void COnlineToolBar::PlaceScreenBox()
{
    if (m_screenBox.GetSafeHwnd() == nullptr)
        return;
    if (m_vertical)
    {
        m_screenBox.ShowWindow(SW_HIDE);
        return;
    }
    // Read from the control each time, because the sixth place moves when the bar is laid out
    // again or a button before it is hidden.
    RECT item = {};
    SendMessage(TB_GETITEMRECT, kScreenBoxIndex, reinterpret_cast<LPARAM>(&item));
    m_screenBox.SetWindowPos(nullptr, item.left, item.top, item.right - item.left, item.bottom - item.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
    m_screenBox.ShowWindow(SW_SHOW);
}

BOOL COnlineToolBar::ApplyLayoutRequest(DWORD mode)
{
    // A mode of 0x28 commits the vertical layout, and 0x24 commits the horizontal one because the
    // vertical bit is missing.
    if ((mode & kLayoutCommit) != 0)
    {
        SetVerticalLayout((mode & kLayoutVerticalDock) != 0);
        return m_vertical;
    }
    // Only measured: the asked layout for the measurement, then the one in use again.
    const BOOL previous = m_vertical;
    SetVerticalLayout((mode & kLayoutHorizontal) == 0);
    SetVerticalLayout(previous);
    return m_vertical;
}

// Index 5 gives 32941 across the frame and 57636 down a side. 0 stands for a separator as well as
// for a missing window or a wrong index.
UINT COnlineToolBar::CommandAt(int index) const
{
    TBBUTTON button = {};
    if (GetSafeHwnd() == nullptr ||
        ::SendMessageA(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)) == 0)
        return 0;
    return static_cast<UINT>(button.idCommand);
}

void COnlineToolBar::HideButton(UINT commandId)
{
    // The button is hidden, not deleted, so kScreenBoxIndex and the other places stay right.
    SendMessage(TB_HIDEBUTTON, commandId, MAKELPARAM(TRUE, 0));
}

BOOL COnlineToolBar::IsButtonHidden(UINT commandId) const
{
    return ::SendMessageA(m_hWnd, TB_ISBUTTONHIDDEN, commandId, 0) != 0;
}

void COnlineToolBar::ShowInFrame(BOOL show)
{
    if (GetSafeHwnd() == nullptr)
        return;
    ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (auto* docking = dynamic_cast<CBCGPMDIFrameWnd*>(m_frame))
        docking->RecalcLayout();
    // Comes after the frame's new layout, so the box is put where the sixth place has ended up.
    if (show)
        PlaceScreenBox();
}

void COnlineToolBar::EnableScreenBox(BOOL enable)
{
    if (m_screenBox.GetSafeHwnd() != nullptr)
        m_screenBox.EnableWindow(enable);
}

void COnlineToolBar::ShowScreenNumber(int number)
{
    if (m_screenBox.GetSafeHwnd() == nullptr)
        return;
    CString text;
    text.Format("%d", number);
    m_screenBox.SetWindowText(text);
}

BOOL COnlineToolBar::ReadScreenNumber(int& number) const
{
    if (m_screenBox.GetSafeHwnd() == nullptr)
        return FALSE;
    char text[16] = {};
    ::GetWindowTextA(m_screenBox.GetSafeHwnd(), text, sizeof text);
    if (text[0] == '\0')
        return FALSE;
    // Any character but a digit is refused and number stays unchanged. A box showing "-1"
    // therefore gives FALSE, and ScreenBoxNumber turns to the frame's number.
    for (const char* c = text; *c != '\0'; ++c)
        if (*c < '0' || *c > '9')
            return FALSE;
    number = atoi(text);
    return TRUE;
}

void COnlineToolBar::FocusScreenBox()
{
    if (m_screenBox.GetSafeHwnd() == nullptr)
        return;
    m_screenBox.SetFocus();
    // Selects the whole text, so the next number typed replaces the old one.
    m_screenBox.SetSel(0, -1);
}
