/*
 * Puts six check boxes over separators of a tool bar and keeps them in step with the diagram
 * options. OnCreate fetches the options first, then builds the bar and the boxes and ticks them. A
 * click toggles its box and sends the new value to the view, while m_options keeps the old values
 * until OnClose reads all boxes and stores them in the core. The idle handlers only tick, enable
 * or disable boxes. Captions, commands and option codes are linked by the box index alone.
 */
#include "StructureDiagram/CSevaStructureDiagramFrame.h"

#include <commctrl.h>

#include "CCmdUI.h"
#include "CDWordArray.h"
#include "CView.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/ScreenDocumentMessages.h"
#include "SlotTable.h"
#include "UiText.h"

IMPLEMENT_DYNCREATE(CSevaStructureDiagramFrame, CMDIChildWnd)

namespace
{
constexpr UINT kShowAll = 33030;
constexpr UINT kShowCallers = 33031;
constexpr UINT kShowCallees = 33032;
constexpr UINT kShowPopups = 33033;
constexpr UINT kShowOverlays = 33034;
constexpr UINT kShowNames = 33029;
// Same order as kBoxCommands and kBoxOptions; moving an entry in one of the three means moving it
// in the others.
constexpr UINT kCaptionTexts[] = {TXT_UI_DIAGRAM_SHOW_ALL,      TXT_UI_DIAGRAM_SHOW_CALLERS,
                                  TXT_UI_DIAGRAM_SHOW_CALLEES,  TXT_UI_DIAGRAM_SHOW_POPUPS,
                                  TXT_UI_DIAGRAM_SHOW_OVERLAYS, TXT_UI_DIAGRAM_SHOW_NAMES};
// The all and names boxes stand as check separators, the others as plain gaps.
constexpr UINT kCheckGap = TBSTYLE_SEP | TBSTYLE_CHECK;
constexpr UINT kGap = TBSTYLE_SEP;
constexpr int32_t kPopupScreen = 1;

LPARAM Ptr(void* value)
{
    return reinterpret_cast<LPARAM>(value);
}
} // namespace

// The ids do not rise with the index: the names box stands last but has the lowest id. BoxIndex
// therefore searches this table instead of subtracting a first id.
const UINT CSevaStructureDiagramFrame::kBoxCommands[kBoxCount] = {kShowAll,    kShowCallers,  kShowCallees,
                                                                   kShowPopups, kShowOverlays, kShowNames};
const int32_t CSevaStructureDiagramFrame::kBoxOptions[kBoxCount] = {
    StructureDiagramOptions::kShowAll,    StructureDiagramOptions::kShowCallers,
    StructureDiagramOptions::kShowCallees, StructureDiagramOptions::kShowPopups,
    StructureDiagramOptions::kShowOverlays, StructureDiagramOptions::kShowNames};

// clang-format off
BEGIN_MESSAGE_MAP(CSevaStructureDiagramFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_COMMAND_ID(kShowAll, OnBoxCommand)
    ON_COMMAND_ID(kShowCallers, OnBoxCommand)
    ON_COMMAND_ID(kShowCallees, OnBoxCommand)
    ON_COMMAND_ID(kShowPopups, OnBoxCommand)
    ON_COMMAND_ID(kShowOverlays, OnBoxCommand)
    ON_COMMAND_ID(kShowNames, OnBoxCommand)
    ON_UPDATE_COMMAND_UI(kShowAll, OnUpdateShowAll)
    ON_UPDATE_COMMAND_UI(kShowCallers, OnUpdateFollowingBox)
    ON_UPDATE_COMMAND_UI(kShowCallees, OnUpdateFollowingBox)
    ON_UPDATE_COMMAND_UI(kShowNames, OnUpdateFollowingBox)
    ON_UPDATE_COMMAND_UI(kShowPopups, OnUpdateShowPopups)
    ON_UPDATE_COMMAND_UI(kShowOverlays, OnUpdateShowOverlays)
END_MESSAGE_MAP()
// clang-format on

void CSevaStructureDiagramFrame::BoxWidths(const CDWordArray& given, const CString (&captions)[kBoxCount],
                                           int charUnit, int (&widths)[kBoxCount])
{
    // Widths beyond the sixth are ignored. With two widths given and a unit of 7, box 2 with a
    // caption of 6 characters becomes 42 wide, while boxes 0 and 1 take the given values.
    const int fromDatabase = std::min<int>(static_cast<int>(given.GetSize()), kBoxCount);
    for (int index = 0; index < kBoxCount; ++index)
        widths[index] = index < fromDatabase ? static_cast<int>(given.GetAt(index))
                                             : captions[index].GetLength() * charUnit;
}

// The caption set at creation stays.
void CSevaStructureDiagramFrame::OnUpdateFrameTitle(BOOL) {}

int CSevaStructureDiagramFrame::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    // The answer is not checked; without one, m_options keeps the values it was constructed with.
    SendToSlot(SLOT_CORE, WM_CORE_GET_DIAGRAM_OPTIONS, 0, Ptr(&m_options));
    // The frame's window must exist before the tool bar can be made its child, so the order of the
    // two calls matters. Returning -1 makes Windows give up creating the window.
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1 || CreateToolBar() == -1)
        return -1;
    CString caption;
    FetchUiText(TXT_UI_DIAGRAM_CAPTION, caption);
    SetWindowText(caption);
    // Possible only now that CreateToolBar has made the boxes. Only the value 1 ticks a box.
    for (int index = 0; index < kBoxCount; ++index)
        GetBox(index).SetCheck(*m_options.Field(kBoxOptions[index]) == 1 ? BST_CHECKED : BST_UNCHECKED);
    return 0;
}

int CSevaStructureDiagramFrame::CreateToolBar()
{
    const DWORD style =
        WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), kToolBarId) ||
        !m_toolBar.LoadToolBar(kToolBarId))
        return -1;
    // Runs before CreateBoxes, which hands m_font to each box.
    CreateToolBarFont();
    if (!CreateBoxes())
        return -1;
    // The bar and the frame must both allow docking before DockControlBar can place the bar.
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_toolBar);
    return 0;
}

// The editor's own font at the font manager's point size; without an answer the default font stays.
void CSevaStructureDiagramFrame::CreateToolBarFont()
{
    ScreenRecord request;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_UI_FONT, 0, Ptr(&request)) == 0)
        return;
    LOGFONTA logFont = PanelFontRequest::ReadLogFont(request);
    int32_t pointSize = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CELL_FONT_SIZE, 0, Ptr(&pointSize));
    HDC dc = ::GetDC(m_hWnd);
    // Turns points into pixels: 9 points at 96 dots per inch give 9 * 96 / 72 = 12, so the height
    // is -12. The negative sign asks for the character height instead of the cell height.
    logFont.lfHeight = -::MulDiv(pointSize, ::GetDeviceCaps(dc, LOGPIXELSY), 72);
    ::ReleaseDC(m_hWnd, dc);
    // The windows only refer to the font, so it is a member and not a local. Its handle stays null
    // on failure, which CreateBoxes checks.
    if (m_font.CreateFontIndirect(&logFont))
        m_toolBar.SetFont(static_cast<HFONT>(m_font.GetSafeHandle()), TRUE);
}

// One pixel is added to the average character width, so an average of 6 makes a caption of 10
// characters 70 wide.
int CSevaStructureDiagramFrame::CharacterUnit()
{
    HDC dc = ::GetDC(m_hWnd);
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    ::ReleaseDC(m_hWnd, dc);
    return metrics.tmAveCharWidth + 1;
}

BOOL CSevaStructureDiagramFrame::CreateBoxes()
{
    const int unit = CharacterUnit();
    CString captions[kBoxCount];
    for (int index = 0; index < kBoxCount; ++index)
        FetchUiText(kCaptionTexts[index], captions[index]);
    CDWordArray given;
    // The answer is not needed: an array left empty makes BoxWidths use the caption lengths
    // throughout.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DIAGRAM_BOX_WIDTHS, 0, Ptr(&given));
    int widths[kBoxCount] = {};
    BoxWidths(given, captions, unit, widths);
    for (int index = 0; index < kBoxCount; ++index)
    {
        const UINT id = kBoxCommands[index];
        const int button = m_toolBar.CommandToIndex(id);
        if (button < 0)
            return FALSE;
        // Turns the button into a separator; for a separator the last argument is the width in
        // pixels and not an image number. Only then does GetItemRect give the space for the box.
        m_toolBar.SetButtonInfo(button, id, id == kShowAll || id == kShowNames ? kCheckGap : kGap, widths[index]);
        CRect rect;
        m_toolBar.GetItemRect(button, &rect);
        // The box takes over the command id of the button it replaces. BS_CHECKBOX does not change
        // its tick on a click, so OnBoxCommand has to do it.
        if (!GetBox(index).Create(captions[index], WS_CHILD | WS_VISIBLE | BS_CHECKBOX, rect, &m_toolBar, id))
            return FALSE;
    }
    // The boxes stand where their gaps ended up once all were made.
    for (int index = 0; index < kBoxCount; ++index)
    {
        CRect rect;
        m_toolBar.GetItemRect(m_toolBar.CommandToIndex(kBoxCommands[index]), &rect);
        GetBox(index).MoveWindow(&rect);
        if (m_font.GetSafeHandle() != nullptr)
            GetBox(index).SetFont(static_cast<HFONT>(m_font.GetSafeHandle()), TRUE);
    }
    return TRUE;
}

int CSevaStructureDiagramFrame::BoxIndex(UINT id) const
{
    for (int index = 0; index < kBoxCount; ++index)
        if (kBoxCommands[index] == id)
            return index;
    return -1;
}

// An id that belongs to no box counts as not ticked.
BOOL CSevaStructureDiagramFrame::IsBoxChecked(UINT id)
{
    const int index = BoxIndex(id);
    return index >= 0 && GetBox(index).GetCheck() == BST_CHECKED;
}

void CSevaStructureDiagramFrame::OnBoxCommand(UINT id)
{
    const int index = BoxIndex(id);
    if (index < 0)
        return;
    // GetCheck still gives the state before the click, so the new state is its opposite.
    const int checked = GetBox(index).GetCheck() == BST_CHECKED ? 0 : 1;
    GetBox(index).SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
    CView* view = GetActiveView();
    // Without an active view the message goes to the window in the frame's first pane, which may
    // also be missing.
    HWND target = view != nullptr ? view->GetSafeHwnd() : ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (target != nullptr)
        ::SendMessageA(target, WM_CORE_DIAGRAM_SET_OPTION, static_cast<WPARAM>(kBoxOptions[index]), checked);
    Invalidate(TRUE);
}

// No other box decides over the all box, so the idle update leaves it alone.
void CSevaStructureDiagramFrame::OnUpdateShowAll(CCmdUI*) {}

// Clearing the all box later does not bring back the earlier ticks: the handlers then only enable
// the boxes, and the ticks set here remain until the user clicks them away.
BOOL CSevaStructureDiagramFrame::FollowShowAll(CCmdUI* pCmdUI)
{
    if (!IsBoxChecked(kShowAll))
        return FALSE;
    pCmdUI->SetCheck(1);
    pCmdUI->Enable(FALSE);
    return TRUE;
}

void CSevaStructureDiagramFrame::OnUpdateFollowingBox(CCmdUI* pCmdUI)
{
    if (!FollowShowAll(pCmdUI))
        pCmdUI->Enable(TRUE);
}

void CSevaStructureDiagramFrame::OnUpdateShowPopups(CCmdUI* pCmdUI)
{
    // Popups can be chosen only while callers or callees are shown. Disabling the box does not
    // clear its tick.
    if (!FollowShowAll(pCmdUI))
        pCmdUI->Enable(IsBoxChecked(kShowCallers) || IsBoxChecked(kShowCallees));
}

void CSevaStructureDiagramFrame::OnUpdateShowOverlays(CCmdUI* pCmdUI)
{
    if (FollowShowAll(pCmdUI))
        return;
    // Asked anew at each update, because the current screen can change while the window is open.
    // The box is disabled when that screen is itself a popup.
    ScreenFileRequest current;
    SendToSlot(SLOT_CORE, WM_CORE_DIAGRAM_SCREEN_TO_PROJECT, 0, Ptr(&current));
    pCmdUI->Enable(current.ScreenKind() != kPopupScreen);
}

// The boxes are read while they still exist, before the base class closes the window. A box that
// is disabled but ticked is stored as 1.
void CSevaStructureDiagramFrame::OnClose()
{
    for (int index = 0; index < kBoxCount; ++index)
        *m_options.Field(kBoxOptions[index]) = GetBox(index).GetCheck() == BST_CHECKED ? 1 : 0;
    SendToSlot(SLOT_CORE, WM_CORE_SET_DIAGRAM_OPTIONS, 0, Ptr(&m_options));
    SendToSlot(SLOT_CORE, WM_CORE_CLOSE_STRUCTURE_DIAGRAM, 0, 0);
    CMDIChildWnd::OnClose();
}

// However the window goes (closed by the user or with the project), the workspace must not keep it.
void CSevaStructureDiagramFrame::OnDestroy()
{
    // Closing by the user sends this a second time, after OnClose. A window destroyed without a
    // close message sends it only here, and its options are not stored.
    SendToSlot(SLOT_CORE, WM_CORE_CLOSE_STRUCTURE_DIAGRAM, 0, 0);
    CMDIChildWnd::OnDestroy();
}
