// Applying a typed or dropped cell text to the row's object: checked by the cell's column kind,
// written into the object's data record and handed back to the screen-object library. A refused
// text shows its message and changes nothing.
#include <cstdlib>
#include <memory>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Panes/NamedEvent.h"
#include "Panes/ObjectListRecords.h"
#include "Panes/ObjectListTexts.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr int kLongestName = 20; // bytes, a double-byte character counting two
// These numbers are handed to FetchMessageText, which supplies the wording. The three range texts
// are formatted before they are shown, while the others go out as they are.
constexpr unsigned kGroupNameRefused = 5116;
constexpr unsigned kNameRefused = 5102;
constexpr unsigned kAddressEmpty = 122;
constexpr unsigned kAddressNotRegistered = 47;
constexpr unsigned kAddressRefusedTag = 5208;
constexpr unsigned kConditionEmpty = 338;
constexpr unsigned kScreenNumberRange = 44;
constexpr unsigned kTrendCountRange = 162;
constexpr unsigned kScriptNumberRange = 299;
// The two limits are starting values for the screen number check and stand unless the project
// database writes another limit over them.
constexpr int32_t kBaseLimitDefault = 3000;
constexpr int32_t kPopupLimitDefault = 3015;
constexpr int32_t kLongestScriptNumber = 32000;
constexpr int32_t kVisibleConditionMarker = 66;
// As a row's visibleTriggerKind, 65 stands for a part without a visible condition, while 66 above
// is only written into the record sent for checking.
constexpr int32_t kNoVisibleCondition = 65;

bool IsBadName(const CString& text)
{
    // Ten double-byte characters make 20 bytes and pass, eleven make 22 and are refused. The same
    // rule serves object names and group names.
    return text.IsEmpty() || text.GetLength() > kLongestName;
}

CString MessageText(unsigned number)
{
    CString text;
    FetchMessageText(number, text);
    return text;
}

TriggerConditionSetting* TriggersOf(DataRecord& record)
{
    // The result points into the record itself, so whatever is written through it travels with the
    // record when that is handed back. It is null for a record that is not a PartsRecord, and must
    // not outlive the record.
    auto* part = dynamic_cast<PartsRecord*>(&record);
    return part != nullptr ? &part->m_Trigger : nullptr;
}
} // namespace

void CScreenEntitiesTextView::ShowMessage(unsigned number, UINT icon) const
{
    AfxMessageBox(MessageText(number), MB_OK | icon);
}

int CScreenEntitiesTextView::ApplyCellText(CString text, int row, int column)
{
    const ObjectListRow* rowRecord = RowRecord(row);
    CScreenDocBase* document = Document();
    if (rowRecord == nullptr || document == nullptr)
        return 0;
    // The steps below send messages and open message boxes, so they work from a copy and do not
    // depend on the row pointer staying valid meanwhile.
    const ObjectListRow copy = *rowRecord;
    const int32_t kind = KindOfColumn(column);
    int applied = 0;
    // A group's name is kept by the document and not in a data record, so a marker row's name cell
    // is dealt with before any record is created or fetched.
    if (kind == OBJCOL_NAME && copy.IsMarkerRow())
        applied = ApplyGroupName(text, row);
    else if (std::unique_ptr<DataRecord> record = ObjectListRecords::CreateEmptyRecord(copy.typeCode);
             record != nullptr && SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, copy.reference,
                                             reinterpret_cast<LPARAM>(record.get())) == 1)
    {
        // (a record the library did not fill is never handed back: it would empty the object)
        switch (kind)
        {
        case OBJCOL_NAME:
            applied = ApplyObjectName(text, *record, copy);
            break;
        case OBJCOL_ADDRESS:
            applied = ApplyAddress(text, row, *record, copy);
            break;
        // Both trigger columns share one method. The flag picks the visible condition's half of
        // the setting, and the security columns below work the same way.
        case OBJCOL_TRIGGER:
        case OBJCOL_VISIBLE_TRIGGER:
            applied = ApplyTrigger(text, *record, copy, kind == OBJCOL_VISIBLE_TRIGGER);
            break;
        case OBJCOL_TEXT:
            applied = ApplyDisplayText(text, *record, copy);
            break;
        case OBJCOL_SECURITY_1:
        case OBJCOL_SECURITY_2:
            applied = ApplySecurity(text, *record, kind == OBJCOL_SECURITY_2);
            // ApplySecurity only changes the record in memory, unlike the other methods called
            // here, which hand it back themselves. Without this send the new security setting
            // would be lost with the record.
            if (applied)
                SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, copy.reference,
                           reinterpret_cast<LPARAM>(record.get()));
            break;
        default:
            break;
        }
    }
    // The list is rebuilt and the document marked as modified here for every column kind, so the
    // methods above need not do either. OnEditCellCommand relies on the result being exactly 1 for
    // an applied text.
    if (applied == 1)
    {
        Rebuild();
        document->SetModifiedFlag(TRUE);
    }
    return applied == 1 ? 1 : 0;
}

// A group row's name renames the group's two markers, inside an undo step of its own.
int CScreenEntitiesTextView::ApplyGroupName(const CString& text, int row)
{
    CScreenDocBase* document = Document();
    if (IsBadName(text))
    {
        ShowMessage(kGroupNameRefused, MB_ICONERROR);
        return 0;
    }
    int begin = -1;
    int end = -1;
    if (document == nullptr || !FindGroupMarkers(row, begin, end))
        return 0;
    // An unchanged name adds no undo step but still counts as applied. When the name differs, the
    // step is pushed first, so that it is in place before the two markers change.
    if (document->GetGroupName(begin).Compare(text) != 0)
    {
        FigureRecord packet;
        packet.m_Objects = document->GetSelection();
        document->PushUndo(UNDO_OP_RENAME_GROUP, packet);
        document->SetGroupName(begin, end, text);
    }
    return 1;
}

int CScreenEntitiesTextView::ApplyObjectName(const CString& text, DataRecord& record, const ObjectListRow& rowRecord)
{
    if (IsBadName(text))
    {
        ShowMessage(kNameRefused, MB_ICONERROR);
        return 0;
    }
    // A record that takes no name ends here, before anything is sent. The event is signalled only
    // after the record has gone back, so that it never announces a name still to be stored.
    if (!ObjectListRecords::StoreName(record, text))
        return 0;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, rowRecord.reference, reinterpret_cast<LPARAM>(&record));
    SignalNamedEvent("UpdateScreenDevices");
    return 1;
}

// A refused address shows its message and leaves exactly the edited row selected.
int CScreenEntitiesTextView::ApplyAddress(const CString& text, int row, DataRecord& record,
                                          const ObjectListRow& rowRecord)
{
    // Cells holding a screen or script number are settled first, because their text would fail as
    // a device address. Result 2 means the message has already been shown, so it returns without a
    // second one, and 0 carries on with the address check.
    const int valueMode = ApplyValueMode(text, record, rowRecord);
    if (valueMode == 1)
    {
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, rowRecord.reference, reinterpret_cast<LPARAM>(&record));
        return 1;
    }
    if (valueMode == 2)
        return 0;
    if (text.IsEmpty())
    {
        ShowMessage(kAddressEmpty, MB_ICONERROR);
        return 0;
    }
    // The address kind depends on the part's type and its record, so the same text can be judged
    // differently for two parts.
    AddressTextRequest request;
    request.m_Usage = ObjectListRecords::GetAddressKind(rowRecord.typeCode, &record);
    request.m_SpareValue = 1;
    request.m_AddressText = text;
    const LRESULT answer = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, Ptr(request));
    uint32_t handle = 0;
    // The handle is looked up only for a text that passed validation, and it stays 0 when no tag
    // is found. Both conditions must hold before the record is touched.
    if (answer == 1)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), Ptr(handle));
    if (answer == 1 && handle != 0)
    {
        ObjectListRecords::StoreAddressHandle(rowRecord.typeCode, record, handle);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, rowRecord.reference, reinterpret_cast<LPARAM>(&record));
        return 1;
    }
    // An address the device manager registers no handle for is refused like an unknown one.
    const unsigned message = answer == 1 || answer == 0 ? kAddressNotRegistered
                             : answer == -static_cast<LRESULT>(kAddressRefusedTag) ? kAddressRefusedTag
                             : answer < 0 ? static_cast<unsigned>(-answer)
                                          : 0;
    ShowMessage(message, MB_ICONERROR);
    SelectOnlyRow(row);
    return 0;
}

// The parts whose address cell holds a number: 1 stored, 2 refused with a message, 0 not such a part.
int CScreenEntitiesTextView::ApplyValueMode(const CString& text, DataRecord& record, const ObjectListRow& rowRecord)
{
    // The number is read from the start of the text, so "12 x" counts as 12. Text without a
    // leading number gives 0, which lies below both ranges.
    const long value = strtol(text, nullptr, 10);
    if (rowRecord.typeCode == 503 || rowRecord.typeCode == 523)
    {
        uint32_t mode = 0;
        uint32_t flag = 0;
        // Types 503 and 523 hold a screen number only while the flag is 0 and the mode is 1 to 3.
        // Otherwise 0 is returned and ApplyAddress treats the text as a device address.
        if (!ObjectListRecords::ScreenTarget(rowRecord.typeCode, record, mode, flag) || flag != 0 || mode < 1 ||
            mode > 3)
            return 0;
        // Mode 1 asks for the limit with 0, modes 2 and 3 with 1. If the defaults stand, 3001 is
        // refused in mode 1 but accepted in mode 2, whose range ends at 3015.
        int32_t limit = mode == 1 ? kBaseLimitDefault : kPopupLimitDefault;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, mode == 1 ? 0 : 1, Ptr(limit));
        if (value >= 1 && value <= limit)
        {
            ObjectListRecords::StoreTargetScreen(record, static_cast<uint16_t>(value));
            return 1;
        }
        CString message;
        message.Format(MessageText(kScreenNumberRange), 1, static_cast<int>(limit));
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return 2;
    }
    if (rowRecord.typeCode == 531)
    {
        // The range is fixed here and not asked from the project: 32000 is stored, 32001 brings
        // the message and result 2.
        if (value >= 1 && value <= kLongestScriptNumber)
        {
            ObjectListRecords::StoreScriptNumber(record, static_cast<int32_t>(value));
            return 1;
        }
        CString message;
        message.Format(MessageText(kScriptNumberRange), 1, static_cast<int>(kLongestScriptNumber));
        AfxMessageBox(message, MB_OK);
        return 2;
    }
    return 0;
}

int CScreenEntitiesTextView::ApplyTrigger(const CString& text, DataRecord& record, const ObjectListRow& rowRecord,
                                          bool visible)
{
    TriggerConditionSetting* triggers = TriggersOf(record);
    const int32_t kind = visible ? rowRecord.visibleTriggerKind : rowRecord.triggerKind;
    // The row's trigger kind decides how the text is read, and typing never changes that kind. A
    // record that is no part, or a part without a visible condition, is left alone without a
    // message.
    if (triggers == nullptr || (visible && kind == kNoVisibleCondition))
        return 0;
    // Kinds 3, 6 and 7 take a composed condition, kinds 1, 2, 4 and 5 a single address. With any
    // other kind, such as 0, there is nothing to type into.
    const bool condition = kind == 3 || kind == 6 || kind == 7;
    const bool address = kind == 1 || kind == 2 || kind == 4 || kind == 5;
    if (!condition && !address)
        return 0;
    if (text.IsEmpty())
    {
        ShowMessage(condition ? kConditionEmpty : kAddressEmpty, MB_ICONERROR);
        return 0;
    }
    FigureTextRecord conditionRecord;
    conditionRecord.m_OwnerWindow = m_hWnd;
    CString conditionText = text;
    // A single address may be typed in the brackets used within conditions, so "[X0]" is checked
    // and looked up as "X0". In a composed condition the brackets stay.
    if (address)
    {
        conditionText.Remove('[');
        conditionText.Remove(']');
    }
    // The record has one set of fields for each condition. Only the set of the edited column is
    // filled, and it must match the check and store messages chosen below.
    if (visible)
    {
        conditionRecord.m_SecondConditionMarker = kVisibleConditionMarker;
        conditionRecord.m_SecondConditionText = conditionText;
        conditionRecord.m_SecondDataType = rowRecord.visibleTriggerValue;
    }
    else
    {
        conditionRecord.m_FirstConditionText = conditionText;
        conditionRecord.m_FirstDataType = rowRecord.triggerValue;
    }
    const WPARAM setting = reinterpret_cast<WPARAM>(triggers);
    // The check must answer 1 before anything is stored. The entries read in the loop below come
    // from this same record, so the order cannot be turned round.
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, visible ? WM_TRIG_CHECK_CONDITION_2 : WM_TRIG_CHECK_CONDITION, setting,
                   Ptr(conditionRecord)) != 1)
        return 0;
    auto& entries = visible ? conditionRecord.m_SecondTexts : conditionRecord.m_FirstTexts;
    for (int index = 0; index < entries.GetSize(); ++index)
    {
        // For a single address only entry 0 gets a handle. In a composed condition each entry
        // marked as an address gets one, except in kind 7, where no handle is looked up at all.
        const bool tagged = address ? index == 0 : entries[index].m_Values[0] == TRIGGER_ENTRY_ADDRESS;
        if (!tagged || kind == 7)
            continue;
        AddressTextRequest request;
        request.m_Usage = address ? 3 : 0;
        request.m_AddressText = address ? conditionText : entries[index].m_Text;
        uint32_t handle = 0;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), Ptr(handle));
        // The handle goes beside the entry's marker, and 0 is stored when no tag was found. It has
        // to be in place before the store message below passes the entries on.
        entries[index].m_Values[1] = static_cast<int32_t>(handle);
    }
    // The setting pointer leads into the part's record, so the condition is stored there first and
    // the whole record is handed back afterwards. In the opposite order the object would receive
    // the old trigger.
    SendToSlot(SLOT_TRIGGER_CONDITIONS, visible ? WM_TRIG_STORE_CONDITION_2 : WM_TRIG_STORE_CONDITION, setting,
               Ptr(conditionRecord));
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, rowRecord.reference, reinterpret_cast<LPARAM>(&record));
    return 1;
}

int CScreenEntitiesTextView::ApplyDisplayText(const CString& text, DataRecord& record, const ObjectListRow& rowRecord)
{
    const CString converted = ObjectListTexts::UnescapeLineBreaks(text);
    // Type 511 has its text applied to the object directly before the record is changed, and an
    // answer of 0 stops the edit there. The message needs a writable string, hence the copy.
    if (rowRecord.typeCode == 511)
    {
        CString applied = converted;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_TO_OBJECT, rowRecord.reference, Ptr(applied)) == 0)
            return 0;
    }
    // Both forms of the text are passed on, the one with real line breaks and the one as typed.
    if (!ObjectListRecords::StoreDisplayText(rowRecord.typeCode, record, converted, text))
        return 0;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, rowRecord.reference, reinterpret_cast<LPARAM>(&record));
    return 1;
}

// A security name the user manager does not know leaves the part's setting as it was.
int CScreenEntitiesTextView::ApplySecurity(const CString& text, DataRecord& record, bool second)
{
    CString name = text;
    // The number starts at -1, so a lookup that writes nothing counts as an unknown name. The
    // caller sends the record on only after a result of 1.
    int32_t number = -1;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_NUMBER, reinterpret_cast<WPARAM>(&name), Ptr(number));
    if (number == -1)
        return 0;
    ObjectListRecords::StoreSecurity(record, second, static_cast<uint32_t>(number));
    return 1;
}

void CScreenEntitiesTextView::SelectOnlyRow(int row)
{
    // Index -1 addresses all items of a list control. Clearing them first is what leaves a single
    // row selected and focused afterwards.
    m_list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// The entry indexes of the two markers of a group row's group.
BOOL CScreenEntitiesTextView::FindGroupMarkers(int row, int& begin, int& end) const
{
    CScreenDocBase* document = Document();
    const int entry = EntryOfRow(row);
    if (document == nullptr || document->GetObjectList() == nullptr || entry < 0)
        return FALSE;
    const CObjectGroupList& objects = *document->GetObjectList();
    CObjectGroupItem item;
    int kind = ITEM_OBJECT;
    objects.GetItemKind(entry, item, kind);
    // The search runs forward from a begin marker and backward from an end marker, so either row
    // of the pair finds the same group. A row that is no marker returns FALSE and leaves both
    // indexes untouched.
    const int step = kind == ITEM_GROUP_BEGIN ? 1 : kind == ITEM_GROUP_END ? -1 : 0;
    if (step == 0)
        return FALSE;
    int depth = 0;
    // Depth counts nested groups. With begins at 4 and 6 and ends at 8 and 9, a search from 4
    // raises depth to 1 at 6, lowers it to 0 at 8 and stops at 9, giving 4 and 9. Starting from 9
    // gives the same pair.
    for (int index = entry + step; index >= 0 && index < objects.GetItemCount(); index += step)
    {
        objects.GetItemKind(index, item, kind);
        if (kind == (step == 1 ? ITEM_GROUP_BEGIN : ITEM_GROUP_END))
            ++depth;
        else if (kind == (step == 1 ? ITEM_GROUP_END : ITEM_GROUP_BEGIN) && depth-- == 0)
        {
            begin = step == 1 ? entry : index;
            end = step == 1 ? index : entry;
            return TRUE;
        }
    }
    return FALSE;
}
