// The frame's docking panes: their creation as children of the frame, their icons and docking into
// one tab group, the pane states kept as workspace values between runs and the stored active pane.
#include "Frame/CSevaMainFrame.h"

#include "CBCGPToolBarImages.h"
#include "CIniFile.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// WS_VISIBLE is left out: whether a pane shows is decided afterwards, in RestorePaneStates.
constexpr DWORD kPaneStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI;
constexpr DWORD kPaneTabbedStyle = 32;
constexpr DWORD kPaneBarStyle = 15;
constexpr int kDockMethodTab = 5;
constexpr WPARAM kModelIndependent = 999;
constexpr UINT kPaneIconBitmap = 501;

// The panes in creation order: caption text, control id, the text of SetPaneTitles, and the icon.
struct PaneRow
{
    // Window text at creation. SetPaneTitles later replaces it with the title text, which differs
    // for the compare pane alone (40446 against 40452).
    UINT caption;
    UINT id;
    UINT title;
    int icon; // -1: none
};
// This order drives creation, titles and icons, while the tab order is a separate list in
// DockPanes. A new row also needs a case in GetPane: for an id it does not know GetPane answers
// null, and CreatePanes then skips the row without an error.
const PaneRow kPaneRows[] = {
    {40241, CSevaMainFrame::kProjectTreePaneId, 40241, 10},
    {40310, CSevaMainFrame::kScreenListPaneId, 40310, 19},
    {40233, CSevaMainFrame::kObjectTextPaneId, 40233, 5},
    {40242, CSevaMainFrame::kPartRepresentationPaneId, 40242, 8},
    {40240, CSevaMainFrame::kToolBoxPaneId, 40240, 17},
    {40446, CSevaMainFrame::kCompareTreePaneId, 40452, -1},
};

// The panes in the order the workspace values restore them, with their values.
struct PaneValue
{
    // Zero hides the pane, any other value shows it.
    WorkspaceValueId value;
    UINT id;
};
// RestorePaneStates uses the answer of GetPane for these ids without a null test, so a pane that a
// series can lack must not be listed. The compare pane is therefore absent and is handled
// separately.
const PaneValue kRestoredPanes[] = {
    {WSV_SHOW_WORKSPACE, CSevaMainFrame::kProjectTreePaneId},
    {WSV_SEPARATE_OBJECT_LIST, CSevaMainFrame::kObjectTextPaneId},
    {WSV_THUMBNAIL, CSevaMainFrame::kScreenListPaneId},
    {WSV_SEPARATE_PARTS_LIST, CSevaMainFrame::kPartRepresentationPaneId},
    {WSV_SEPARATE_TOOL_BOX, CSevaMainFrame::kToolBoxPaneId},
};

// "WorkSpaceActiveView" of the model's settings file: which pane is shown and activated at start.
struct ActivePane
{
    int stored;
    UINT id;
};
// No row uses 0, the default read when the key is missing, so a missing key activates nothing.
// ShowStoredActivePane does not test GetPane for null either, so the compare pane must stay out of
// this table too.
const ActivePane kActivePanes[] = {
    {1, CSevaMainFrame::kPartRepresentationPaneId}, {2, CSevaMainFrame::kProjectTreePaneId},
    {3, CSevaMainFrame::kObjectTextPaneId},         {4, CSevaMainFrame::kScreenListPaneId},
    {5, CSevaMainFrame::kToolBoxPaneId},
};

// The result starts at 0, so a value the core does not fill in reads as "hidden".
int32_t WorkspaceValue(WorkspaceValueId id)
{
    int32_t value = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, id, reinterpret_cast<LPARAM>(&value));
    return value;
}
} // namespace

// The one place where control ids become pane objects. Null means an unknown id, or the compare
// pane in a series without one. A non-null answer says nothing about the window: the object is a
// member of the frame and exists before its window does, so callers that may run early also test
// GetSafeHwnd.
CBCGPDockingControlBar* CSevaMainFrame::GetPane(UINT controlId)
{
    switch (controlId)
    {
    case kProjectTreePaneId:
        return &m_projectTreePane;
    case kObjectTextPaneId:
        return &m_objectTextPane;
    case kScreenListPaneId:
        return &m_screenListPane;
    case kPartRepresentationPaneId:
        return &m_partRepresentationPane;
    case kToolBoxPaneId:
        return &m_toolBox;
    case kCompareTreePaneId:
        return CoreSeries().panes.comparePane ? &m_compareTreePane : nullptr;
    default:
        return nullptr;
    }
}

// The frame fills its client area with the bar face: it paints around its docked panes, not over them.
BOOL CSevaMainFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CVQMainFrame::PreCreateWindow(cs))
        return FALSE;
    // Added after the base call, so that whatever style the base class sets up is kept and this
    // bit joins it.
    cs.style |= WS_CLIPCHILDREN;
    return TRUE;
}

// The order matters: the client area comes first, then the panes receive the create context, then
// their windows are made, and the stored states come last because they act on those windows.
// Answering FALSE makes the creation of the whole frame fail.
BOOL CSevaMainFrame::OnCreateClient(LPCREATESTRUCTA createStruct, CCreateContext* context)
{
    if (!CVQMainFrame::OnCreateClient(createStruct, context))
        return FALSE;
    for (CViewPaneBar* pane : {static_cast<CViewPaneBar*>(&m_projectTreePane), static_cast<CViewPaneBar*>(&m_objectTextPane),
                               static_cast<CViewPaneBar*>(&m_screenListPane),
                               static_cast<CViewPaneBar*>(&m_partRepresentationPane),
                               static_cast<CViewPaneBar*>(&m_compareTreePane)})
        pane->SetCreateContext(context);
    m_toolBox.SetOwnerContext(context);
    if (!CreatePanes())
        return FALSE;
    RestorePaneStates();
    return TRUE;
}

BOOL CSevaMainFrame::CreatePanes()
{
    for (const PaneRow& row : kPaneRows)
    {
        // A series without the compare pane passes over that row and still succeeds; a pane that
        // fails to be created ends the method with FALSE.
        if (GetPane(row.id) == nullptr)
            continue;
        CString caption;
        FetchUiText(row.caption, caption);
        if (!GetPane(row.id)->Create(caption, this, CRect(0, 0, 200, 200), TRUE, row.id, kPaneStyle,
                                     kPaneTabbedStyle, kPaneBarStyle, nullptr))
            return FALSE;
    }
    return TRUE;
}

// Can run at any time and more than once: the texts are fetched anew on each call, and a pane
// without a window is passed over.
void CSevaMainFrame::SetPaneTitles()
{
    for (const PaneRow& row : kPaneRows)
    {
        CString title;
        FetchUiText(row.title, title);
        if (CBCGPDockingControlBar* pane = GetPane(row.id); pane != nullptr && pane->GetSafeHwnd() != nullptr)
            pane->SetWindowText(title);
    }
}

// Needs the windows made by CreatePanes, since the loop shows and hides the panes without testing
// for them. The compare pane has no stored state and starts hidden.
int CSevaMainFrame::RestorePaneStates()
{
    for (const PaneValue& entry : kRestoredPanes)
        GetPane(entry.id)->ShowControlBar(WorkspaceValue(entry.value) != 0, FALSE, FALSE);
    if (m_compareTreePane.GetSafeHwnd() != nullptr)
        m_compareTreePane.ShowControlBar(FALSE, FALSE, FALSE);
    // Comes after the loop because it can overrule it: a pane stored as hidden but named as the
    // active one is shown again.
    ShowStoredActivePane();
    SetPaneTitles();
    return 1;
}

// The icons come from the model-independent resource library.
void CSevaMainFrame::SetPaneIcons()
{
    // Must come before the bitmap is loaded, so that the strip is looked up in this library.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, kModelIndependent, 0);
    CBCGPToolBarImages icons;
    // The size is set before loading because it tells how the strip is cut: icon 10 is the cell
    // that begins at pixel 160.
    icons.SetImageSize(CSize(16, 16));
    icons.Load(kPaneIconBitmap);
    for (const PaneRow& row : kPaneRows)
    {
        // A row with -1 extracts nothing and its pane keeps the icon it has. The pane goes on
        // using the handle after WM_SETICON, so it must not be destroyed in this loop.
        HICON icon = row.icon >= 0 ? icons.ExtractIcon(row.icon) : nullptr;
        CBCGPDockingControlBar* pane = GetPane(row.id);
        if (icon != nullptr && pane != nullptr && pane->GetSafeHwnd() != nullptr)
            pane->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
}

// The project tree leads one tab group; every other pane joins it behind the one before.
void CSevaMainFrame::DockPanes()
{
    EnableDocking(CBRS_ALIGN_ANY);
    EnableAutoHideBars(CBRS_ALIGN_ANY);
    for (const PaneRow& row : kPaneRows)
        if (CBCGPDockingControlBar* pane = GetPane(row.id))
            pane->EnableDocking(CBRS_ALIGN_ANY);
    // Docked first, because the others are attached to a pane that already has its place.
    DockControlBar(&m_projectTreePane);
    CBCGPDockingControlBar* previous = &m_projectTreePane;
    // This list is the tab order behind the project tree. The last argument of AttachToTabWnd
    // keeps a joining pane from becoming the active tab.
    for (CBCGPDockingControlBar* pane : {static_cast<CBCGPDockingControlBar*>(&m_objectTextPane),
                                         static_cast<CBCGPDockingControlBar*>(&m_screenListPane),
                                         static_cast<CBCGPDockingControlBar*>(&m_partRepresentationPane),
                                         static_cast<CBCGPDockingControlBar*>(&m_toolBox),
                                         static_cast<CBCGPDockingControlBar*>(&m_compareTreePane)})
    {
        // A pane without a window leaves "previous" as it was, so the next one joins the last pane
        // that exists and the chain is not broken.
        if (pane->GetSafeHwnd() == nullptr)
            continue;
        pane->AttachToTabWnd(previous, kDockMethodTab, FALSE);
        previous = pane;
    }
}

// Finds the settings file in two steps, the folder from the hub and the file name for the current
// model from the project database. If either answer is not 1, the panes stay as RestorePaneStates
// left them.
void CSevaMainFrame::ShowStoredActivePane()
{
    CString folder;
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) != 1)
        return;
    CString name;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(model),
                   reinterpret_cast<LPARAM>(&name)) != 1)
        return;
    // Folder and name are joined without a separator, so the folder has to end with one.
    CIniFile settings(folder + name, 0);
    settings.SetSection("WORKSPACE_HEIGHT_WIDTH_STYLE");
    const int stored = settings.GetInt("WorkSpaceActiveView", 0);
    // A stored 4, for example, shows the screen list and activates it; a number outside 1 to 5
    // matches no row.
    for (const ActivePane& entry : kActivePanes)
        if (entry.stored == stored)
            GetPane(entry.id)->ShowControlBar(TRUE, FALSE, TRUE);
}

// A screen list or part representation in auto-hide mode counts as shown.
void CSevaMainFrame::StorePaneStates()
{
    // Has to run while the pane windows still exist: without them GetPaneState reports 0 for the
    // hidden and the missing alike, and that would overwrite the stored states. The tool box page
    // is a page number, not a 0 or 1 flag.
    for (WorkspaceValueId id : {WSV_SHOW_WORKSPACE, WSV_SEPARATE_OBJECT_LIST, WSV_SEPARATE_PARTS_LIST, WSV_THUMBNAIL,
                                WSV_SEPARATE_TOOL_BOX, WSV_TOOL_BOX_PAGE})
    {
        int32_t state = 0;
        if (GetPaneState(id, state))
            SendToSlot(SLOT_CORE, WM_CORE_SET_VALUE, id, static_cast<LPARAM>(state));
    }
}

// For an id it does not know it answers FALSE and leaves the value untouched, which keeps
// StorePaneStates from writing it.
BOOL CSevaMainFrame::GetPaneState(uint32_t valueId, int32_t& value) const
{
    auto& self = const_cast<CSevaMainFrame&>(*this);
    auto shown = [](CBCGPDockingControlBar& pane) { return pane.GetSafeHwnd() != nullptr && pane.IsVisible(); };
    // An auto-hidden pane may be out of sight at the moment of asking. Without this test it would
    // be stored as 0 and stay hidden at the next start.
    auto shownOrHidden = [&](CBCGPDockingControlBar& pane) { return pane.IsAutoHideMode() || shown(pane); };
    switch (valueId)
    {
    case WSV_SHOW_WORKSPACE:
        value = shown(self.m_projectTreePane) ? 1 : 0;
        return TRUE;
    case WSV_SEPARATE_OBJECT_LIST:
        value = shown(self.m_objectTextPane) ? 1 : 0;
        return TRUE;
    case WSV_SEPARATE_PARTS_LIST:
        value = shownOrHidden(self.m_partRepresentationPane) ? 1 : 0;
        return TRUE;
    case WSV_THUMBNAIL:
        value = shownOrHidden(self.m_screenListPane) ? 1 : 0;
        return TRUE;
    case WSV_SEPARATE_TOOL_BOX:
        value = shown(self.m_toolBox) ? 1 : 0;
        return TRUE;
    case WSV_TOOL_BOX_PAGE:
        value = self.m_toolBox.GetSafeHwnd() != nullptr ? self.m_toolBox.GetActivePage() : 0;
        return TRUE;
    default:
        return FALSE;
    }
}

// Unlike GetPaneState, auto-hide mode is not counted here, so a part representation can be stored
// as shown while this answers FALSE. The Pane names differ from the members: Output is the object
// text, Properties the part representation, Library the tool box and Tasks the screen list.
BOOL CSevaMainFrame::IsPaneVisible(Pane pane) const
{
    auto& self = const_cast<CSevaMainFrame&>(*this);
    CBCGPDockingControlBar* bar = nullptr;
    switch (pane)
    {
    case Pane::Output:
        bar = &self.m_objectTextPane;
        break;
    case Pane::Properties:
        bar = &self.m_partRepresentationPane;
        break;
    case Pane::Library:
        bar = &self.m_toolBox;
        break;
    case Pane::Tasks:
        bar = &self.m_screenListPane;
        break;
    case Pane::Compare:
        bar = &self.m_compareTreePane;
        break;
    case Pane::ProjectTree:
        bar = &self.m_projectTreePane;
        break;
    }
    return bar != nullptr && bar->GetSafeHwnd() != nullptr && bar->IsVisible();
}

// Shows the pane and activates it. The pairs must agree with the switch in IsPaneVisible. In a
// series without the compare pane GetPane answers null and the call does nothing.
void CSevaMainFrame::ShowPane(Pane pane)
{
    static const struct
    {
        Pane pane;
        UINT id;
    } kPanes[] = {{Pane::Output, kObjectTextPaneId},
                  {Pane::Properties, kPartRepresentationPaneId},
                  {Pane::Library, kToolBoxPaneId},
                  {Pane::Tasks, kScreenListPaneId},
                  {Pane::Compare, kCompareTreePaneId},
                  {Pane::ProjectTree, kProjectTreePaneId}};
    for (const auto& entry : kPanes)
        if (entry.pane == pane)
            if (CBCGPDockingControlBar* bar = GetPane(entry.id); bar != nullptr && bar->GetSafeHwnd() != nullptr)
                bar->ShowControlBar(TRUE, FALSE, TRUE);
}
