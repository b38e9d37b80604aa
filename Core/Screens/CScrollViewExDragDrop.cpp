// Drag and drop on the editing view: the selection moved or copied within the view and between
// screens, and new objects from palette entries and picture files. A drag carries only a drag
// number; the payload is found among the drags in flight in this process, and anything else that
// is dropped is refused.
#include "Screens/CScrollViewEx.h"

#include "COleDataObject.h"
#include "Contracts/ScreenEntities/NamedPartDescription.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Frame/DragNumbers.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/GroupItemPacket.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/DragObjectRecord.h"
#include "Screens/CChildFrame.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CurrentTool.h"
#include "SlotTable.h"

namespace
{
// The tool states the main frame shows while a palette entry is placed, and after.
constexpr int kDropToolArmed = 1;
constexpr int kDropToolNone = 0;
// The edit code with which a dropped palette object is finished.
constexpr int kDroppedObjectEdit = 159;
// The part kinds whose objects come from a design: the alarm list display, the alarm log, the
// keypad design and the video display.
constexpr int32_t kDesignKinds[] = {TYPE_ALARM_LIST_DISPLAY, TYPE_ALARM_LOG, TYPE_KEYPAD_DESIGN,
                                    TYPE_VIDEO_DISPLAY};
} // namespace

BOOL CScrollViewEx::IsDesignKind(int32_t typeCode)
{
    for (int32_t kind : kDesignKinds)
        if (kind == typeCode)
            return TRUE;
    return FALSE;
}

uint32_t CScrollViewEx::ToolSectionOf(int32_t typeCode)
{
    // The figures and the composite object go to section 0, everything else to the parts' section.
    return typeCode < 0 || (typeCode > TYPE_PICTURE && typeCode != TYPE_POPUP_MARKER) ? 1 : 0;
}

int CScrollViewEx::OnCreate(LPCREATESTRUCTA createStruct)
{
    if (CScrollView::OnCreate(createStruct) == -1)
        return -1;
    // Without OLE the view edits as before; it only takes no drops.
    CClipboardExchange::InitOle();
    m_dropTarget.Register(this);
    return 0;
}

void CScrollViewEx::OnDestroy()
{
    // The platform keeps its registration until it is revoked for a window that still exists.
    m_dropTarget.GetDropTarget().Revoke();
    CScrollView::OnDestroy();
}

DragObjectRecord* CScrollViewEx::OwnSelectionDrag(COleDataObject* data) const
{
    DragObjectRecord* payload = DragNumbers::PayloadOf(data);
    if (payload == nullptr || payload->m_Kind != DragObjectRecord::kViewSelection ||
        payload->m_SourceWindow != m_hWnd)
        return nullptr;
    return payload;
}

DROPEFFECT CScrollViewEx::StartSelectionDrag()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return DROPEFFECT_NONE;
    DragObjectRecord payload;
    payload.m_Kind = DragObjectRecord::kViewSelection;
    payload.m_SourceWindow = m_hWnd;
    return m_dragSource.StartRecordDrag(payload, nullptr);
}

DWORD CScrollViewEx::OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point)
{
    ToLogical(point);
    m_dragAnchor = ToPanel(point);
    if ((keyState & MK_CONTROL) != 0)
        return DROPEFFECT_COPY;
    if (OwnSelectionDrag(data) != nullptr)
        TrackMove(point, keyState & MK_SHIFT);
    return DROPEFFECT_MOVE;
}

DWORD CScrollViewEx::OnDragOver(COleDataObject* data, DWORD keyState, CPoint point)
{
    if ((keyState & MK_CONTROL) != 0)
        return DROPEFFECT_COPY;
    if (OwnSelectionDrag(data) != nullptr)
    {
        ToLogical(point);
        TrackMove(point, keyState & MK_SHIFT);
    }
    return DROPEFFECT_MOVE;
}

void CScrollViewEx::OnDragLeave()
{
    CScrollView::OnDragLeave();
}

DWORD CScrollViewEx::OnDropEx(COleDataObject* data, DWORD dropDefault, DWORD, CPoint point)
{
    // Only the payload of a drag in flight in this process is taken; anything else is refused.
    DragObjectRecord* payload = DragNumbers::PayloadOf(data);
    CScreenDocBase* document = GetScreenDocument();
    if (payload == nullptr || document == nullptr)
        return DROPEFFECT_NONE;
    ToLogical(point);
    if (payload->m_Kind == DragObjectRecord::kPaletteEntry)
        DropPaletteEntry(*payload, point);
    else if (payload->m_Kind == DragObjectRecord::kViewSelection)
        DropSelection(*payload, point, dropDefault);
    else
        return DROPEFFECT_NONE;
    Invalidate(TRUE);
    SetFocus();
    ActivateOwnFrame();
    NotifySelectionChanged();
    return DROPEFFECT_COPY;
}

void CScrollViewEx::ActivateOwnFrame()
{
    CWnd* frame = GetParentFrame();
    HWND client = frame != nullptr ? ::GetParent(frame->GetSafeHwnd()) : nullptr;
    if (client != nullptr)
        ::SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()), 0);
}

void CScrollViewEx::SetFrameToolState(int state)
{
    if (auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame()))
        frame->SetCurrentTool(&state);
}

void CScrollViewEx::DropPaletteEntry(DragObjectRecord& payload, CPoint point)
{
    if (payload.m_EntryTag == DragObjectRecord::kPictureFileTag && !payload.m_FilePath.IsEmpty())
    {
        DropPictureFile(payload);
        return;
    }
    SetFrameToolState(kDropToolArmed);
    LRESULT created =
        IsDesignKind(payload.m_TypeCode) ? DropPartDesign(payload, point) : DropNewObject(payload, point);
    if (created != 0)
        UpdateSelection(kDroppedObjectEdit);
    else
        SetFrameToolState(kDropToolNone);
}

void CScrollViewEx::DropPictureFile(DragObjectRecord& payload)
{
    CScreenDocBase* document = GetScreenDocument();
    ScreenObjectRecord packet;
    document->GetSelection().CopyLayout(packet.m_Objects);
    packet.m_OwnerKey = document->GetScreenKey();
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_LOAD_LIBRARY_SCREEN,
                   static_cast<WPARAM>(Ptr(payload.m_FilePath)), Ptr(packet)) != 0)
        TakeCreatedObjects(packet);
    document->SetModifiedFlag(TRUE);
    document->UpdateAllViews(this);
}

void CScrollViewEx::BeginDropPlacement(const DragObjectRecord& payload, const CPoint& point)
{
    PreparePlacement(point);
    m_tracking.m_TypeCode = payload.m_TypeCode;
    m_tracking.m_OwnerKey = GetScreenDocument()->GetScreenKey();
    // The design the palette entry shows is the one the new part asks for.
    m_tracking.m_RequestedDesign = payload.m_DesignNumber;
}

void CScrollViewEx::EndDropPlacement()
{
    // The library wrote the entry's description into the tracking record: a later placement with a
    // tool asks for no design and brings no pictures of its own.
    const ScreenObjectRecord fresh;
    m_tracking.m_RequestedDesign = fresh.m_RequestedDesign;
    m_tracking.m_NumberField = fresh.m_NumberField;
    m_tracking.m_ObjectName = fresh.m_ObjectName;
    m_tracking.m_ObjectComment = fresh.m_ObjectComment;
    m_tracking.m_NamedRecordWord = fresh.m_NamedRecordWord;
    m_tracking.m_PictureImportFlag = fresh.m_PictureImportFlag;
    m_tracking.m_DesignPictureFiles = fresh.m_DesignPictureFiles;
}

LRESULT CScrollViewEx::DropNewObject(DragObjectRecord& payload, CPoint point)
{
    CScreenDocBase* document = GetScreenDocument();
    BeginDropPlacement(payload, point);
    const uint32_t section = ToolSectionOf(payload.m_TypeCode);
    SetCurrentToolSection(static_cast<int32_t>(section));
    // The library's named creation takes the entry's kind, texts and codes: the second code says
    // whether the texts name design pictures, the variant's low half is the part's variant word.
    NamedPartDescription description;
    description.m_TypeCode = payload.m_TypeCode;
    description.m_Number = payload.m_SecondCode;
    description.m_Name = payload.m_NameText;
    description.m_Comment = payload.m_SecondText;
    description.m_Word = static_cast<uint16_t>(payload.m_Variant & 0xFFFF);
    CObjectGroupItem item;
    ObjectPacket request(&m_tracking, &item);
    LRESULT answer = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_NAMED_RECORD,
                                static_cast<WPARAM>(Ptr(description)), Ptr(request));
    if (answer != 0 && item.GetReference() != 0 && document->InsertObjectCopy(item, section))
    {
        CObjectGroupList& selection = document->GetSelection();
        selection.RemoveAll();
        auto* selected = new CObjectGroupItem(item);
        if (!selection.InsertAt(selected, section, -1))
            delete selected;
        document->SetModifiedFlag(TRUE);
        document->UpdateAllViews(this);
    }
    EndDropPlacement();
    const float zoom = GetViewZoom();
    m_tracking.m_EndPoint = CPoint(static_cast<int>(static_cast<float>(m_tracking.m_EndPoint.x) * zoom),
                                   static_cast<int>(static_cast<float>(m_tracking.m_EndPoint.y) * zoom));
    return answer;
}

LRESULT CScrollViewEx::DropPartDesign(DragObjectRecord& payload, CPoint point)
{
    BeginDropPlacement(payload, point);
    SetCurrentToolSection(static_cast<int32_t>(ToolSectionOf(payload.m_TypeCode)));
    int32_t count = 0;
    LRESULT answer = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_FORWARD_DESIGN_QUERY,
                                static_cast<WPARAM>(Ptr(payload)), Ptr(count));
    // The library builds parts from a part record; the tracking record gives its place and design.
    PartsRecord part;
    part.FigureRecord::CopyFrom(m_tracking);
    EndDropPlacement();
    if (count <= 0)
        return answer;
    GroupItemPacket request(&part, count);
    request.m_EntryCount = count;
    answer = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CHANGE_PART_DESIGN, static_cast<WPARAM>(Ptr(payload)),
                        Ptr(request));
    // Built as a placed part: selected, grouped as one part and anchored in its group.
    if (answer != 0)
        TakePlacedPart(request);
    return answer;
}

void CScrollViewEx::DropSelection(const DragObjectRecord& payload, CPoint point, DROPEFFECT dropDefault)
{
    if (payload.m_SourceWindow == m_hWnd)
    {
        if (dropDefault == DROPEFFECT_COPY)
            RebuildSelection(kDuplicateSelection);
        EndMove(point, 1, 0);
        return;
    }
    auto* source = dynamic_cast<CScrollViewEx*>(CWnd::FromHandlePermanent(payload.m_SourceWindow));
    if (source == nullptr || source->PrepareDragCopy() == 0)
        return;
    // The copies are made here first: only when this screen took them does a move take the
    // objects from the source screen, so a refused creation loses nothing.
    if (DropFromOtherView(point, dropDefault) != 0 && dropDefault == DROPEFFECT_MOVE)
    {
        source->DeleteSelection(1);
        source->Invalidate(TRUE);
    }
}

LRESULT CScrollViewEx::PrepareDragCopy()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return 0;
    SetMouseMode(kModeIdle);
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    packet.m_OwnerKey = document->GetScreenKey();
    int32_t anchor[2] = {m_dragAnchor.x, m_dragAnchor.y};
    // The library keeps the copies anchored at the point; its answer is that of its clipboard copy.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_COPY_OBJECTS_AT, reinterpret_cast<WPARAM>(anchor), Ptr(packet));
    document->SetModifiedFlag(TRUE);
    return 1;
}

LRESULT CScrollViewEx::DropFromOtherView(CPoint point, DROPEFFECT effect)
{
    CScreenDocBase* document = GetScreenDocument();
    SetMouseMode(kModeIdle);
    const CPoint panel = ToPanel(point);
    m_tracking.m_StartPoint = panel;
    m_tracking.m_EndPoint = panel;
    ScreenObjectRecord packet;
    document->GetSelection().CopyLayout(packet.m_Objects);
    packet.m_OwnerKey = document->GetScreenKey();
    int32_t drop[3] = {panel.x, panel.y, static_cast<int32_t>(effect)};
    LRESULT answer =
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_PASTE_OBJECTS_AT, reinterpret_cast<WPARAM>(drop), Ptr(packet));
    // The library leaves out copies it cannot make: a drop that made none took nothing.
    if (packet.m_Objects.GetObjectCount() == 0)
        answer = 0;
    if (answer != 0)
        TakeCreatedObjects(packet);
    Invalidate(TRUE);
    document->SetModifiedFlag(TRUE);
    document->UpdateAllViews(this);
    return answer;
}
