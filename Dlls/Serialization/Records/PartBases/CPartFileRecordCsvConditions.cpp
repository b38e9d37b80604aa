// The CSV blocks of the two conditions: the type under its label, then the condition's text. An
// imported condition is checked and committed by the trigger-condition component, each condition
// under its own trigger, so an operation condition never replaces the display condition.
#include "CCsvFile.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Format470/ConditionTypeTables.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Format470/CsvTextIds.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

namespace
{
// The registration answer for an address that was not known before; RegisterConditionTags notes
// such addresses for the import.
constexpr LRESULT kNewlyRegistered = 2;

// The kind 64 takes no text where the format knows it; elsewhere it is a kind of no text column.
bool TakesNoText(int type, const ConditionTrigger& trigger, const FormatProfile& profile)
{
    return (type == 64 && profile.recordFields.conditionKind64) || type == trigger.noneType;
}

// The type table is shared by both conditions and lists "no condition" under the display value, so
// the trigger's own none value is translated before the search. A type without a row gives 0,
// which the writer turns into an empty text.
UINT TypeTextId(int type, const ConditionTrigger& trigger)
{
    const int listed = type == trigger.noneType ? kDisplayNoCondition : type;
    for (int i = 0; i < kConditionTypeCount; ++i)
        if (kConditionTypes[i].editorType == listed)
            return kConditionTypes[i].csvTextId;
    return 0;
}

// The editor type a type text names, -1 for an unknown text.
int TypeOfText(const CString& text, const ConditionTrigger& trigger)
{
    for (int i = 0; i < kConditionTypeCount; ++i)
    {
        const ConditionTypeRow& row = kConditionTypes[i];
        // Rows without a text id are passed over and an empty field matches no row. A hit on the
        // "no condition" row is translated back into the none value of the trigger at hand, the
        // reverse of TypeTextId.
        if (row.csvTextId != 0 && !text.IsEmpty() && IsRecordText(row.csvTextId, text))
            return row.editorType == kDisplayNoCondition ? trigger.noneType : row.editorType;
    }
    return -1;
}

// Takes both message arguments as pointers; where a message wants a plain handle, the caller
// converts the number to a pointer type and it is turned back here.
LRESULT AskConditions(UINT message, const void* wParam, void* lParam)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, message, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}
} // namespace

// Blocks 8 and 9 have the same layout and differ just in the trigger they pass on, which selects
// the fields of the part and the messages to send.
BOOL CPartFileRecord::WriteCsvBlock8(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    return WriteCsvCondition(editorRecord, csv, DisplayTrigger());
}

BOOL CPartFileRecord::ReadCsvBlock8(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    return ReadCsvCondition(editorRecord, column, csv, DisplayTrigger());
}

BOOL CPartFileRecord::WriteCsvBlock9(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    return WriteCsvCondition(editorRecord, csv, OperationTrigger());
}

BOOL CPartFileRecord::ReadCsvBlock9(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    return ReadCsvCondition(editorRecord, column, csv, OperationTrigger());
}

// Writes the type under its label, then the text under its label. The text itself is not in the
// part: the part holds a handle, and the trigger-condition component supplies the text for it.
BOOL CPartFileRecord::WriteCsvCondition(const ScreenObjectRecord& editorRecord, CCsvFile& csv,
                                        const ConditionTrigger& trigger)
{
    auto& part = const_cast<PartsRecord&>(static_cast<const PartsRecord&>(editorRecord));
    const ConditionSettingFields fields = trigger.Fields(part.m_Trigger);
    const UINT typeTextId = TypeTextId(fields.type, trigger);
    if (!csv.WriteLabeledText(TXT_UI_SER_LABEL_CONDITION_TYPE, typeTextId ? UiText(typeTextId) : CString()))
        return FALSE;
    // The label and an empty field are still written, so the columns after the condition stay
    // where the reader expects them.
    if (TakesNoText(fields.type, trigger, Profile()))
        return csv.WriteLabeledText(TXT_UI_SER_LABEL_CONDITION, "");
    if (fields.type < 1 || fields.type > 7)
        return TRUE;
    FigureTextRecord stored;
    // The handle travels as a number inside the pointer argument and is not an address in memory.
    AskConditions(trigger.get, reinterpret_cast<const void*>(static_cast<uintptr_t>(fields.handle)), &stored);
    return csv.WriteLabeledText(TXT_UI_SER_LABEL_CONDITION, trigger.Text(stored));
}

// The type has to be taken before the text, because it decides whether the text must be empty or
// is checked as a condition. The column ends on the text field.
BOOL CPartFileRecord::ReadCsvCondition(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv,
                                       const ConditionTrigger& trigger)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    CString typeText;
    int type = 0;
    CString text;
    if (!CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_CONDITION_TYPE) ||
        !csv.GetFieldText(++column, typeText, TXT_MSG_SER_UNREADABLE) ||
        !TakeCsvConditionType(part, typeText, column, csv, trigger, type))
        return FALSE;
    if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_CONDITION) ||
        !csv.GetFieldText(++column, text, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    return TakeCsvConditionText(part, type, text, column, csv, trigger);
}

// Writes both conditions under one type: label, type, label, display text, and then the operation
// text without a label. The type comes from the display condition.
BOOL CPartFileRecord::WriteCsvPairedConditions(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    if (!WriteCsvCondition(editorRecord, csv, DisplayTrigger()))
        return FALSE;
    auto& part = const_cast<PartsRecord&>(static_cast<const PartsRecord&>(editorRecord));
    const ConditionTrigger& trigger = OperationTrigger();
    const ConditionSettingFields fields = trigger.Fields(part.m_Trigger);
    // An empty field holds the place of the operation text, so the row keeps its width when there
    // is nothing to fetch.
    if (TakesNoText(fields.type, trigger, Profile()) || fields.type < 1 || fields.type > 7)
        return csv.WriteField("");
    FigureTextRecord stored;
    AskConditions(trigger.get, reinterpret_cast<const void*>(static_cast<uintptr_t>(fields.handle)), &stored);
    return csv.WriteField(trigger.Text(stored));
}

// One type text is applied to both conditions. TakeCsvConditionType gets the column by value, so
// both calls report an error at the same type field.
BOOL CPartFileRecord::ReadCsvPairedConditions(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    CString typeText;
    int displayType = 0;
    int operationType = 0;
    if (!CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_CONDITION_TYPE) ||
        !csv.GetFieldText(++column, typeText, TXT_MSG_SER_UNREADABLE) ||
        !TakeCsvConditionType(part, typeText, column, csv, DisplayTrigger(), displayType) ||
        !TakeCsvConditionType(part, typeText, column, csv, OperationTrigger(), operationType))
        return FALSE;
    // The display condition is checked and committed before the operation text is even read, so a
    // refused operation text comes after the display condition has been stored.
    CString displayText;
    CString operationText;
    if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_CONDITION) ||
        !csv.GetFieldText(++column, displayText, TXT_MSG_SER_UNREADABLE) ||
        !TakeCsvConditionText(part, displayType, displayText, column, csv, DisplayTrigger()))
        return FALSE;
    // The operation text follows directly in the next column, with no label to check in between.
    return csv.GetFieldText(++column, operationText, TXT_MSG_SER_UNREADABLE) &&
           TakeCsvConditionText(part, operationType, operationText, column, csv, OperationTrigger());
}

// Stores the type in the part's trigger fields and hands it back for the text step. An unknown
// text is refused before anything in the part changes.
BOOL CPartFileRecord::TakeCsvConditionType(PartsRecord& part, const CString& typeText, int column, CCsvFile& csv,
                                           const ConditionTrigger& trigger, int& type)
{
    ConditionSettingFields fields = trigger.Fields(part.m_Trigger);
    type = TypeOfText(typeText, trigger);
    if (type < 0)
        return RefuseField(csv, column, TXT_MSG_SER_CONDITION_TYPE);
    // This comparison needs the old type, so it must run before the new one is stored. The sub
    // kind is cleared only where the change from the old to the new type calls for it; reading
    // back the same type keeps it.
    if (type != fields.type && TypeChangeResetsSubKind(fields.type, type))
        fields.subKind = 0;
    fields.type = type;
    // no condition is allowed for every part, so a part exported without one imports again
    if (!TakesNoText(type, trigger, Profile()) && !IsSupportedType(type))
        return RefuseField(csv, column, TXT_MSG_SER_CONDITION_TYPE);
    return TRUE;
}

// Expects the type to be in the part already, since the trigger settings of the part are passed to
// both the check and the commit.
BOOL CPartFileRecord::TakeCsvConditionText(PartsRecord& part, int type, const CString& text, int column,
                                           CCsvFile& csv, const ConditionTrigger& trigger)
{
    if (TakesNoText(type, trigger, Profile()))
    {
        // A text beside a type that takes none is an error, not something to drop silently. With
        // an empty field the handle is set to 0, so the part no longer refers to an earlier
        // condition.
        if (!text.IsEmpty())
            return RefuseField(csv, column, TXT_MSG_SER_VALUE_NOT_TAKEN);
        trigger.Fields(part.m_Trigger).handle = 0;
        return TRUE;
    }
    if (type > 7)
        return TRUE;
    FigureTextRecord condition;
    trigger.Text(condition) = text;
    trigger.Kind(condition) = static_cast<uint32_t>(trigger.marker);
    part.m_CommentFlag = 1;
    // The order is check, register, commit. The check turns the text into items, the registration
    // puts address handles into them, and the commit takes the same record with those handles in
    // it.
    if (AskConditions(trigger.check, &part.m_Trigger, &condition) <= 0)
        return RefuseField(csv, column, TXT_MSG_SER_CONDITION);
    RegisterConditionTags(condition, trigger);
    if (AskConditions(trigger.commit, &part.m_Trigger, &condition) == 0)
        return RefuseField(csv, column, TXT_MSG_SER_CONDITION);
    return TRUE;
}

// Always returns FALSE, so a caller can report the error and fail in one statement. The error is
// placed at the file's current line and the given column.
BOOL CPartFileRecord::RefuseField(CCsvFile& csv, int column, int errorId)
{
    csv.AddError(csv.GetLineIndex(), column, errorId);
    return FALSE;
}

// Addresses a condition names are registered for the import, and released with its other addresses.
BOOL CPartFileRecord::RegisterConditionTags(FigureTextRecord& condition, const ConditionTrigger& trigger)
{
    // The list is taken by reference because the handles are written back into the condition that
    // is committed next.
    auto& items = trigger.Items(condition);
    for (int i = 0; i < items.GetSize(); ++i)
    {
        if (items[i].m_Values[0] != TRIGGER_ENTRY_ADDRESS)
            continue;
        AddressTextRequest request;
        // Condition addresses are registered with usage 0 and without the separate validation that
        // RegisterTagName makes; they come from an expression that has just passed its check.
        request.m_Usage = 0;
        request.m_AddressText = items[i].m_Text;
        uint32_t handle = 0;
        const LRESULT answer =
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request),
                       reinterpret_cast<LPARAM>(&handle));
        if (answer == 0)
            break;
        if (answer == kNewlyRegistered)
            NoteImportAddress(handle);
        // The handle goes into the second value of the item, the same place from which
        // AddConditionCrossRefs reads it.
        items[i].m_Values[1] = static_cast<int32_t>(handle);
    }
    return TRUE;
}
