/*
 * Shows a screen document in a zoomable scroll view and connects it to the modules that draw, snap
 * and edit. Slot messages carry the work out: the screen-object library draws, measures and names
 * objects, the grid module snaps points, and the project manager applies zoom. Record coordinates
 * are unzoomed, so each method here multiplies by the view's zoom for window positions and divides
 * to get back. The extent joins the screen, its switched-on overlays and its own objects, and
 * decides how far the view scrolls. Binding a record stores its zoom in the document, then
 * refreshes the scroll sizes and the main frame's zoom slider.
 */
#include "Screens/CSevaScreenView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CCmdUI.h"
#include "CDC.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "MessageParam.h"
#include "Module.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Records/ScreenObjects/ObjectNameRectList.h"
#include "Screens/CDocumentEx.h"
#include "Screens/CSevaChildFrame.h"
#include "Screens/ScreenViewCommands.h"
#include "Screens/SystemCursors.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

IMPLEMENT_DYNCREATE(CSevaScreenView, CScrollViewEx)

BEGIN_MESSAGE_MAP(CSevaScreenView, CScrollViewEx)
ON_MESSAGE(WM_SCREEN_VIEW_GET_EXTENT, OnGetExtent)
ON_MESSAGE(WM_CORE_FRAME_VIEW_REQUEST_6025, OnBindScreenRecord)
ON_COMMAND_RANGE(CMD_VIEW_OVERLAY_LAYER_FIRST, CMD_VIEW_OVERLAY_LAYER_LAST, OnToggleLayer)
ON_UPDATE_COMMAND_UI_RANGE(CMD_VIEW_OVERLAY_LAYER_FIRST, CMD_VIEW_OVERLAY_LAYER_LAST, OnUpdateToggleLayer)
ON_COMMAND(CMD_VIEW_ZOOM, OnZoom)
ON_UPDATE_COMMAND_UI(CMD_VIEW_ZOOM, OnUpdateZoom)
ON_COMMAND(CMD_VIEW_REDRAW, OnRedraw)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
// tools, mouse, keys and context menus (the tool commands: OnCmdMsg's table)
ON_COMMAND(CMD_SELECT_POINTER, OnSelectPointer)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
// the arrangement, drawing-style, edit and property commands
ON_COMMAND_ID(CMD_ROTATE_MINUS_90, OnArrange)
ON_COMMAND_ID(CMD_ROTATE_PLUS_90, OnArrange)
ON_COMMAND_ID(CMD_FLIP_90, OnArrange)
ON_COMMAND_ID(CMD_FLIP_0, OnArrange)
ON_UPDATE_COMMAND_UI(CMD_ROTATE_MINUS_90, OnUpdateRotate)
ON_UPDATE_COMMAND_UI(CMD_ROTATE_PLUS_90, OnUpdateRotate)
ON_UPDATE_COMMAND_UI(CMD_FLIP_90, OnUpdateRotate)
ON_UPDATE_COMMAND_UI(CMD_FLIP_0, OnUpdateRotate)
ON_COMMAND_ID(CMD_ALIGN_LEFT, OnArrange)
ON_COMMAND_ID(CMD_ALIGN_CENTER, OnArrange)
ON_COMMAND_ID(CMD_ALIGN_RIGHT, OnArrange)
ON_COMMAND_ID(CMD_ALIGN_TOP, OnArrange)
ON_COMMAND_ID(CMD_ALIGN_MIDDLE, OnArrange)
ON_COMMAND_ID(CMD_ALIGN_BOTTOM, OnArrange)
ON_COMMAND_ID(CMD_SAME_WIDTH, OnArrange)
ON_COMMAND_ID(CMD_SAME_HEIGHT, OnArrange)
ON_COMMAND_ID(CMD_DISTRIBUTE_HORIZONTALLY, OnArrange)
ON_COMMAND_ID(CMD_DISTRIBUTE_VERTICALLY, OnArrange)
ON_UPDATE_COMMAND_UI_RANGE(CMD_ALIGN_LEFT, CMD_ALIGN_BOTTOM, OnUpdateAlign)
ON_UPDATE_COMMAND_UI_RANGE(CMD_ALIGN_MIDDLE, CMD_ALIGN_CENTER, OnUpdateAlign)
ON_UPDATE_COMMAND_UI(CMD_ALIGN_MENU, OnUpdateAlign)
ON_UPDATE_COMMAND_UI_RANGE(CMD_DISTRIBUTE_HORIZONTALLY, CMD_DISTRIBUTE_VERTICALLY, OnUpdateAlign)
ON_UPDATE_COMMAND_UI_RANGE(CMD_SAME_HEIGHT, CMD_SAME_WIDTH, OnUpdateAlign)
ON_COMMAND_ID(CMD_LINE_TYPE_1, OnStyle)
ON_COMMAND_ID(CMD_LINE_TYPE_2, OnStyle)
ON_COMMAND_ID(CMD_LINE_TYPE_3, OnStyle)
ON_COMMAND_ID(CMD_LINE_TYPE_5, OnStyle)
ON_COMMAND_ID(CMD_LINE_WIDTH_0, OnStyle)
ON_COMMAND_ID(CMD_LINE_WIDTH_1, OnStyle)
ON_COMMAND_ID(CMD_LINE_WIDTH_2, OnStyle)
ON_COMMAND_ID(CMD_LINE_WIDTH_3, OnStyle)
ON_COMMAND_ID(CMD_LINE_WIDTH_4, OnStyle)
ON_COMMAND_ID(CMD_LINE_WIDTH_5, OnStyle)
ON_COMMAND_ID(CMD_TEXT_EFFECT_1, OnStyle)
ON_COMMAND_ID(CMD_TEXT_EFFECT_2, OnStyle)
ON_COMMAND_ID(CMD_TEXT_EFFECT_3, OnStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_TYPE_1, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_TYPE_2, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_TYPE_3, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_TYPE_5, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_WIDTH_0, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_WIDTH_1, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_WIDTH_2, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_WIDTH_3, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_WIDTH_4, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_LINE_WIDTH_5, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_TEXT_EFFECT_1, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_TEXT_EFFECT_2, OnUpdateStyle)
ON_UPDATE_COMMAND_UI(CMD_TEXT_EFFECT_3, OnUpdateStyle)
ON_COMMAND_ID(CMD_LINE_COLOUR, OnColour)
ON_COMMAND_ID(CMD_FILL_COLOUR, OnColour)
ON_COMMAND_ID(CMD_TEXT_COLOUR_14, OnColour)
ON_COMMAND_ID(CMD_TEXT_COLOUR_15, OnColour)
ON_COMMAND_ID(CMD_TEXT_COLOUR_16, OnColour)
ON_UPDATE_COMMAND_UI(CMD_LINE_COLOUR, OnUpdateColour)
ON_UPDATE_COMMAND_UI(CMD_FILL_COLOUR, OnUpdateColour)
ON_UPDATE_COMMAND_UI(CMD_TEXT_COLOUR_14, OnUpdateColour)
ON_UPDATE_COMMAND_UI(CMD_TEXT_COLOUR_15, OnUpdateColour)
ON_UPDATE_COMMAND_UI(CMD_TEXT_COLOUR_16, OnUpdateColour)
ON_COMMAND(CMD_FILL_PATTERN, OnFillPattern)
ON_UPDATE_COMMAND_UI(CMD_FILL_PATTERN, OnUpdateFillPattern)
ON_COMMAND(CMD_EDIT_UNDO, OnUndo)
ON_COMMAND(CMD_EDIT_REDO, OnRedo)
ON_UPDATE_COMMAND_UI(CMD_EDIT_UNDO, OnUpdateUndo)
ON_UPDATE_COMMAND_UI(CMD_EDIT_REDO, OnUpdateRedo)
ON_COMMAND(CMD_EDIT_CUT, OnCut)
ON_COMMAND(CMD_EDIT_COPY, OnCopy)
ON_COMMAND(CMD_EDIT_PASTE, OnPaste)
ON_COMMAND(CMD_EDIT_DUPLICATE, OnDuplicate)
ON_COMMAND(CMD_EDIT_DELETE, OnDelete)
ON_COMMAND(CMD_EDIT_DELETE_ALL, OnDeleteAll)
ON_COMMAND(CMD_EDIT_SELECT_ALL, OnSelectAll)
ON_COMMAND(CMD_EDIT_VERTICES, OnEditVertices)
ON_COMMAND(CMD_EDIT_GROUP, OnGroup)
ON_COMMAND(CMD_EDIT_UNGROUP, OnUngroup)
ON_COMMAND(CMD_ORDER_TO_FRONT, OnBringToFront)
ON_COMMAND(CMD_ORDER_TO_FRONT_MENU, OnBringToFront)
ON_COMMAND(CMD_ORDER_TO_BACK, OnSendToBack)
ON_COMMAND_ID(CMD_ORDER_BACKWARD, OnStepOrder)
ON_COMMAND_ID(CMD_ORDER_FORWARD, OnStepOrder)
ON_COMMAND_ID(CMD_PREVIOUS_SCREEN, OnNeighbourScreen)
ON_COMMAND_ID(CMD_NEXT_SCREEN, OnNeighbourScreen)
ON_UPDATE_COMMAND_UI(CMD_EDIT_CUT, OnUpdateWithItems)
ON_UPDATE_COMMAND_UI(CMD_EDIT_COPY, OnUpdateWithItems)
ON_UPDATE_COMMAND_UI(CMD_EDIT_DUPLICATE, OnUpdateWithItems)
ON_UPDATE_COMMAND_UI(CMD_EDIT_DELETE, OnUpdateWithItems)
ON_UPDATE_COMMAND_UI(CMD_ORDER_TO_FRONT, OnUpdateWithItems)
ON_UPDATE_COMMAND_UI(CMD_ORDER_TO_FRONT_MENU, OnUpdateWithItems)
ON_UPDATE_COMMAND_UI(CMD_ORDER_TO_BACK, OnUpdateWithItems)
ON_UPDATE_COMMAND_UI(CMD_EDIT_PASTE, OnUpdatePaste)
ON_UPDATE_COMMAND_UI(CMD_EDIT_DELETE_ALL, OnUpdateDeleteAll)
ON_UPDATE_COMMAND_UI(CMD_EDIT_SELECT_ALL, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(CMD_RIBBON_MENU_35054, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(CMD_RIBBON_MENU_35301, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(CMD_EDIT_VERTICES, OnUpdateEditVertices)
ON_UPDATE_COMMAND_UI(CMD_EDIT_GROUP, OnUpdateGroup)
ON_UPDATE_COMMAND_UI(CMD_EDIT_UNGROUP, OnUpdateUngroup)
ON_UPDATE_COMMAND_UI(CMD_ORDER_BACKWARD, OnUpdateStepOrder)
ON_UPDATE_COMMAND_UI(CMD_ORDER_FORWARD, OnUpdateStepOrder)
ON_UPDATE_COMMAND_UI(CMD_PREVIOUS_SCREEN, OnUpdateNeighbourScreen)
ON_UPDATE_COMMAND_UI(CMD_NEXT_SCREEN, OnUpdateNeighbourScreen)
ON_UPDATE_COMMAND_UI(CMD_OVERLAY_MENU, OnUpdateOverlayMenu)
ON_UPDATE_COMMAND_UI(CMD_OPEN_SCREENS_COMMAND, OnUpdateOpenScreensCommand)
ON_COMMAND_ID(CMD_EDIT_PROPERTIES, OnEditProperties)
ON_COMMAND_RANGE(CMD_FIGURE_PROPERTIES, CMD_PART_PROPERTIES_2, OnEditProperties)
ON_UPDATE_COMMAND_UI(CMD_EDIT_PROPERTIES, OnUpdateEditProperties)
ON_UPDATE_COMMAND_UI_RANGE(CMD_FIGURE_PROPERTIES, CMD_PART_PROPERTIES_2, OnUpdateKindProperties)
ON_MESSAGE(WM_CORE_VIEW_EDIT_SELECTION, OnEditSelectionRequest)
ON_COMMAND_ID(CMD_PART_PAGE_32908, OnPartPage)
ON_COMMAND_ID(CMD_PART_PAGE_32898, OnPartPage)
ON_COMMAND_ID(CMD_PART_PAGE_32906, OnPartPage)
ON_COMMAND_ID(CMD_PART_PAGE_32887, OnPartPage)
ON_COMMAND_ID(CMD_PART_PAGE_1229, OnPartPage)
ON_COMMAND_ID(CMD_PART_PAGE_32907, OnPartPage)
ON_UPDATE_COMMAND_UI(CMD_PART_PAGE_32908, OnUpdatePartPage)
ON_UPDATE_COMMAND_UI(CMD_PART_PAGE_32898, OnUpdatePartPage)
ON_UPDATE_COMMAND_UI(CMD_PART_PAGE_32906, OnUpdatePartPage)
ON_UPDATE_COMMAND_UI(CMD_PART_PAGE_32887, OnUpdatePartPage)
ON_UPDATE_COMMAND_UI(CMD_PART_PAGE_1229, OnUpdatePartPage)
ON_UPDATE_COMMAND_UI(CMD_PART_PAGE_32907, OnUpdatePartPage)
ON_COMMAND_RANGE(CMD_CONVERT_TO_BIT_BUTTON, CMD_CONVERT_TO_PRINT_BUTTON, OnConvertParts)
ON_COMMAND_RANGE(CMD_CONVERT_TO_NUM_INPUT, CMD_CONVERT_TO_NUM_DISPLAY, OnConvertParts)
ON_COMMAND_RANGE(CMD_CONVERT_TO_MULTI_BUTTON, CMD_CONVERT_TO_MULTI_FUNCTION, OnConvertParts)
ON_UPDATE_COMMAND_UI_RANGE(CMD_CONVERT_TO_BIT_BUTTON, CMD_CONVERT_TO_PRINT_BUTTON, OnUpdateConvertParts)
ON_UPDATE_COMMAND_UI_RANGE(CMD_CONVERT_TO_NUM_INPUT, CMD_CONVERT_TO_NUM_DISPLAY, OnUpdateConvertParts)
ON_UPDATE_COMMAND_UI_RANGE(CMD_CONVERT_TO_MULTI_BUTTON, CMD_CONVERT_TO_MULTI_FUNCTION, OnUpdateConvertParts)
ON_COMMAND(CMD_SECURITY_SETTING, OnSecuritySetting)
ON_UPDATE_COMMAND_UI(CMD_SECURITY_SETTING, OnUpdateSecuritySetting)
ON_MESSAGE(WM_CORE_VIEW_PLACE_SELECTION, OnPlaceSelection)
END_MESSAGE_MAP()

namespace
{
constexpr int kUserDelete = 1;
// The bounding-rectangle mode of the scroll extent.
constexpr WPARAM kExtentBounds = 92;
// The bounding-rectangle mode of keyboard and position editing.
constexpr WPARAM kEditBounds = 79;
// The screen record's input-order word at which the library shows the input order.
constexpr uint32_t kInputOrderShown = 2;
constexpr char kViewClassName[] = "VQScreenEditView";

// Cuts toward zero and does not round: 10.9 gives 10 and -10.9 gives -10. Scaled positions in this
// view go through it, so they all lose their fraction in the same way.
int Truncated(float value)
{
    return static_cast<int>(value);
}

// The cursor resource of each cursor type, by type.
constexpr int kToolCursors[] = {150, 133, 317, 318, 143, 287, 147, 148, 146, 275};

// The static initialiser registers the class once, on the first call, and its result holds for the
// rest of the run. A class that already exists counts as success. On failure the result is null,
// and PreCreateWindow leaves the class choice to the base.
LPCSTR ScreenViewClass()
{
    static const bool registered = []
    {
        WNDCLASSA wc = {};
        // Windows sends double-click messages only to classes with CS_DBLCLKS.
        wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
        wc.lpfnWndProc = CWnd::AfxWndProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        wc.lpszClassName = kViewClassName;
        return ::RegisterClassA(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return registered ? kViewClassName : nullptr;
}

// Without a main frame the options stay as the caller made them, so callers pass an object that is
// already usable.
void MainFrameOptions(EditorViewOptions& options)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->GetViewOptions(options);
}

// Rejects zero, negative, infinite and NaN values. SnapPoint divides by the zoom, and extents are
// multiplied by it before they are cut to integers.
bool IsUsableZoom(float zoom)
{
    return std::isfinite(zoom) && zoom > 0.0f;
}
} // namespace

// The flags are sized before any window exists, since the toggle and extent code ignores layers
// beyond the array's size.
CSevaScreenView::CSevaScreenView()
{
    GetLayerFlags().SetSize(kLayerCount);
}

BOOL CSevaScreenView::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (LPCSTR viewClass = ScreenViewClass())
        cs.lpszClass = viewClass;
    return CScrollViewEx::PreCreateWindow(cs);
}

CSevaScreenView::~CSevaScreenView()
{
    if (m_accelerators != nullptr)
        ::DestroyAcceleratorTable(m_accelerators);
}

// The table is loaded only if it is still missing, so a second initial update does not load it
// again. SendMessage returns after the frame has dealt with the fit command, so the scroll sizes
// are worked out afterwards.
void CSevaScreenView::OnInitialUpdate()
{
    CScrollViewEx::OnInitialUpdate();
    if (m_accelerators == nullptr)
        m_accelerators =
            ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_SEVA_SCREEN_VIEW_ACCELERATORS));
    if (CFrameWnd* frame = GetParentFrame())
        frame->SendMessage(WM_COMMAND, CMD_FRAME_FIT_TO_SCREEN, 0);
    UpdateScrollSizes();
    ::SetClassLongPtrA(m_hWnd, GCLP_HBRBACKGROUND,
                       reinterpret_cast<LONG_PTR>(::GetStockObject(LTGRAY_BRUSH)));
}

// The edit keys become the view's own commands before the base sees them.
BOOL CSevaScreenView::PreTranslateMessage(MSG* pMsg)
{
    // Only messages meant for this very window are translated; keys typed into a child window stay
    // with the child.
    if (m_accelerators != nullptr && pMsg->hwnd == m_hWnd &&
        ::TranslateAcceleratorA(m_hWnd, m_accelerators, pMsg))
        return TRUE;
    return CScrollViewEx::PreTranslateMessage(pMsg);
}

// A document change can move objects past the old extent, so the scroll sizes are worked out again
// after each update.
void CSevaScreenView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CScrollViewEx::OnUpdate(pSender, lHint, pHint);
    UpdateScrollSizes();
}

// Lends the library the main frame's options for the length of one paint. Both exchanges must run,
// or the library would keep this view's options, so nothing between them may return early.
void CSevaScreenView::OnDraw(HDC hDC)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    CDC dc;
    dc.Attach(hDC);
    ScreenFileRequest detail;
    detail.CopyFrom(document->GetScreenRecord());
    // Goes out holding the main frame's options and comes back holding the library's former ones.
    // That is why the drawing below needs its own copy in options.
    EditorViewOptions previous;
    MainFrameOptions(previous);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(previous));
    EditorViewOptions options;
    MainFrameOptions(options);
    DrawLayers(&dc, &detail, CSevaChildFrame::IsShowAllOverlayScreens(), &options);
    // The library keeps its previous options, with the input-order display of this screen.
    previous.m_ShowInputOrder = detail.InputOrder() == kInputOrderShown ? 1 : 0;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(previous));
    // The context belongs to the caller; the CDC destructor would delete it if it were still
    // attached.
    dc.Detach();
}

BOOL CSevaScreenView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

// Extends the extent to the objects' far corner and never shrinks it. The offset is unzoomed and
// so is added before scaling: an end at x = 700 with offset 100 and zoom 1.5 gives 1200, which
// replaces a width of 960 but not one of 1300.
void CSevaScreenView::GrowToObjects(CSize& extent, const CObjectGroupList& objects, CPoint offset, float zoom)
{
    FigureRecord request;
    request.m_Objects = objects;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, kExtentBounds, Ptr(request));
    const int right = Truncated(static_cast<float>(request.m_EndPoint.x + offset.x) * zoom);
    const int bottom = Truncated(static_cast<float>(request.m_EndPoint.y + offset.y) * zoom);
    extent.cx = std::max<LONG>(extent.cx, right);
    extent.cy = std::max<LONG>(extent.cy, bottom);
}

// Starts from the screen's own size, so the extent is never smaller than the screen, and then
// grows with each visible overlay and with the document's objects. A nonzero second argument
// measures at zoom 1. Without a document the extent is 0, 0.
void CSevaScreenView::GetScreenExtent(CSize& extent, BOOL unscaled)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
    {
        extent = CSize(0, 0);
        return;
    }
    const float zoom = unscaled ? 1.0f : GetViewZoom();
    ScreenFileRequest& screen = document->GetScreenRecord();
    extent = CSize(Truncated(screen.ScreenWidth() * zoom), Truncated(screen.ScreenHeight() * zoom));
    CUIntArray& layers = GetLayerFlags();
    for (int i = 0; i < screen.LinkedScreens().GetSize(); ++i)
    {
        auto* entry = static_cast<SmallFlagsRecord*>(screen.LinkedScreens().GetAt(i));
        CObjectGroupList overlay;
        // The order of the tests matters: the entry is checked for null before its key is read,
        // and the index is checked before the flag. The linked screen at position i belongs to
        // flag i. An overlay whose list is not cached adds nothing.
        if (entry == nullptr || i >= layers.GetSize() || layers[i] == 0 ||
            !CScreenDocBase::CopyCachedList(entry->m_ScreenKey, overlay) || overlay.GetItemCount() == 0)
            continue;
        GrowToObjects(extent, overlay, CPoint(entry->X(), entry->Y()), zoom);
    }
    // Every paint asks for the extent: the library reads the document's own list, not a copy of it.
    const CObjectGroupList* own = document->GetObjectList();
    if (own != nullptr && own->GetItemCount() > 0)
        GrowToObjects(extent, *own, CPoint(0, 0), zoom);
}

// Converts the point to unzoomed coordinates, lets the grid module move it, and scales it back. At
// zoom 2 a point at x = 205 becomes 102; if the grid answers 100, the point ends at 200. The
// result is 1 on every path, so it does not tell whether the point moved.
int CSevaScreenView::SnapPoint(CPoint& point, int handle)
{
    int32_t snapping = 0;
    int32_t suspended = 0;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, Ptr(snapping));
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_SUSPENDED, 0, Ptr(suspended));
    CScreenDocBase* document = GetScreenDocument();
    if ((snapping == 0 && suspended != 1) || document == nullptr)
        return 1;
    const float zoom = GetViewZoom();
    ScreenFileRequest& screen = document->GetScreenRecord();
    // The limits are scaled because the point still is. A point past the right or bottom edge of
    // the screen is left where it is.
    if (point.x > Truncated(screen.ScreenWidth() * zoom) || point.y > Truncated(screen.ScreenHeight() * zoom))
        return 1;
    POINT panel = {Truncated(point.x / zoom), Truncated(point.y / zoom)};
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_SNAP_POINT, static_cast<WPARAM>(handle), Ptr(panel));
    point = CPoint(Truncated(panel.x * zoom), Truncated(panel.y * zoom));
    return 1;
}

// A cursor the resource library lacks is the arrow; a type outside the table gives no cursor.
void CSevaScreenView::SetToolCursor(int cursorType)
{
    const int count = static_cast<int>(sizeof(kToolCursors) / sizeof(kToolCursors[0]));
    if (cursorType < 0 || cursorType >= count)
    {
        ::SetCursor(nullptr);
        return;
    }
    HCURSOR cursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kToolCursors[cursorType]));
    ::SetCursor(cursor != nullptr ? cursor : SystemCursors::Get(IDC_ARROW));
}

// The caller passes room for two 32-bit integers, width first and then height. A nonzero wParam
// asks for the unzoomed extent. The reply is 0 only when no buffer is given.
LRESULT CSevaScreenView::OnGetExtent(WPARAM wParam, LPARAM lParam)
{
    auto* size = ParamAs<int32_t>(lParam);
    if (size == nullptr)
        return 0;
    CSize extent;
    GetScreenExtent(extent, wParam != 0);
    size[0] = extent.cx;
    size[1] = extent.cy;
    return 1;
}

// A record without a usable zoom keeps the document's.
LRESULT CSevaScreenView::OnBindScreenRecord(WPARAM wParam, LPARAM lParam)
{
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    return record != nullptr ? BindScreenRecord(static_cast<BOOL>(wParam), *record) : 0;
}

// Works on the caller's record in place, so the caller gets back the view's window handle and a
// usable zoom. The zoom has to be settled before UpdateDetail, which receives the completed
// record.
int CSevaScreenView::BindScreenRecord(BOOL modified, ScreenFileRequest& record)
{
    auto* document = dynamic_cast<CDocumentEx*>(GetDocument());
    if (document == nullptr)
        return 0;
    GetTrackingRecord().m_OwnerKey = record.m_OwnerKey;
    // The record's first window is the frame the project manager keeps; the view goes into the second.
    record.m_Window2 = static_cast<uint32_t>(reinterpret_cast<UINT_PTR>(m_hWnd));
    if (!IsUsableZoom(record.m_ZoomFactor))
        record.m_ZoomFactor = document->GetZoom();
    const float zoom = record.m_ZoomFactor;
    document->SetZoom(zoom);
    document->UpdateDetail(modified, record);
    // Runs after the document has its new zoom and details, as the scroll area depends on both.
    UpdateScrollSizes();
    TellMainFrameZoom(zoom);
    return 1;
}

// The message carries the address of this parameter, so it must be sent and not posted: the value
// is gone once the method returns.
void CSevaScreenView::TellMainFrameZoom(float zoom)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_CORE_MAIN_SET_ZOOM_SLIDER, reinterpret_cast<WPARAM>(&zoom), 0);
}

// The command's distance from the first layer command is the flag's index, and the message map's
// range keeps it from being negative. An index beyond the array changes nothing.
void CSevaScreenView::OnToggleLayer(UINT commandId)
{
    CUIntArray& layers = GetLayerFlags();
    const int layer = static_cast<int>(commandId - CMD_VIEW_OVERLAY_LAYER_FIRST);
    if (layer >= layers.GetSize())
        return;
    layers[layer] = layers[layer] != 0 ? 0 : 1;
    Invalidate(FALSE);
    CSize extent;
    // An overlay can reach past the screen's edge, so switching it on or off can change how far
    // the view scrolls.
    GetScreenExtent(extent, FALSE);
    SetScrollSizes(MM_TEXT, extent);
}

void CSevaScreenView::OnUpdateToggleLayer(CCmdUI* pCmdUI)
{
    CUIntArray& layers = GetLayerFlags();
    const int layer = static_cast<int>(pCmdUI->m_nID - CMD_VIEW_OVERLAY_LAYER_FIRST);
    // While all overlay screens are shown, the single switches are disabled, but the check marks
    // still give each layer's own flag.
    pCmdUI->Enable(!CSevaChildFrame::IsShowAllOverlayScreens());
    pCmdUI->SetCheck(layer < layers.GetSize() && layers[layer] != 0 ? 1 : 0);
}

// The project manager applies a confirmed zoom to every screen and every open screen window.
void CSevaScreenView::OnZoom()
{
    CScreenDocBase* document = GetScreenDocument();
    float zoom = document != nullptr ? document->GetZoom() : 1.0f;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_ZOOM_PERCENT, Ptr(zoom)) != IDOK ||
        !IsUsableZoom(zoom))
        return;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_ZOOM_FACTOR, 0, Ptr(zoom));
    TellMainFrameZoom(zoom);
}

void CSevaScreenView::OnUpdateZoom(CCmdUI*) {}

void CSevaScreenView::OnRedraw()
{
    Invalidate(TRUE);
}

// Brings the tooltip tools in line with the objects' present names and rectangles. Tools are
// numbered from 1 without gaps, so existing ones are reused, missing ones added and surplus ones
// removed at the end.
void CSevaScreenView::OnPeriodicUpdate()
{
    CScreenDocBase* document = GetScreenDocument();
    CToolTipCtrlEx& tips = GetToolTip();
    if (document == nullptr || tips.GetSafeHwnd() == nullptr)
        return;
    ObjectNameRectList answers;
    FigureRecord request;
    document->CopyObjectsTo(request.m_Objects);
    // A reply of 0 leaves the present tools as they are, unlike an answer with no entries, which
    // removes them all.
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECT_AND_NAME, reinterpret_cast<WPARAM>(&answers),
                   Ptr(request)) == 0)
        return;
    const int count = static_cast<int>(answers.m_Entries.size());
    if (count == 0)
        tips.DeleteAllTools();
    const float zoom = GetViewZoom();
    // The tip control shows the first tool whose rectangle holds the mouse, and the library answers the
    // objects bottom first: tool 1 is the topmost object, so that where objects overlap the tip names
    // the one a click there selects and a double click opens.
    for (int s = 0; s < count; ++s)
    {
        // Reads the answers backwards: with three entries, s = 0 takes entry 2 and makes it tool
        // 1.
        const ObjectNameRect& answer = answers.m_Entries[count - 1 - s];
        const RECT zoomed = {Truncated(answer.m_Rect.left * zoom), Truncated(answer.m_Rect.top * zoom),
                             Truncated(answer.m_Rect.right * zoom), Truncated(answer.m_Rect.bottom * zoom)};
        const UINT_PTR id = static_cast<UINT_PTR>(s) + 1;
        RECT rect;
        CString text;
        if (!tips.GetToolInfo(this, id, rect, text))
        {
            tips.AddTool(this, answer.m_Name, &zoomed, id);
            continue;
        }
        // Rectangle and text are sent only when they differ, so a periodic call with nothing
        // changed does not touch the tool.
        if (!::EqualRect(&rect, &zoomed))
            tips.SetToolRect(this, id, &zoomed);
        if (text != answer.m_Name)
            tips.UpdateTipText(answer.m_Name, this, id);
    }
    // The count is read once, before the loop deletes anything. With 3 objects and 5 tools, ids 4
    // and 5 go; reading the count again after deleting 4 would end the loop with 5 still there.
    const int tools = tips.GetToolCount();
    for (int id = count + 1; id <= tools; ++id)
        tips.DelTool(this, static_cast<UINT_PTR>(id));
}

// Works in two stages. First it corrects the drag's end point so that the moved selection lies
// inside the draw area and below a title bar; then it scrolls until that corrected position is
// visible. The drag distance is the tracking record's end point less its start point.
void CSevaScreenView::KeepSelectionInView(int titleBarHeight)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    FigureRecord& tracking = GetTrackingRecord();
    FigureRecord request;
    request.m_Objects = document->GetSelection();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, kEditBounds, Ptr(request));
    const float zoom = GetViewZoom();
    CRect selection(Truncated(request.m_StartPoint.x * zoom), Truncated(request.m_StartPoint.y * zoom),
                    Truncated(request.m_EndPoint.x * zoom), Truncated(request.m_EndPoint.y * zoom));
    selection.NormalizeRect();
    CRect shifted = selection;
    shifted.OffsetRect(tracking.m_EndPoint.x - tracking.m_StartPoint.x,
                       tracking.m_EndPoint.y - tracking.m_StartPoint.y);
    const CRect area = GetDrawArea();
    // A reference, so each correction below goes straight into the tracking record and outlives
    // this call.
    CPoint& current = tracking.m_EndPoint;
    const int draggedY = current.y;
    // Each edge is compared with the position before any correction. In an area ending at 800, a
    // selection dragged to 750 through 850 overhangs by 50, so the end point moves back by 50.
    if (shifted.left < area.left)
        current.x += area.left - shifted.left;
    if (shifted.top < area.top)
        current.y += area.top - shifted.top;
    if (shifted.right > area.right)
        current.x -= shifted.right - area.right;
    if (shifted.bottom > area.bottom)
        current.y -= shifted.bottom - area.bottom;
    // Below a title bar the top ends at the bar's height, counted from where the area's edge put it.
    const int correctedTop = shifted.top + (current.y - draggedY);
    if (titleBarHeight > 0 && shifted.top < titleBarHeight &&
        shifted.left < document->GetScreenRecord().ScreenWidth())
        current.y += titleBarHeight - correctedTop;

    // Moves the original rectangle by the corrected distance; shifted still holds the uncorrected
    // position.
    selection.OffsetRect(current.x - tracking.m_StartPoint.x, current.y - tracking.m_StartPoint.y);
    const CRect visible = GetVisibleRect();
    const POINT topLeft = {selection.left, selection.top};
    const POINT bottomRight = {selection.right, selection.bottom};
    // PtInRect excludes the right and bottom edges, so a selection that ends exactly on one does
    // not return here. The scroll position then stays the same and the view is only repainted.
    if (::PtInRect(&visible, topLeft) && ::PtInRect(&visible, bottomRight))
        return;
    CPoint scroll = GetScrollPosition();
    // The left and top edges take precedence: when a selection overhangs the visible part on both
    // sides, the scroll goes to its beginning.
    if (selection.left < visible.left)
        scroll.x += selection.left - visible.left;
    else if (selection.right > visible.right)
        scroll.x += selection.right - visible.right;
    if (selection.top < visible.top)
        scroll.y += selection.top - visible.top;
    else if (selection.bottom > visible.bottom)
        scroll.y += selection.bottom - visible.bottom;
    // Pending painting is finished at the old position before the contents move. The second
    // UpdateWindow repaints at once, so the view keeps up with the drag instead of waiting for the
    // message queue.
    UpdateWindow();
    ScrollToPosition(scroll);
    Invalidate(FALSE);
    UpdateWindow();
}

// Repaints without erasing and answers 1 in every case, so the reply does not say whether anything
// was deleted.
int CSevaScreenView::OnDeleteRequest()
{
    DeleteSelection(kUserDelete);
    Invalidate(FALSE);
    return 1;
}

// Like the delete request it always answers 1, but it leaves repainting to ClearSelection or the
// caller.
int CSevaScreenView::OnClearSelectionRequest()
{
    ClearSelection();
    return 1;
}

