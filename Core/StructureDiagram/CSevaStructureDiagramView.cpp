/*
 * Shows the document's diagram in three child controls: a tree of callers, a list control with the
 * current screen and a tree of callees. OnInitialUpdate prepares image lists, empty controls and
 * options. Each rebuild message then takes the record from the document, destroys and remakes the
 * controls, and fills and places them from the callers to the callees. Option messages from the
 * frame change the existing controls without fetching the record again. The view owns the controls
 * and image lists but only borrows the record.
 */
#include "StructureDiagram/CSevaStructureDiagramView.h"

#include <algorithm>

#include <commctrl.h>

#include "CListCtrl.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Frame/CStructureDiagramTreeCtrl.h"
#include "Module.h"
#include "Screens/ScreenDocumentMessages.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "StructureDiagram/CSevaStructureDiagramDoc.h"
#include "StructureDiagram/DiagramEntryKinds.h"

IMPLEMENT_DYNCREATE(CSevaStructureDiagramView, CScrollView)

namespace
{
constexpr UINT kScreenOpen = 33011;
constexpr UINT kScreenProperties = 33017;
constexpr UINT kScreenSetAttribute = 32977;
constexpr UINT kScreenExport0 = 32881;
constexpr UINT kScreenExport1 = 32886;
constexpr UINT kScreenExport2 = 32891;
constexpr UINT kScreenImport0 = 32885;
constexpr UINT kScreenImport1 = 59422;
constexpr UINT kScreenImport2 = 59421;

constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_NOSCROLL | TVS_DISABLEDRAGDROP |
                             TVS_LINESATROOT | TVS_HASBUTTONS;
// The view keeps its image list for the controls it makes again: the list control must not free it.
constexpr DWORD kCurrentStyle =
    WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_NOSCROLL | LVS_NOLABELWRAP | LVS_SHAREIMAGELISTS;
// Pixels of exactly this grey become transparent in both image lists.
constexpr COLORREF kImageMask = RGB(192, 192, 192);
const CRect kFirstCallersRect(5, 22, 100, 100);
const CRect kFirstCalleesRect(425, 22, 525, 100);
const CRect kFirstCurrentRect(30, 50, 200, 200);

void FillImageList(CImageList& list, int size, UINT bitmapId)
{
    list.Create(size, size, ILC_COLORDDB | ILC_MASK, 4, 1);
    HBITMAP bitmap = ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmapId));
    if (bitmap == nullptr)
        return;
    // Add cuts the bitmap into images of the list's width, so a strip 64 pixels wide gives four
    // images of 16. It copies the pixels, so the bitmap can be deleted right after. A bitmap that
    // cannot be loaded leaves the list created but empty.
    list.Add(bitmap, kImageMask);
    ::DeleteObject(bitmap);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CSevaStructureDiagramView, CScrollView)
    ON_MESSAGE(WM_CORE_DIAGRAM_REBUILD, OnRebuild)
    ON_MESSAGE(WM_CORE_DIAGRAM_SET_OPTION, OnSetOption)
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_NOTIFY(NM_CLICK, kCallersTreeId, OnCallersClick)
    ON_NOTIFY(NM_CLICK, kCalleesTreeId, OnCalleesClick)
    ON_NOTIFY(NM_DBLCLK, kCallersTreeId, OnCallersDoubleClick)
    ON_NOTIFY(NM_DBLCLK, kCalleesTreeId, OnCalleesDoubleClick)
    ON_NOTIFY(NM_RCLICK, kCallersTreeId, OnCallersRightClick)
    ON_NOTIFY(NM_RCLICK, kCalleesTreeId, OnCalleesRightClick)
    ON_NOTIFY(NM_DBLCLK, kCurrentScreenId, OnCurrentDoubleClick)
    ON_NOTIFY(NM_RCLICK, kCurrentScreenId, OnCurrentRightClick)
    ON_COMMAND(kScreenOpen, OnScreenOpen)
    ON_COMMAND(kScreenProperties, OnScreenProperties)
    ON_COMMAND(kScreenSetAttribute, OnScreenSetAttribute)
    ON_COMMAND_ID(kScreenExport0, OnScreenExport)
    ON_COMMAND_ID(kScreenExport1, OnScreenExport)
    ON_COMMAND_ID(kScreenExport2, OnScreenExport)
    ON_COMMAND_ID(kScreenImport0, OnScreenImport)
    ON_COMMAND_ID(kScreenImport1, OnScreenImport)
    ON_COMMAND_ID(kScreenImport2, OnScreenImport)
    ON_UPDATE_COMMAND_UI(kScreenOpen, OnUpdateScreenOpen)
    ON_UPDATE_COMMAND_UI(kScreenProperties, OnUpdateScreenProperties)
    ON_UPDATE_COMMAND_UI(kScreenSetAttribute, OnUpdateScreenSetAttribute)
    ON_UPDATE_COMMAND_UI(kScreenExport0, OnUpdateScreenTransfer)
    ON_UPDATE_COMMAND_UI(kScreenExport1, OnUpdateScreenTransfer)
    ON_UPDATE_COMMAND_UI(kScreenExport2, OnUpdateScreenTransfer)
    ON_UPDATE_COMMAND_UI(kScreenImport0, OnUpdateScreenTransfer)
    ON_UPDATE_COMMAND_UI(kScreenImport1, OnUpdateScreenTransfer)
    ON_UPDATE_COMMAND_UI(kScreenImport2, OnUpdateScreenTransfer)
END_MESSAGE_MAP()
// clang-format on

CSevaStructureDiagramView::~CSevaStructureDiagramView()
{
    // After OnDestroy the pointers are already null and this does nothing; it matters for a view
    // that goes without that message.
    DestroyControls();
}

BOOL CSevaStructureDiagramView::PreCreateWindow(CREATESTRUCTA& cs)
{
    // Keeps the view's own painting from drawing over the trees and the list.
    cs.style |= WS_CLIPCHILDREN;
    return CScrollView::PreCreateWindow(cs);
}

void CSevaStructureDiagramView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(1000, 1000));
    // The controls go before the rectangles are reset, so that CreateControls below makes all
    // three at their first places.
    DestroyControls();
    m_callersWidth = m_callersHeight = m_calleesWidth = m_calleesHeight = 0;
    m_firstCaller = m_firstCallee = nullptr;
    m_callersRect = kFirstCallersRect;
    m_calleesRect = kFirstCalleesRect;
    m_currentRect = kFirstCurrentRect;
    // Must come before CreateControls, which hands the lists to the new trees and the list
    // control.
    CreateImageLists();
    CreateControls();
    SendToSlot(SLOT_CORE, WM_CORE_GET_DIAGRAM_OPTIONS, 0, reinterpret_cast<LPARAM>(&m_options));
}

void CSevaStructureDiagramView::CreateImageLists()
{
    // Both lists outlive the controls, so later calls return here and load nothing.
    if (m_smallImages.GetSafeHandle() != nullptr && m_largeImages.GetSafeHandle() != nullptr)
        return;
    const bool modelIndependent = CoreSeries().views.diagramImagesModelIndependent;
    // For such a series the dialog loader is switched to no model while the bitmaps are loaded,
    // and to the project's model at the end. Leaving before that last step would keep the loader
    // without a model.
    if (modelIndependent)
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, MODEL_NONE, 0);
    if (m_smallImages.GetSafeHandle() == nullptr)
        FillImageList(m_smallImages, 16, IDB_SEVA_DIAGRAM_SMALL);
    if (m_largeImages.GetSafeHandle() == nullptr)
        FillImageList(m_largeImages, 32, IDB_SEVA_DIAGRAM_LARGE);
    if (!modelIndependent)
        return;
    // Stays MODEL_NONE when the project database does not answer.
    int32_t model = MODEL_NONE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, static_cast<WPARAM>(model), 0);
}

// The caller owns the tree. Null means that the window could not be created, and the object is
// already deleted then.
CStructureDiagramTreeCtrl* CSevaStructureDiagramView::CreateTree(UINT id, const CRect& rect)
{
    auto* tree = new CStructureDiagramTreeCtrl;
    // Only the callers tree closes the open branch when another one is expanded.
    DWORD style = kTreeStyle | (id == kCallersTreeId ? TVS_SINGLEEXPAND : 0);
    if (!tree->Create(style, rect, this, id))
    {
        delete tree;
        return nullptr;
    }
    // A tree control does not free its image list, so m_smallImages has to live longer than the
    // trees.
    tree->SetImageList(&m_smallImages, TVSIL_NORMAL);
    return tree;
}

// The pointer is taken by reference so that the member itself is replaced; it becomes null when
// the new tree cannot be created.
void CSevaStructureDiagramView::RecreateTree(CStructureDiagramTreeCtrl*& tree, UINT id, const CRect& rect)
{
    if (tree != nullptr)
    {
        tree->DestroyWindow();
        delete tree;
    }
    tree = CreateTree(id, rect);
}

// Makes only the controls that are missing, so an existing one keeps its contents. For empty
// controls DestroyControls must run first.
void CSevaStructureDiagramView::CreateControls()
{
    if (m_callers == nullptr)
        m_callers = CreateTree(kCallersTreeId, m_callersRect);
    if (m_callees == nullptr)
        m_callees = CreateTree(kCalleesTreeId, m_calleesRect);
    if (m_current != nullptr)
        return;
    m_current = new CListCtrl;
    // On failure the pointer goes back to null, so a later call tries again.
    if (!m_current->Create(kCurrentStyle, m_currentRect, this, kCurrentScreenId))
    {
        delete m_current;
        m_current = nullptr;
        return;
    }
    m_current->SetImageList(m_largeImages.GetSafeHandle(), LVSIL_NORMAL);
    ::SetWindowPos(m_current->GetSafeHwnd(), HWND_TOP, m_currentRect.left, m_currentRect.top,
                   m_currentRect.Width(), m_currentRect.Height(), SWP_SHOWWINDOW);
}

void CSevaStructureDiagramView::DestroyControls()
{
    // The hit item lives in a tree that goes now.
    m_hitItem = nullptr;
    m_hitTree = nullptr;
    for (CWnd* control : {static_cast<CWnd*>(m_callers), static_cast<CWnd*>(m_callees), static_cast<CWnd*>(m_current)})
    {
        if (control == nullptr)
            continue;
        // The window can already be gone while the object is still there, so the two are checked
        // separately.
        if (control->GetSafeHwnd() != nullptr)
            control->DestroyWindow();
        delete control;
    }
    // Null pointers let CreateControls make new controls and turn a second DestroyControls into a
    // no-op.
    m_callers = m_callees = nullptr;
    m_current = nullptr;
    m_firstCaller = m_firstCallee = nullptr;
}

void CSevaStructureDiagramView::ResetScrollPosition()
{
    ScrollToPosition(CPoint(0, 0));
}

// A current entry without a screen leaves all three controls empty.
void CSevaStructureDiagramView::RebuildEmpty()
{
    DestroyControls();
    CreateControls();
    // Clears the measures left by the screen shown before, as no fill or place step follows to
    // renew them.
    m_callersHeight = m_calleesHeight = 0;
    m_labelWidth = m_overlayWidth = 0;
}

LRESULT CSevaStructureDiagramView::OnRebuild(WPARAM, LPARAM)
{
    auto* document = dynamic_cast<CSevaStructureDiagramDoc*>(GetDocument());
    // Fetched again at each rebuild, because the document owns the record and has none before its
    // first screen is loaded.
    m_diagram = document != nullptr ? document->GetDiagram() : nullptr;
    // The entries the pending click and the hit item came from are gone.
    ForgetClick();
    if (m_diagram == nullptr)
        return 0;
    // Child windows are placed relative to the visible client area, so the view returns to its
    // origin before they are made and placed.
    ResetScrollPosition();
    DestroyControls();
    CreateControls();
    if (m_diagram->m_Current == nullptr || m_diagram->m_Current->ScreenKind() == DiagramEntryKinds::kNoScreen)
        RebuildEmpty();
    else
    {
        FillCallers();
        PlaceCallers();
        InsertCurrentItem();
        m_overlayWidth = MeasureOverlayWidth();
        // Half of the wider one plus a margin of 20: an overlay width of 120 and a label width of
        // 90 give 60 + 20 = 80. The overlay width has to be measured before this line.
        m_centreOffset = std::max(m_overlayWidth, m_labelWidth) / 2 + 20;
        PlaceCurrent();
        ComputeOverlayPositions();
        FillCallees();
        PlaceCallees();
    }
    Invalidate(TRUE);
    return 1;
}

LRESULT CSevaStructureDiagramView::OnSetOption(WPARAM wParam, LPARAM lParam)
{
    const auto code = static_cast<int32_t>(wParam);
    int32_t* field = m_options.Field(code);
    // Field gives null for a code outside 1 to 6, so an unknown option changes nothing and is
    // answered with 0.
    if (field == nullptr)
        return 0;
    // Any value other than 1 counts as off.
    const int32_t value = lParam == 1 ? 1 : 0;
    *field = value;
    switch (code)
    {
    case StructureDiagramOptions::kShowAll:
        if (value == 1)
        {
            ShowTree(m_callers, TRUE);
            ShowTree(m_callees, TRUE);
        }
        // Popup entries and names need work only where they were off; otherwise the controls
        // already show them and keep their places.
        if (m_options.m_ShowPopups == 0)
        {
            ResetScrollPosition();
            ShowPopupEntries();
            PlaceAll();
        }
        if (m_options.m_ShowNames == 0)
        {
            // Stored before Relabel runs, in the same order as in the names case, where the new
            // value is already in the field.
            m_options.m_ShowNames = 1;
            Relabel();
        }
        // These end at 1 for either value of the all option, which matches the frame, whose boxes
        // keep their ticks when the all box is cleared.
        m_options.m_ShowCallers = m_options.m_ShowCallees = m_options.m_ShowOverlays = 1;
        break;
    case StructureDiagramOptions::kShowCallees:
    case StructureDiagramOptions::kShowCallers:
        if (m_options.m_ShowNames == 1)
            Relabel();
        // One branch serves both trees: the code picks the tree and the value says whether it is
        // shown.
        ShowTree(code == StructureDiagramOptions::kShowCallers ? m_callers : m_callees, value);
        break;
    case StructureDiagramOptions::kShowPopups:
        if (m_options.m_ShowNames == 1)
            Relabel();
        if (value == 1)
            ShowPopupEntries();
        else
            HidePopupEntries();
        // Entries have come or gone, so the controls are placed again, starting from the
        // unscrolled position.
        ResetScrollPosition();
        PlaceAll();
        break;
    case StructureDiagramOptions::kShowOverlays:
        if (m_options.m_ShowNames == 1)
            Relabel();
        break;
    case StructureDiagramOptions::kShowNames:
        Relabel();
        break;
    }
    Invalidate(TRUE);
    return 1;
}

BOOL CSevaStructureDiagramView::OnEraseBkgnd(CDC*)
{
    // Nothing is erased here, so the view's painting has to cover the background itself.
    return FALSE;
}

void CSevaStructureDiagramView::OnDestroy()
{
    // The click is forgotten and the controls are destroyed while the view's window still exists,
    // before the base class handles the message.
    ForgetClick();
    DestroyControls();
    CScrollView::OnDestroy();
}
