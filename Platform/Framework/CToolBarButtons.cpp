// The tool bar's buttons: loaded from a tool bar resource, looked up, turned into gaps, and asked for
// their state at idle.
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "CToolBar.h"
#include "CWinThread.h"
#include "Module.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr WORD kToolBarVersion = 1;
constexpr WORD kToolBarType = 241;
// The window bits CreateEx keeps; the rest of dwStyle are the bar's own CBRS_ bits.
constexpr DWORD kWindowBits = 0xFFFF0000 & ~CBRS_GRIPPER;

#pragma pack(push, 1)
struct ToolBarResource
{
    WORD version;
    WORD width;
    WORD height;
    WORD count;
    // followed by count command ids
};
#pragma pack(pop)

// The state of one button of the bar, kept with the bar's own messages.
class CToolButtonCmdUI : public CCmdUI
{
public:
    explicit CToolButtonCmdUI(HWND bar) : m_bar(bar) {}

    void Enable(BOOL bOn) override
    {
        ::SendMessageA(m_bar, TB_ENABLEBUTTON, m_nID, MAKELONG(bOn ? TRUE : FALSE, 0));
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override
    {
        ::SendMessageA(m_bar, TB_CHECKBUTTON, m_nID, MAKELONG(nCheck != 0 ? TRUE : FALSE, 0));
    }

private:
    HWND m_bar;
};

BOOL CALLBACK CollectToolBar(HWND child, LPARAM found)
{
    if (dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(child)) != nullptr)
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
    return TRUE;
}

TBBUTTON ButtonAt(HWND bar, int index)
{
    TBBUTTON button = {};
    ::SendMessageA(bar, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
    return button;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CToolBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()
// clang-format on

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID)
{
    m_dwBarStyle = dwStyle & ~kWindowBits;
    DWORD style = (dwStyle & kWindowBits) | dwCtrlStyle | CCS_TOP | CCS_NODIVIDER | CCS_NORESIZE;
    if (dwStyle & CBRS_TOOLTIPS)
        style |= TBSTYLE_TOOLTIPS;
    RECT none = {0, 0, 0, 0};
    if (!CWnd::Create(TOOLBARCLASSNAMEA, "", style, none, pParentWnd, nID))
        return FALSE;
    ::SendMessageA(m_hWnd, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    if (m_hWnd == nullptr)
        return FALSE;
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(nIDResource), MAKEINTRESOURCEA(kToolBarType));
    HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    const auto* resource = loaded != nullptr ? static_cast<const ToolBarResource*>(::LockResource(loaded)) : nullptr;
    if (resource == nullptr || resource->version != kToolBarVersion ||
        ::SizeofResource(module, found) < sizeof(ToolBarResource) + resource->count * sizeof(WORD))
        return FALSE;
    const auto* ids = reinterpret_cast<const WORD*>(resource + 1);
    ::SendMessageA(m_hWnd, TB_SETBITMAPSIZE, 0, MAKELONG(resource->width, resource->height));
    int images = 0;
    std::vector<TBBUTTON> buttons(resource->count);
    for (WORD index = 0; index < resource->count; ++index)
    {
        TBBUTTON& button = buttons[index];
        button.idCommand = ids[index];
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = ids[index] == 0 ? TBSTYLE_SEP : TBSTYLE_BUTTON;
        button.iBitmap = ids[index] == 0 ? 0 : images++;
    }
    if (images > 0)
    {
        TBADDBITMAP bitmap = {module, nIDResource};
        ::SendMessageA(m_hWnd, TB_ADDBITMAP, static_cast<WPARAM>(images), reinterpret_cast<LPARAM>(&bitmap));
    }
    ::SendMessageA(m_hWnd, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    ::SendMessageA(m_hWnd, TB_AUTOSIZE, 0, 0);
    return TRUE;
}

int CToolBar::GetCount() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, TB_BUTTONCOUNT, 0, 0));
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    return static_cast<int>(::SendMessageA(m_hWnd, TB_COMMANDTOINDEX, nIDFind, 0));
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return static_cast<UINT>(ButtonAt(m_hWnd, nIndex).idCommand);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    return ButtonAt(m_hWnd, nIndex).fsStyle;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    ::SetRectEmpty(lpRect);
    ::SendMessageA(m_hWnd, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}

// The platform control knows no command of a button but by its id, so the button is replaced.
void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    TBBUTTON button = ButtonAt(m_hWnd, nIndex);
    button.idCommand = static_cast<int>(nID);
    button.fsStyle = static_cast<BYTE>(nStyle);
    button.iBitmap = iImage;
    ::SendMessageA(m_hWnd, TB_DELETEBUTTON, static_cast<WPARAM>(nIndex), 0);
    ::SendMessageA(m_hWnd, TB_INSERTBUTTONA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&button));
    if (nStyle & TBSTYLE_SEP)
    {
        TBBUTTONINFOA info = {};
        info.cbSize = sizeof info;
        info.dwMask = TBIF_SIZE | TBIF_BYINDEX;
        info.cx = static_cast<WORD>(iImage);
        ::SendMessageA(m_hWnd, TB_SETBUTTONINFOA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
    }
    ::SendMessageA(m_hWnd, TB_AUTOSIZE, 0, 0);
}

int CToolBar::CalcHeight() const
{
    if (m_hWnd == nullptr || (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE) == 0)
        return 0;
    RECT last = {};
    int count = GetCount();
    int height = static_cast<int>(HIWORD(::SendMessageA(m_hWnd, TB_GETBUTTONSIZE, 0, 0)));
    for (int index = 0; index < count; ++index)
    {
        GetItemRect(index, &last);
        height = std::max<int>(height, last.bottom);
    }
    return height + 2;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return;
    const int count = GetCount();
    for (int index = 0; index < count; ++index)
    {
        TBBUTTON button = ButtonAt(m_hWnd, index);
        if (button.fsStyle & TBSTYLE_SEP)
            continue;
        CToolButtonCmdUI state(m_hWnd);
        state.m_nID = static_cast<UINT>(button.idCommand);
        state.m_nIndex = static_cast<UINT>(index);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // The controls a frame placed over the bar's gaps.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        CWnd* control = CWnd::FromHandlePermanent(child);
        const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        if (control == nullptr || id == 0)
            continue;
        CCmdUI state;
        state.m_nID = id;
        state.m_pOther = control;
        state.DoUpdate(pTarget, FALSE);
    }
}

LRESULT CToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    OnUpdateCmdUI(frame, static_cast<BOOL>(wParam));
    return 0;
}

BOOL CToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND owner = ::GetParent(m_hWnd);
    if (owner == nullptr)
        return FALSE;
    ::SendMessageA(owner, WM_COMMAND, wParam, lParam);
    return TRUE;
}

void CToolBar::UpdateBarsOf(HWND hWndTop, BOOL bDisableIfNoHndler)
{
    std::vector<HWND> bars;
    ::EnumChildWindows(hWndTop, CollectToolBar, reinterpret_cast<LPARAM>(&bars));
    for (HWND bar : bars)
        ::SendMessageA(bar, WM_IDLEUPDATECMDUI, static_cast<WPARAM>(bDisableIfNoHndler), 0);
}
