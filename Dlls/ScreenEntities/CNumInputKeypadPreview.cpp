// The keypad preview of a numeric input: the view creates and deletes the object at the input's
// request, and the input keeps the preview's record with the new object's reference.
#include "CNumInput.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"

using namespace NumInputFields;

constexpr int32_t TYPE_GROUP_OBJECT = 16;

bool CNumInput::ShowsKeypadPreview(NumInputRecord& record) const
{
    return KeypadLinkMode(record) == 0 && KeypadPreviewFlag(record) == 0;
}

void CNumInput::FillKeypadPreview(ChildObjectRecord& preview)
{
    const LRESULT keypadKey = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, KeypadScreen(m_record), 1);
    int32_t extent[2] = {0, 0};
    if (keypadKey != 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, static_cast<WPARAM>(keypadKey),
                   reinterpret_cast<LPARAM>(extent));
    preview.m_TypeCode = TYPE_GROUP_OBJECT;
    preview.m_StartPoint = CPoint(KeypadLeft(m_record), KeypadTop(m_record));
    preview.m_EndPoint = CPoint(KeypadLeft(m_record) + extent[0], KeypadTop(m_record) + extent[1]);
    preview.m_PopupScreenNumber = static_cast<int16_t>(KeypadScreen(m_record));
    preview.m_PopupScreenName = PartFields::Name(m_record);
    preview.m_OwnerReference = static_cast<int32_t>(OwnReference());
    preview.m_OwnerTypeCode = m_record.m_TypeCode;
    preview.m_OwnerKey = m_record.m_OwnerKey;
}

// An existing preview object takes the input's present keypad settings.
void CNumInput::RefreshKeypadPreview()
{
    const WPARAM reference = m_preview.m_Objects.GetObjectReference(0);
    ChildObjectRecord preview;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&preview)) == 0)
        return;
    FillKeypadPreview(preview);
    m_preview = preview;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, reference, reinterpret_cast<LPARAM>(&preview));
}

void CNumInput::RebuildKeypadPreview(HWND editor)
{
    DeleteKeypadPreview(editor);
    ChildObjectRecord preview;
    FillKeypadPreview(preview);
    m_preview = preview;
    m_preview.m_Objects.RemoveAll();
    auto* item = new CObjectGroupItem();
    ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6074, reinterpret_cast<WPARAM>(item),
                  reinterpret_cast<LPARAM>(&m_preview));
    if (item->GetReference() == 0)
    {
        delete item;
        return;
    }
    m_preview.m_Objects.InsertAt(item, 0, -1);
}

// The view deletes the listed preview; the input then holds none, so an undo builds it anew.
void CNumInput::DeleteKeypadPreview(HWND editor)
{
    if (m_preview.m_Objects.GetItemCount() == 0)
        return;
    ::SendMessage(editor, WM_CORE_FRAME_OBJECTS_REQUEST_6075, 0, reinterpret_cast<LPARAM>(&m_preview.m_Objects));
    m_preview.m_Objects.RemoveAll();
}

void CNumInput::UpdateKeypadPreview(NumInputRecord& oldRecord, NumInputRecord& newRecord, HWND editor)
{
    if (!ShowsKeypadPreview(newRecord))
    {
        DeleteKeypadPreview(editor);
        return;
    }
    const bool unchanged = ShowsKeypadPreview(oldRecord) && KeypadScreen(oldRecord) == KeypadScreen(newRecord) &&
                           KeypadLeft(oldRecord) == KeypadLeft(newRecord) &&
                           KeypadTop(oldRecord) == KeypadTop(newRecord) &&
                           PartFields::Name(oldRecord) == PartFields::Name(newRecord);
    if (!unchanged || m_preview.m_Objects.GetItemCount() == 0)
        RebuildKeypadPreview(editor);
}

int CNumInput::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    const int answer = CRecordPart::DrawTracker(dc, options, handleCount);
    if (answer == 0 || !ShowsKeypadPreview(m_record) || options->m_ShowMarkers != 1 ||
        m_preview.m_Objects.GetItemCount() == 0 || !PassesListFilter(*options, m_record))
        return answer;
    return static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_TRACKERS, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(static_cast<ScreenObjectRecord*>(&m_preview))));
}
