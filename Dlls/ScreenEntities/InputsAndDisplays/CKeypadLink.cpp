#include "InputsAndDisplays/CKeypadLink.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "InputsAndDisplays/NumericPartFields.h"
#include "PartBases/PartFields.h"
#include "Contracts/Core/ObjectStateRecord.h"

using namespace NumericPartFields;

constexpr uint32_t KEYPAD_LINKED = 0;
constexpr int32_t LINK_KIND_KEYPAD = 2;

static bool SamePlace(const PopupPlace& a, const PopupPlace& b)
{
    return a.screenNumber == b.screenNumber && a.left == b.left && a.top == b.top;
}

ObjectStateRecord CKeypadLink::LinkOf(const PopupPlace& keypad)
{
    ObjectStateRecord link;
    link.m_LinkKind = LINK_KIND_KEYPAD;
    link.m_ScreenNumber = keypad.screenNumber;
    link.m_Left = keypad.left;
    link.m_Top = keypad.top;
    return link;
}

bool CKeypadLink::IsLinked(DataPartsRecord& record)
{
    return KeypadLinkMode(record) == KEYPAD_LINKED;
}

bool CKeypadLink::ShowsPreview(DataPartsRecord& record)
{
    return IsLinked(record) && KeypadPreviewFlag(record) == 0;
}

uint32_t CKeypadLink::OwnReference(const PartsRecord& record)
{
    return record.m_Objects.GetItemCount() > 0 ? record.m_Objects.GetObjectReference(0) : 0;
}

void CKeypadLink::Register(DataPartsRecord& record, const PopupPlace& keypad)
{
    HWND editor = IsLinked(record) ? OpenScreenEditor(record.m_OwnerKey) : nullptr;
    if (editor == nullptr)
        return;
    ObjectStateRecord link = LinkOf(keypad);
    ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6069, OwnReference(record), reinterpret_cast<LPARAM>(&link));
    if (!ShowsPreview(record))
        return;
    if (m_preview.Exists())
        m_preview.Update(keypad, record, OwnReference(record));
    else
        m_preview.Rebuild(editor, keypad, record, OwnReference(record));
}

void CKeypadLink::Release(DataPartsRecord& record)
{
    HWND editor = IsLinked(record) ? OpenScreenEditor(record.m_OwnerKey) : nullptr;
    if (editor == nullptr)
        return;
    ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6070, OwnReference(record), 0);
    m_preview.Delete(editor);
}

void CKeypadLink::Move(DataPartsRecord& oldRecord, const PopupPlace& oldKeypad, DataPartsRecord& newRecord,
                       const PopupPlace& newKeypad)
{
    const bool wasLinked = IsLinked(oldRecord);
    const bool isLinked = IsLinked(newRecord);
    if (!wasLinked && !isLinked)
        return;
    HWND editor = OpenScreenEditor(newRecord.m_OwnerKey);
    if (editor == nullptr)
        return;
    if (wasLinked && !isLinked)
        ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6070, OwnReference(newRecord), 0);
    else if (!wasLinked || !SamePlace(oldKeypad, newKeypad))
    {
        ObjectStateRecord link = LinkOf(newKeypad);
        ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6069, OwnReference(newRecord),
                      reinterpret_cast<LPARAM>(&link));
    }
    UpdatePreview(oldRecord, oldKeypad, newRecord, newKeypad, editor);
}

void CKeypadLink::UpdatePreview(DataPartsRecord& oldRecord, const PopupPlace& oldKeypad, DataPartsRecord& newRecord,
                                const PopupPlace& newKeypad, HWND editor)
{
    if (!ShowsPreview(newRecord))
    {
        m_preview.Delete(editor);
        return;
    }
    const bool unchanged = ShowsPreview(oldRecord) && SamePlace(oldKeypad, newKeypad) &&
                           PartFields::Name(oldRecord) == PartFields::Name(newRecord);
    if (!unchanged || !m_preview.Exists())
        m_preview.Rebuild(editor, newKeypad, newRecord, OwnReference(newRecord));
}
