// The conditions between the editor's condition setting and their stored form: the trigger-condition
// component holds the parsed condition, the device manager the addresses it names.
#include <cstdlib>
#include <cstring>

#include "CUsedTagSet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Format470/ConditionTypeTables.h"
#include "FetchedProjectSettings.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
constexpr int kOperationMarker = 66;
constexpr int kNumberType = 7;

// The values are matched to the struct's members by position. The message numbers look alike to
// the compiler, so a swapped pair would build and send the wrong request. Both tables must keep
// the same order.
const ConditionTrigger kDisplayTrigger = {false,
                                          0,
                                          kDisplayNoCondition,
                                          WM_TRIG_CHECK_CONDITION,
                                          WM_TRIG_STORE_CONDITION,
                                          WM_TRIG_GET_CONDITION,
                                          WM_TRIG_COMPILE_CONDITION,
                                          WM_TRIG_PREPARE_CONDITION,
                                          WM_TRIG_PREPARE_FROM_SETTING,
                                          WM_TRIG_REBUILD_CONDITION};
const ConditionTrigger kOperationTrigger = {true,
                                            kOperationMarker,
                                            kOperationNoCondition,
                                            WM_TRIG_CHECK_CONDITION_2,
                                            WM_TRIG_STORE_CONDITION_2,
                                            WM_TRIG_GET_CONDITION_2,
                                            WM_TRIG_COMPILE_CONDITION_2,
                                            WM_TRIG_PREPARE_CONDITION_2,
                                            WM_TRIG_PREPARE_FROM_SETTING_2,
                                            WM_TRIG_REBUILD_CONDITION_2};

// The first parameter is usually a pointer, but the get requests pass a condition handle cast to
// one, so it must not be dereferenced here.
LRESULT AskConditions(UINT message, const void* wParam, void* lParam)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, message, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}

// Sends a request code where the other messages carry a pointer, and so does not go through
// AskConditions.
LRESULT AnnounceRenamed(const ConditionTrigger& trigger, FigureTextRecord& condition)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, trigger.renamed, TRIG_PREPARE_STORE,
                      reinterpret_cast<LPARAM>(&condition));
}

// These are editor types, as held in the setting. A block's m_Type is a file code and has to be
// converted before it is tested here.
bool IsAddressType(int type)
{
    return type == 1 || type == 2 || type == 4 || type == 5;
}

bool IsExpressionType(int type)
{
    return type == 3 || type == 6;
}

// The first value of an item tells its kind; for an address, the second holds the device manager's
// handle.
bool IsAddressItem(const TextValuesEntry& item)
{
    return item.m_Values[0] == TRIGGER_ENTRY_ADDRESS;
}

bool IsSecondConditionlessModel(int32_t model)
{
    return model == 48 || model == 52 || model == 54;
}

} // namespace

const ConditionTrigger& CPartFileRecord::DisplayTrigger()
{
    return kDisplayTrigger;
}

const ConditionTrigger& CPartFileRecord::OperationTrigger()
{
    return kOperationTrigger;
}

void CPartFileRecord::DisplayConditionFromEditor(const TriggerConditionSetting& setting)
{
    ConditionFromEditor(DisplayParts(), m_DisplayConditionId, setting, kDisplayTrigger);
}

// Stores the setting as given unless the series decides by model and the project's model is one
// without a second condition. The model is read only when the series asks for it.
void CPartFileRecord::OperationConditionFromEditor(const TriggerConditionSetting& setting)
{
    if (!Series().secondConditionByModel ||
        !IsSecondConditionlessModel(FetchedProjectSettings()->m_ModelCode))
    {
        ConditionFromEditor(OperationParts(), m_OperationConditionId, setting, kOperationTrigger);
        return;
    }
    // A project of the Seva panel models keeps no second condition in this series: it is stored as none.
    TriggerConditionSetting none(setting);
    // The fields refer into the copy, so the assignments below change what is passed on while the
    // caller's setting stays as it was. With the handle at 0, the record's condition id becomes 0
    // too.
    ConditionSettingFields fields = kOperationTrigger.Fields(none);
    fields.type = kOperationTrigger.noneType;
    fields.subKind = -1;
    fields.text.Empty();
    fields.handle = 0;
    ConditionFromEditor(OperationParts(), m_OperationConditionId, none, kOperationTrigger);
}

void CPartFileRecord::DisplayConditionToEditor(TriggerConditionSetting& setting)
{
    ConditionToEditor(DisplayParts(), setting, kDisplayTrigger);
}

void CPartFileRecord::OperationConditionToEditor(TriggerConditionSetting& setting)
{
    ConditionToEditor(OperationParts(), setting, kOperationTrigger);
}

// Fills the record's block, texts and code through the references in the parts. The type, flags
// and text come from the setting, while the value comes from the condition the component holds
// under the setting's handle. The text length is not set here; ConditionSize does that.
void CPartFileRecord::ConditionFromEditor(const ConditionParts& condition, int32_t& conditionId,
                                          const TriggerConditionSetting& setting,
                                          const ConditionTrigger& trigger)
{
    // A working copy, because the marker is written into it and the compile request below needs a
    // setting that carries the marker.
    TriggerConditionSetting asked(setting);
    ConditionSettingFields fields = trigger.Fields(asked);
    fields.marker = trigger.marker;
    // Kept so that CollectConditionTags can later ask the component for the same condition.
    conditionId = static_cast<int32_t>(fields.handle);

    ConditionBlock& block = condition.block;
    // Type 64 has a file code only in profiles that know it. Elsewhere the unknown code is written
    // and the early return below leaves the block's value untouched.
    const bool unknownKind64 = fields.type == 64 && !condition.kind64Known;
    block.m_Type =
        static_cast<uint8_t>(unknownKind64 ? kUnknownConditionFileCode : EditorToFileConditionType(fields.type));
    block.m_SubKindBits = 0;
    block.m_Flags = 0;
    condition.text = fields.text;
    // This bit makes SerializeCondition write the lengths and the text for a condition that is not
    // an expression.
    if (!condition.text.IsEmpty())
        block.m_Flags |= 0x01;

    FigureTextRecord stored;
    AskConditions(trigger.get, reinterpret_cast<const void*>(static_cast<uintptr_t>(fields.handle)), &stored);
    const auto& items = trigger.Items(stored);
    const int type = fields.type;
    if (unknownKind64)
        return; // the record's condition value as it was
    // These types carry no value, so the word is cleared and nothing from an earlier condition
    // stays in the block.
    if (type == 0 || type == 64 || type == 65)
        SetConditionWord(block, 0);
    else if (IsAddressType(type))
        block.m_Address = items.IsEmpty() ? UsedTagEntry()
                                          : TagRefFromAddress(static_cast<uint32_t>(items[0].m_Values[1]),
                                                              condition.series);
    else if (IsExpressionType(type))
    {
        block.m_SubKindBits = SubKindToBits(fields.subKind);
        condition.expression = trigger.Text(stored);
        condition.code.RemoveAll();
        AskConditions(trigger.compile, &asked, &condition.code);
        // Pads the code with zero bytes to a multiple of four: 10 bytes become 12. The padding
        // must come before the next line, because the padded size is the count SerializeCondition
        // reads back.
        while (condition.code.GetSize() % 4 != 0)
            condition.code.Add(0);
        SetConditionWord(block, static_cast<uint32_t>(condition.code.GetSize()));
        const int length = condition.expression.GetLength();
        // Rounds down to a multiple of four and adds four, so the length exceeds the text by one
        // to four bytes: 5 characters give 8, and 8 give 12.
        condition.expressionLength = static_cast<uint16_t>(length - length % 4 + 4);
    }
    else if (type == kNumberType && !items.IsEmpty())
        SetConditionWord(block,
                         static_cast<uint32_t>(static_cast<int32_t>(strtod(items[0].m_Text, nullptr)) * 10));
}

// The reverse of ConditionFromEditor. A number or an address counts only if the component checks
// and commits it; otherwise the type falls back to the trigger's value for no condition. The
// fields refer into the caller's setting, so each assignment is already part of the result.
void CPartFileRecord::ConditionToEditor(const ConditionParts& condition, TriggerConditionSetting& setting,
                                        const ConditionTrigger& trigger)
{
    ConditionSettingFields fields = trigger.Fields(setting);
    const ConditionBlock& block = condition.block;
    fields.marker = trigger.marker;
    // The two triggers use different editor values for no condition, hence two conversions. Either
    // gives -1 for a code missing from the table, which the next test catches.
    fields.type = trigger.operation ? FileToOperationConditionType(block.m_Type)
                                    : FileToDisplayConditionType(block.m_Type);
    // A stored type the format's table does not list (255 among them) is no condition.
    if (fields.type < 0)
        fields.type = trigger.noneType;
    fields.subKind = BitsToSubKind(block.m_SubKindBits);
    fields.text = condition.text;
    if (IsExpressionType(fields.type))
        ExpressionToEditor(condition, setting, trigger);
    else if (fields.type == kNumberType)
    {
        // Undoes the factor of ten, so a stored 120 is checked as the text 12. The handle 0 passed
        // below says that no address belongs to it.
        CString number;
        number.Format("%d", static_cast<int32_t>(ConditionWord(block)) / 10);
        if (!CheckAndCommit(number, setting, trigger, 0))
            fields.type = trigger.noneType;
    }
    else if (IsAddressType(fields.type))
    {
        // The text can be asked only by handle, so the stored address is registered first. A
        // failed registration gives an empty text and ends as no condition.
        const uint32_t handle = RegisterTagRef(block.m_Address, condition.series);
        const CString text = handle != 0 ? GetAddressText(handle) : CString();
        if (text.IsEmpty() || !CheckAndCommit(text, setting, trigger, handle))
            fields.type = trigger.noneType;
    }
}

// An expression that no longer checks (an address renamed or removed since the save) is rebuilt from
// its compiled code; one that cannot be rebuilt keeps its type without a committed condition.
void CPartFileRecord::ExpressionToEditor(const ConditionParts& condition, TriggerConditionSetting& setting,
                                         const ConditionTrigger& trigger)
{
    // Without a text there is nothing to check, and the type set by the caller stays.
    if (condition.expression.IsEmpty())
        return;
    FigureTextRecord record;
    trigger.Text(record) = condition.expression;
    trigger.Kind(record) = static_cast<uint32_t>(trigger.marker);
    if (AskConditions(trigger.check, &setting, &record) < 1)
    {
        AskConditions(trigger.prepare, &setting, &record);
        // The rebuild starts from the compiled code and works on the same record. Only a reply of
        // 1 leads to the announcement, whose own reply then replaces the result, so both must be 1
        // before anything is committed.
        LRESULT result = AskConditions(trigger.rebuild, &condition.code, &record);
        if (result == 1)
            result = AnnounceRenamed(trigger, record);
        if (result != 1)
            return;
    }
    // Comes before the commit so that the component receives the current tag names and handles,
    // both for a checked text and for a rebuilt one.
    RefreshConditionTagNames(record, trigger);
    AskConditions(trigger.commit, &setting, &record);
}

// A number or an address condition as the text the component checks; a valid one is committed, an
// address with its registered handle in the first item.
bool CPartFileRecord::CheckAndCommit(const CString& text, TriggerConditionSetting& setting,
                                     const ConditionTrigger& trigger, uint32_t addressHandle)
{
    FigureTextRecord record;
    trigger.Text(record) = text;
    trigger.Kind(record) = static_cast<uint32_t>(trigger.marker);
    if (AskConditions(trigger.check, &setting, &record) <= 0)
        return false;
    // The handle is set between check and commit, so the commit already sees it. An item is added
    // if the check left none. For a number the handle is 0 and the items stay as the check left
    // them.
    if (addressHandle != 0)
    {
        auto& items = trigger.Items(record);
        if (items.IsEmpty())
            items.Add(TextValuesEntry());
        items[0].m_Values[1] = static_cast<int32_t>(addressHandle);
    }
    // Passing the check is not enough: a commit answered with 0 also returns false, and the caller
    // then drops the condition.
    return AskConditions(trigger.commit, &setting, &record) != 0;
}

// Looks up each address item by its text, replaces its handle and takes over the text the device
// manager returns. Items of other kinds are left alone.
void CPartFileRecord::RefreshConditionTagNames(FigureTextRecord& condition, const ConditionTrigger& trigger)
{
    bool renamed = false;
    auto& items = trigger.Items(condition);
    for (int i = 0; i < items.GetSize(); ++i)
    {
        if (!IsAddressItem(items[i]))
            continue;
        AddressTextRequest request;
        request.m_TextKind = 0;
        request.m_AddressText = items[i].m_Text;
        AddressHandle handle = 0;
        // Any reply other than 1 counts as not found, and the item then gets handle 0 in place of
        // its old one.
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                       reinterpret_cast<LPARAM>(&handle)) != 1)
            handle = 0;
        items[i].m_Values[1] = static_cast<int32_t>(handle);
        // The request serves both ways: it goes out with the item's text and may come back with
        // another, which is how a rename shows.
        if (request.m_AddressText.Compare(items[i].m_Text) != 0)
        {
            items[i].m_Text = request.m_AddressText;
            renamed = true;
        }
    }
    // Sent once after the loop, when all items have their new texts, and not at all if no text
    // changed.
    if (renamed)
        AnnounceRenamed(trigger, condition);
}

void CPartFileRecord::CollectDisplayConditionTags(CUsedTagSet& usedTags)
{
    CollectConditionTags(DisplayParts(), m_DisplayConditionId, kDisplayTrigger, usedTags);
}

void CPartFileRecord::CollectOperationConditionTags(CUsedTagSet& usedTags)
{
    CollectConditionTags(OperationParts(), m_OperationConditionId, kOperationTrigger, usedTags);
}

// An address of an expression whose sub-kind takes two words counts both.
void CPartFileRecord::CollectConditionTags(const ConditionParts& condition, int32_t conditionId,
                                           const ConditionTrigger& trigger, CUsedTagSet& usedTags)
{
    FigureTextRecord stored;
    // A zero reply means the component has no condition under this id, so no tags are counted.
    if (AskConditions(trigger.get, reinterpret_cast<const void*>(static_cast<uintptr_t>(conditionId)),
                      &stored) == 0)
        return;
    int count = 1;
    // The block holds a file code, so the test is IsExpressionCode and not the editor-type test
    // used elsewhere here.
    if (IsExpressionCode(condition.block.m_Type) &&
        SubKindAddressCount(BitsToSubKind(condition.block.m_SubKindBits)) == 2)
        count = 2;
    const auto& items = trigger.Items(stored);
    // The addresses come from the component's parsed condition, not from the block, which for an
    // expression holds the code length. Items that are not addresses are skipped.
    for (int i = 0; i < items.GetSize(); ++i)
        if (IsAddressItem(items[i]))
            AddUsedTagRef(TagRefFromAddress(static_cast<uint32_t>(items[i].m_Values[1]), condition.series),
                          usedTags, 1, count);
}
