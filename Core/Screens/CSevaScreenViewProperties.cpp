// The property dialogs of the screen view: the properties of the selection or of the screen, the
// commands that open a part on a page or state, the state pictures, the conversion of parts into
// another kind, the security setting of parts or screens and the main frame's position and size
// fields. The dialogs run inside the screen-object library and the project manager; the view
// brackets them with its undo entry, the library's view options and the redraw flag.
#include "CCmdUI.h"
#include "CDWordArray.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "MessageParam.h"
#include "Panes/CScreenListView.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens/CDocumentEx.h"
#include "Screens/CSevaScreenView.h"
#include "Screens/SelectionTypeCodes.h"
#include "Screens/CommandRows.h"
#include "Screens/GridFrameSuspension.h"
#include "Screens/LibraryViewScale.h"
#include "Screens/ObjectTextWatch.h"
#include "Screens/ScreenViewCommands.h"
#include "SeriesTable.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kFigureSection = 0;
constexpr uint32_t kPartsSection = 1;
// The bounding-rectangle mode of keyboard and position editing.
constexpr WPARAM kEditBounds = 79;
// WM_SE_SET_STATE around a part's sheet opened on a page.
constexpr WPARAM kPageStateOpen = 2;
constexpr WPARAM kPageStateClear = 0;
constexpr LPARAM kSecondarySectionHint = -1;
constexpr int32_t kUnchanged = -1;
constexpr UINT kSizeFields[] = {59397, 59398};

// The library's state-picture operations.
enum class StateOperation
{
    Picture,
    Figure,
};

// A command that opens a part on a page or state: the value the part takes first, the question that
// decides whether the state operation runs, and whether the library's sheet is bracketed by the page
// state. The conditional rows are enabled only for the kinds WM_SE_QUERY_19 answers.
struct PartPageRow
{
    UINT command;
    WPARAM value;
    UINT query;
    WPARAM queryState;
    StateOperation operation;
    int operationState;
    bool bracketed;
    bool conditional;
};
constexpr PartPageRow kPartPageRows[] = {
    {CMD_PART_PAGE_32908, 3, WM_SE_QUERY_23, 0, StateOperation::Picture, 1, false, false},
    {CMD_PART_PAGE_32898, 4, WM_SE_QUERY_23, 1, StateOperation::Picture, 1, true, false},
    {CMD_PART_PAGE_32906, 5, WM_SE_QUERY_23, 0, StateOperation::Picture, 0, true, true},
    {CMD_PART_PAGE_32887, 0, WM_SE_QUERY_18, 0, StateOperation::Figure, 0, false, false},
    {CMD_PART_PAGE_1229, 2, WM_SE_QUERY_18, 0, StateOperation::Figure, 0, true, true},
    {CMD_PART_PAGE_32907, 1, WM_SE_QUERY_18, 1, StateOperation::Figure, 1, true, false},
};

// A conversion of parts: the kinds it takes and whether a part already of the target kind refuses it.
struct ConvertRow
{
    UINT command;
    int32_t target;
    int32_t kinds[6];
    int kindCount;
    bool refusesOwnKind;
};
constexpr ConvertRow kConvertRows[] = {
    {CMD_CONVERT_TO_BIT_BUTTON,
     TYPE_BIT_BUTTON,
     {TYPE_BIT_BUTTON, TYPE_WORD_BUTTON, TYPE_SCREEN_BUTTON, TYPE_KEY_BUTTON, TYPE_MULTI_BUTTON},
     5,
     true},
    {CMD_CONVERT_TO_WORD_BUTTON,
     TYPE_WORD_BUTTON,
     {TYPE_BIT_BUTTON, TYPE_WORD_BUTTON, TYPE_SCREEN_BUTTON, TYPE_KEY_BUTTON, TYPE_MULTI_BUTTON},
     5,
     true},
    {CMD_CONVERT_TO_SCREEN_BUTTON,
     TYPE_SCREEN_BUTTON,
     {TYPE_BIT_BUTTON, TYPE_WORD_BUTTON, TYPE_SCREEN_BUTTON, TYPE_KEY_BUTTON, TYPE_MULTI_BUTTON},
     5,
     true},
    {CMD_CONVERT_TO_KEY_BUTTON,
     TYPE_KEY_BUTTON,
     {TYPE_BIT_BUTTON, TYPE_WORD_BUTTON, TYPE_SCREEN_BUTTON, TYPE_KEY_BUTTON, TYPE_MULTI_BUTTON},
     5,
     true},
    {CMD_CONVERT_TO_PRINT_BUTTON,
     TYPE_PRINT_BUTTON,
     {TYPE_BIT_BUTTON, TYPE_WORD_BUTTON, TYPE_SCREEN_BUTTON, TYPE_KEY_BUTTON, TYPE_MULTI_BUTTON, TYPE_PRINT_BUTTON},
     6,
     true},
    {CMD_CONVERT_TO_MULTI_BUTTON,
     TYPE_MULTI_BUTTON,
     {TYPE_BIT_BUTTON, TYPE_WORD_BUTTON, TYPE_SCREEN_BUTTON, TYPE_KEY_BUTTON, TYPE_PRINT_BUTTON},
     5,
     false},
    {CMD_CONVERT_TO_MULTI_FUNCTION,
     TYPE_MULTI_FUNCTION_COMMAND,
     {TYPE_BIT_COMMAND, TYPE_WORD_COMMAND, TYPE_SCREEN_COMMAND, TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND},
     5,
     false},
    {CMD_CONVERT_TO_NUM_INPUT, TYPE_NUM_INPUT, {TYPE_NUM_INPUT, TYPE_NUM_DISPLAY}, 2, true},
    {CMD_CONVERT_TO_NUM_DISPLAY, TYPE_NUM_DISPLAY, {TYPE_NUM_INPUT, TYPE_NUM_DISPLAY}, 2, true},
};

int32_t TypeOf(uint32_t reference)
{
    int32_t type = -1;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_OBJECT_TYPE, reinterpret_cast<WPARAM>(&reference), Ptr(type));
    return type;
}

// The type of the item at the last position an object count reaches, read as the items come.
int32_t LastTypeByObjectCount(const CObjectGroupList& selection)
{
    int32_t type = -1;
    for (int i = 0; i < selection.GetObjectCount(); ++i)
        type = TypeOf(selection.GetObjectReference(i));
    return type;
}

bool IsCommandKind(int32_t type)
{
    return (type >= TYPE_BIT_COMMAND && type <= TYPE_TIMER) || type == TYPE_PRINT_COMMAND ||
           type == TYPE_SCRIPT_COMMAND || type == TYPE_MULTI_FUNCTION_COMMAND;
}

bool KindAllowed(const ConvertRow& row, int32_t type)
{
    for (int i = 0; i < row.kindCount; ++i)
        if (row.kinds[i] == type)
            return !(row.refusesOwnKind && type == row.target);
    return false;
}

bool Convertible(const ConvertRow& row, const CObjectGroupList& selection)
{
    if (selection.GetObjectCountInSection(kPartsSection) == 0)
        return false;
    for (int i = 0; i < selection.GetItemCount(); ++i)
    {
        const uint32_t reference = selection.GetObjectReference(i);
        if (reference != 0 && !KindAllowed(row, TypeOf(reference)))
            return false;
    }
    return true;
}

BOOL IsLibraryScreen(uint32_t key)
{
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, key, 0) != 0;
}

BOOL SecurityInUse()
{
    int32_t flag = 0;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, Ptr(flag));
    return flag != 0;
}

bool IsSizeField(UINT fieldId)
{
    return fieldId == kSizeFields[0] || fieldId == kSizeFields[1];
}

LONG KeptOr(LONG value, LONG current)
{
    return value == kUnchanged ? current : value;
}
} // namespace

uint32_t CSevaScreenView::PropertyUndoCode(ScreenObjectRecord& packet)
{
    int32_t kind = -1;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_KEY_GROUP_KIND, reinterpret_cast<WPARAM>(&kind),
                   Ptr(packet)) == 0)
        return UNDO_OP_PROPERTIES;
    const CoreViewSeries& views = CoreSeries().views;
    for (int32_t row = 0; row < views.compositeUndoCodeCount; ++row)
        if (views.compositeUndoCodes[row].compositeKind == kind)
            return views.compositeUndoCodes[row].undoCode;
    return UNDO_OP_PROPERTIES;
}

int CSevaScreenView::EditInLibrary(UINT request, ScreenObjectRecord& packet)
{
    const uint32_t undo = PropertyUndoCode(packet);
    const bool pushed = PushUndo(undo, packet) != 0;
    LibraryViewScale scale;
    const bool applied = SendToSlot(SLOT_SCREEN_ENTITIES, request, 0, Ptr(packet)) == 1;
    if (!applied && pushed)
        DropNewestUndo(undo);
    return applied ? 1 : 0;
}

void CSevaScreenView::EditSelection()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    SendMessage(WM_CORE_VIEW_SET_REDRAW, 0, 0);
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    if (packet.m_Objects.GetObjectCount() == 0)
    {
        CFrameWnd* frame = GetParentFrame();
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_LIST_COMMAND,
                   reinterpret_cast<WPARAM>(frame != nullptr ? frame->GetSafeHwnd() : nullptr), 0);
    }
    else if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_IS_GROUP_EDITABLE, 0, Ptr(packet.m_Objects)) == 1)
    {
        const ObjectTextWatch texts(packet.m_Objects.GetObjectReference(0));
        if (EditInLibrary(WM_SE_EDIT_SELECTION, packet) == 1)
        {
            document->UpdateAllViews(nullptr, 0);
            document->SetModifiedFlag(TRUE);
            UpdateScrollSizes();
            texts.SignalIfRenamed();
        }
        NotifySelectionChanged();
    }
    SendMessage(WM_CORE_VIEW_SET_REDRAW, 1, 0);
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->RefreshOverlayDropDown(this);
}

void CSevaScreenView::OnEditProperties(UINT)
{
    EditSelection();
    Invalidate(TRUE);
}

LRESULT CSevaScreenView::OnEditSelectionRequest(WPARAM, LPARAM)
{
    EditSelection();
    return 1;
}

// With nothing selected the screen's own properties are offered, except for a library screen.
void CSevaScreenView::OnUpdateEditProperties(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    CObjectGroupList selection = document->GetSelection();
    if (selection.GetObjectCount() > 0)
        pCmdUI->Enable(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_IS_GROUP_EDITABLE, 0, Ptr(selection)) != 0);
    else
        pCmdUI->Enable(!IsLibraryScreen(document->GetScreenKey()));
}

// The kind of the item an object count reaches decides: figures, texts, or parts other than commands.
// Objects that the library cannot edit as one group (a part beside a figure, kinds of two families)
// open nothing, so their entries show greyed rather than doing nothing.
void CSevaScreenView::OnUpdateKindProperties(CCmdUI* pCmdUI)
{
    const CObjectGroupList* selection = SelectionOrNull();
    const bool figuresOnly = pCmdUI->m_nID == CMD_FIGURE_PROPERTIES || pCmdUI->m_nID == CMD_TEXT_PROPERTIES;
    if (selection == nullptr || selection->GetObjectCount() == 0 ||
        (figuresOnly && selection->GetObjectCountInSection(kFigureSection) == 0) ||
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_IS_GROUP_EDITABLE, 0, Ptr(*selection)) == 0)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    const int32_t type = LastTypeByObjectCount(*selection);
    if (pCmdUI->m_nID == CMD_FIGURE_PROPERTIES)
        pCmdUI->Enable(type >= TYPE_LINE && type <= TYPE_PIE);
    else if (pCmdUI->m_nID == CMD_TEXT_PROPERTIES)
        pCmdUI->Enable(type == TYPE_TEXT);
    else
        pCmdUI->Enable(type >= 0 && !IsCommandKind(type));
}

void CSevaScreenView::RunStateOperation(UINT request, int state)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    SendMessage(WM_CORE_VIEW_SET_REDRAW, 0, 0);
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    if (packet.m_Objects.GetObjectCount() > 0 &&
        SendToSlot(SLOT_SCREEN_ENTITIES, request, static_cast<WPARAM>(state), Ptr(packet)) == 1)
    {
        document->UpdateAllViews(nullptr, 0);
        document->SetModifiedFlag(TRUE);
        UpdateScrollSizes();
    }
    SendMessage(WM_CORE_VIEW_SET_REDRAW, 1, 0);
}

void CSevaScreenView::EditStatePicture(int state, int)
{
    RunStateOperation(WM_SE_EDIT_STATE_FONT, state);
}

void CSevaScreenView::EditStateFigure(int state, int)
{
    RunStateOperation(WM_SE_PICK_STATE_MESSAGE, state);
}

void CSevaScreenView::OnPartPage(UINT commandId)
{
    const PartPageRow* row = FindCommandRow(kPartPageRows, commandId);
    CScreenDocBase* document = GetScreenDocument();
    if (row == nullptr || document == nullptr || document->GetSelection().GetItemCount() == 0)
        return;
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_VALUE, row->value, Ptr(packet));
    if (SendToSlot(SLOT_SCREEN_ENTITIES, row->query, row->queryState, Ptr(packet)) == 1)
    {
        if (row->operation == StateOperation::Picture)
            EditStatePicture(row->operationState, 0);
        else
            EditStateFigure(row->operationState, 0);
    }
    else
    {
        if (row->bracketed)
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_STATE, kPageStateOpen, Ptr(packet));
        EditSelection();
        if (row->bracketed)
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_STATE, kPageStateClear, Ptr(packet));
    }
    Invalidate(TRUE);
}

void CSevaScreenView::OnUpdatePartPage(CCmdUI* pCmdUI)
{
    const PartPageRow* row = FindCommandRow(kPartPageRows, pCmdUI->m_nID);
    const CObjectGroupList* selection = SelectionOrNull();
    if (row == nullptr || !row->conditional)
    {
        pCmdUI->Enable(row != nullptr);
        return;
    }
    int32_t flag = 0;
    ScreenObjectRecord packet;
    if (selection != nullptr)
        packet.m_Objects = *selection;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_19, reinterpret_cast<WPARAM>(&flag), Ptr(packet));
    pCmdUI->Enable(flag != 0);
}

// The library converts the parts, updates the document through the frame and records the undo entry.
void CSevaScreenView::OnConvertParts(UINT commandId)
{
    const ConvertRow* row = FindCommandRow(kConvertRows, commandId);
    const CObjectGroupList* selection = SelectionOrNull();
    if (row == nullptr || selection == nullptr)
        return;
    CObjectGroupList parts;
    parts.SetLayout(CScreenDocBase::ListLayout());
    parts.Append(*selection);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RECREATE_PARTS, static_cast<WPARAM>(row->target), Ptr(parts));
}

void CSevaScreenView::OnUpdateConvertParts(CCmdUI* pCmdUI)
{
    const ConvertRow* row = FindCommandRow(kConvertRows, pCmdUI->m_nID);
    const CObjectGroupList* selection = SelectionOrNull();
    pCmdUI->Enable(row != nullptr && selection != nullptr && Convertible(*row, *selection));
}

BOOL CSevaScreenView::EditPartSecurity()
{
    CScreenDocBase* document = GetScreenDocument();
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_TEST_LIST_OPTION, 0, Ptr(packet.m_Objects)) != 1)
        return FALSE;
    if (EditInLibrary(WM_SE_EDIT_LIST_NUMBERS, packet) == 1)
    {
        const bool figureFirst =
            packet.m_Objects.GetItemCount() > 0 && packet.m_Objects.FindSection(0) == kFigureSection;
        document->UpdateAllViews(this, figureFirst ? kSecondarySectionHint : 0);
        document->SetModifiedFlag(TRUE);
        UpdateScrollSizes();
    }
    return TRUE;
}

// Selected parts take their security numbers from the library's dialog; without objects the project
// manager sets the screen's own.
void CSevaScreenView::OnSecuritySetting()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    // The screens last picked in the screen list take the setting in place of this screen's objects.
    CDWordArray picked;
    if (CScreenListView::GetSelectedScreens(picked) > 0)
    {
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_SCREEN_SECURITY_GROUP, 0, Ptr(picked));
        return;
    }
    const CObjectGroupList* objects = document->GetObjectList();
    if (objects != nullptr && objects->GetObjectCount() > 0 && document->GetSelection().GetObjectCount() > 0)
    {
        SendMessage(WM_CORE_VIEW_SET_REDRAW, 0, 0);
        EditPartSecurity();
        SendMessage(WM_CORE_VIEW_SET_REDRAW, 1, 0);
        return;
    }
    CDWordArray keys;
    keys.Add(document->GetScreenKey());
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_SCREEN_SECURITY_GROUP, 0, Ptr(keys));
    Invalidate(TRUE);
}

void CSevaScreenView::OnUpdateSecuritySetting(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    CObjectGroupList selection = document->GetSelection();
    pCmdUI->Enable(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_TEST_LIST_OPTION, 0, Ptr(selection)) != 0 &&
                   !IsLibraryScreen(document->GetScreenKey()) && SecurityInUse());
}

LRESULT CSevaScreenView::OnPlaceSelection(WPARAM, LPARAM lParam)
{
    const auto* placement = ParamAs<ActiveObjectsPlacement>(lParam);
    if (placement == nullptr)
        return 0;
    return ApplyPositionEntry(placement->m_Figure, static_cast<UINT>(placement->m_CommandId),
                              placement->m_Rect);
}

int CSevaScreenView::ApplyPositionEntry(BOOL block, UINT fieldId, const RECT& rect)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return 1;
    GridFrameSuspension unsnapped;
    FigureRecord bounds;
    bounds.m_Objects = document->GetSelection();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, kEditBounds, Ptr(bounds));
    const RECT current = {bounds.m_StartPoint.x, bounds.m_StartPoint.y, bounds.m_EndPoint.x,
                          bounds.m_EndPoint.y};
    FigureRecord& tracking = GetTrackingRecord();
    tracking.m_StartPoint = bounds.m_StartPoint;
    tracking.m_EndPoint = bounds.m_EndPoint;
    if (block)
        ApplyBlockEntry(fieldId, rect, current);
    else
        ApplySingleEntry(fieldId, rect, current);
    return 1;
}

// The library sizes one object (but a line, whose words are its end point) by its extent from its left
// and top edges, and several objects by the edges of their common rectangle.
bool CSevaScreenView::TakesExtent(const CObjectGroupList& list)
{
    if (list.GetItemCount() != 1)
        return false;
    CDWordArray codes;
    return GetSelectionTypeCodes(list, codes) && codes.GetSize() == 1 && static_cast<int32_t>(codes[0]) != TYPE_LINE;
}

// A block ends in the mode it started in: vertex editing again after vertex editing, else idle.
void CSevaScreenView::ApplyBlockEntry(UINT fieldId, const RECT& rect, const RECT& bounds)
{
    CScreenDocBase* document = GetScreenDocument();
    const bool size = IsSizeField(fieldId);
    const uint32_t undo = size ? UNDO_OP_RESIZE : UNDO_OP_MOVE;
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    const bool pushed = PushUndo(undo, packet) != 0;
    FigureRecord target;
    target.m_Objects = document->GetSelection();
    target.m_StartPoint = CPoint(bounds.left, bounds.top);
    target.m_EndPoint = CPoint(bounds.right, bounds.bottom);
    RECT values = rect;
    if (size && TakesExtent(target.m_Objects))
        values = RECT{rect.left, rect.top, rect.right - KeptOr(rect.left, bounds.left),
                      rect.bottom - KeptOr(rect.top, bounds.top)};
    if (!size)
        target.m_EndPoint = CPoint(KeptOr(rect.left, bounds.left), KeptOr(rect.top, bounds.top));
    const UINT request = size ? WM_SE_SET_POSITION : WM_SE_MOVE_TO;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, request, reinterpret_cast<WPARAM>(&values), Ptr(target)) == 0 &&
        pushed)
        DropNewestUndo(undo);
    document->SetModifiedFlag(TRUE);
    SetMouseMode(GetMouseMode() == kModePointEditMoving ? kModePointEdit : kModeIdle);
    Invalidate(FALSE);
}

// One object is moved or resized as the mouse would, at zoom 1 so that panel and view points agree.
void CSevaScreenView::ApplySingleEntry(UINT fieldId, const RECT& rect, const RECT& bounds)
{
    FigureRecord& tracking = GetTrackingRecord();
    if (IsSizeField(fieldId))
    {
        tracking.m_StartPoint = CPoint(bounds.right, bounds.bottom);
        const CPoint corner(KeptOr(rect.right, bounds.right), KeptOr(rect.bottom, bounds.bottom));
        tracking.m_EndPoint = corner;
        LibraryViewScale unzoomed(1.0f);
        SetMouseMode(kModeResizing);
        CScrollViewEx::OnLButtonUp(0, corner);
        return;
    }
    auto* document = dynamic_cast<CDocumentEx*>(GetScreenDocument());
    if (document == nullptr)
        return;
    const float zoom = document->GetZoom();
    document->SetZoom(1.0f);
    EndMove(CPoint(KeptOr(rect.left, bounds.left), KeptOr(rect.top, bounds.top)), 0, 0);
    document->SetZoom(zoom);
}
