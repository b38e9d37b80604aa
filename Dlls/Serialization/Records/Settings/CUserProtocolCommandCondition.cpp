// A command's trigger condition between the editor's condition setting and its stored form. It runs
// as a part's display condition does, with the command's differences: the setting gets no kind
// marker and the record keeps no handle, and the addresses are stored as the device manager gives
// them, without the second-word bit numbers of a two-word device. A kind-2 device's number goes to
// the upper word and back by the series' address rule, as a part's address does.
#include <cstdlib>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/StoredAddressForm.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/Settings/CUserProtocolCommandRecord.h"
#include "Records/Settings/StoredDeviceAddress.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kNoCondition = 0;
constexpr int32_t kNumberType = 7;

// Posts one request to the trigger-condition slot. Both parameters travel as raw pointers, so a
// caller with a plain number, such as a condition handle, has to cast it to a pointer first.
LRESULT AskConditions(UINT message, const void* wParam, void* lParam)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, message, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}

// These are editor kinds, not stored codes. The stored code has its own numbering and must go
// through EditorConditionKind before it is tested here.
bool IsAddressType(int32_t type)
{
    return type == 1 || type == 2 || type == 4 || type == 5;
}

bool IsExpressionType(int32_t type)
{
    return type == 3 || type == 6;
}

int32_t AddressFormOf(uint8_t deviceNumber, const SerializerSeries& series)
{
    return DeviceAddressKind::Of(series, deviceNumber, 0);
}

// A command with no series set falls back to the Seva rule, so the callers can use a reference
// without testing for null.
const SerializerSeries& AddressSeriesOf(const SerializerSeries* series)
{
    return series != nullptr ? *series : kSevaSerializerSeries;
}

// Turns an address handle into its stored entry. If the device manager gives no address, a default
// DeviceAddress is stored instead of a half-filled one.
UsedTagEntry StoredAddressOf(uint32_t handle, const SerializerSeries& series)
{
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address)) == 0)
        address = DeviceAddress();
    UsedTagEntry stored;
    StoredDeviceAddress::CopyInto(address, stored);
    stored.m_Reserved = 0;
    // For a device whose number belongs in the upper word, address number 100 (0x64) is stored as
    // 0x00640000. RegisterStoredAddress makes the same test on the same device number, so the two
    // shifts cancel out; change both together.
    if (StoredAddressForm::InUpperWord(AddressFormOf(stored.m_DeviceNumber, series), series))
        stored.m_AddressNumber <<= 16;
    return stored;
}

// The stored address registered as the device manager takes it: a number the series keeps in the
// upper word comes back down, marked as that kind's, as a part's address does.
uint32_t RegisterStoredAddress(const UsedTagEntry& stored, const SerializerSeries& series)
{
    if (!StoredAddressForm::InUpperWord(AddressFormOf(stored.m_DeviceNumber, series), series))
        return StoredDeviceAddress::Register(stored);
    DeviceAddress address;
    address.m_DeviceNumber = stored.m_DeviceNumber;
    address.m_StationNumber = stored.m_StationNumber;
    address.m_BitNumber = stored.m_BitNumber;
    // Undoes the shift of StoredAddressOf: 0x00640000 becomes 100 again. The kind set below has to
    // go with it, as the bare number no longer shows which form it came from.
    address.m_AddressNumber = stored.m_AddressNumber >> 16;
    address.m_AddressKind = StoredAddressForm::kUpperWordKind;
    uint32_t handle = 0;
    // A zero answer means the registration failed, and 0 is handed on as "no handle", which
    // ConditionToEditor tests for.
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&handle)) == 0)
        return 0;
    return handle;
}

// Checks the condition text and commits it; an address's handle goes into the first item.
bool CheckAndCommit(const CString& text, TriggerConditionSetting& setting, uint32_t addressHandle)
{
    const ConditionTrigger& trigger = CPartFileRecord::DisplayTrigger();
    FigureTextRecord record;
    trigger.Text(record) = text;
    // The check must answer above zero, whereas the commit below passes with anything but zero.
    // Nothing is committed when the check fails.
    if (AskConditions(trigger.check, &setting, &record) <= 0)
        return false;
    if (addressHandle != 0)
    {
        auto& items = trigger.Items(record);
        // The check may leave no items, and the handle needs a first one to sit in.
        // ConditionFromEditor reads it back from the same place, value 1 of item 0.
        if (items.IsEmpty())
            items.Add(TextValuesEntry());
        items[0].m_Values[1] = static_cast<int32_t>(addressHandle);
    }
    return AskConditions(trigger.commit, &setting, &record) != 0;
}
} // namespace

// With no rows the two lookups below find nothing, so the current format uses the part records'
// mapping for every kind.
const ConditionCodeTable CUserProtocolCommandRecord::kCurrentConditionCodes = {nullptr, 0};

// Looks for a writing row for this editor kind and takes the first match; without one the part
// records' mapping decides.
uint8_t CUserProtocolCommandRecord::StoredConditionCode(int32_t editorKind) const
{
    for (size_t i = 0; i < m_ConditionCodes->count; ++i)
        if (m_ConditionCodes->rows[i].writing && m_ConditionCodes->rows[i].from == editorKind)
            return static_cast<uint8_t>(m_ConditionCodes->rows[i].to);
    return static_cast<uint8_t>(CPartFileRecord::EditorToFileConditionType(editorKind));
}

// The way back uses only the reading rows. A code that differs in both directions therefore needs
// two rows, one of each sort.
int32_t CUserProtocolCommandRecord::EditorConditionKind(uint8_t storedCode) const
{
    for (size_t i = 0; i < m_ConditionCodes->count; ++i)
        if (!m_ConditionCodes->rows[i].writing && m_ConditionCodes->rows[i].from == storedCode)
            return m_ConditionCodes->rows[i].to;
    return CPartFileRecord::FileToDisplayConditionType(storedCode);
}

// Fills the condition block, both texts, the compiled code and the two lengths from the editor's
// setting. FromEditorObject calls it before GetConditionSize, which depends on all of these.
void CUserProtocolCommandRecord::ConditionFromEditor(const TriggerConditionSetting& setting)
{
    const ConditionTrigger& trigger = CPartFileRecord::DisplayTrigger();
    // The setting is const, but reading its fields and compiling it both take a writable one, so
    // they work on a copy.
    TriggerConditionSetting asked(setting);
    ConditionSettingFields fields = trigger.Fields(asked);
    m_Condition.m_Type = StoredConditionCode(fields.type);
    m_Condition.m_SubKindBits = 0;
    m_Condition.m_Flags = 0;
    m_ConditionText = fields.text;
    // Bit 0 says that a condition text is stored. HasConditionText reads it, and through it both
    // the size and the layout written to the archive depend on it.
    if (!m_ConditionText.IsEmpty())
        m_Condition.m_Flags |= 0x01;

    FigureTextRecord stored;
    AskConditions(trigger.get, reinterpret_cast<const void*>(static_cast<uintptr_t>(fields.handle)), &stored);
    const auto& items = trigger.Items(stored);
    const int32_t type = fields.type;
    bool expression = false;
    if (type == kNoCondition)
        SetConditionWord(m_Condition, 0);
    else if (IsAddressType(type))
    {
        if (!items.IsEmpty())
            m_Condition.m_Address =
                StoredAddressOf(static_cast<uint32_t>(items[0].m_Values[1]), AddressSeriesOf(m_AddressSeries));
    }
    else if (IsExpressionType(type))
    {
        expression = true;
        m_Condition.m_SubKindBits = CPartFileRecord::SubKindToBits(fields.subKind);
        m_ConditionExpression = trigger.Text(stored);
        m_ConditionCode.RemoveAll();
        AskConditions(trigger.compile, &asked, &m_ConditionCode);
        // The code is filled up with zero bytes to a multiple of four, and the condition word then
        // holds the padded length: 10 bytes of code become 12 and the word is 12. Loading takes
        // the number of code bytes from that word, so the padding must come first.
        while (m_ConditionCode.GetSize() % 4 != 0)
            m_ConditionCode.Add(0);
        SetConditionWord(m_Condition, static_cast<uint32_t>(m_ConditionCode.GetSize()));
    }
    else if (type == kNumberType && !items.IsEmpty())
        SetConditionWord(m_Condition,
                         static_cast<uint32_t>(static_cast<int32_t>(strtod(items[0].m_Text, nullptr)) * 10));
    // The lengths are taken last, when both texts are final. The expression length is 0 for other
    // kinds because m_ConditionExpression may still hold the text of an earlier condition.
    m_TextLength = static_cast<uint16_t>(PaddedText::StoredSize(m_ConditionText));
    m_ExpressionLength = expression ? static_cast<uint16_t>(PaddedText::StoredSize(m_ConditionExpression)) : 0;
}

// Kind, sub-kind and text are set first, then the condition is checked and committed by its kind.
// A number or an address text that fails the check turns the kind into "no condition", while the
// early returns leave the kind as set and commit nothing.
void CUserProtocolCommandRecord::ConditionToEditor(TriggerConditionSetting& setting)
{
    const ConditionTrigger& trigger = CPartFileRecord::DisplayTrigger();
    ConditionSettingFields fields = trigger.Fields(setting);
    fields.type = EditorConditionKind(m_Condition.m_Type);
    fields.subKind = CPartFileRecord::BitsToSubKind(m_Condition.m_SubKindBits);
    fields.text = m_ConditionText;
    if (IsExpressionType(fields.type))
    {
        if (m_ConditionExpression.IsEmpty())
            return;
        FigureTextRecord record;
        trigger.Text(record) = m_ConditionExpression;
        // When the stored expression text no longer passes the check, the record is prepared anew
        // and rebuilt from the compiled code. Both the rebuild and the step after it must answer
        // exactly 1, or nothing is committed.
        if (AskConditions(trigger.check, &setting, &record) < 1)
        {
            AskConditions(trigger.prepare, &setting, &record);
            LRESULT result = AskConditions(trigger.rebuild, &m_ConditionCode, &record);
            if (result == 1)
                result = SendToSlot(SLOT_TRIGGER_CONDITIONS, trigger.renamed, TRIG_PREPARE_STORE,
                                    reinterpret_cast<LPARAM>(&record));
            if (result != 1)
                return;
        }
        // The tag names have to be refreshed before the commit, which hands this record over.
        CPartFileRecord::RefreshConditionTagNames(record, trigger);
        AskConditions(trigger.commit, &setting, &record);
    }
    else if (fields.type == kNumberType)
    {
        CString number;
        // The word is made signed before the division so that negative numbers survive: -12 is
        // stored as -120 and comes back as -12, where an unsigned division would give a huge
        // number.
        number.Format("%d", static_cast<int32_t>(ConditionWord(m_Condition)) / 10);
        if (!CheckAndCommit(number, setting, 0))
            fields.type = kNoCondition;
    }
    else if (IsAddressType(fields.type))
    {
        const uint32_t handle = RegisterStoredAddress(m_Condition.m_Address, AddressSeriesOf(m_AddressSeries));
        if (handle == 0)
            return;
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        // The condition is checked by the address's text but must keep its handle, so both go to
        // CheckAndCommit. An address without a text cannot be checked and ends as no condition.
        if (text.IsEmpty() || !CheckAndCommit(text, setting, handle))
            fields.type = kNoCondition;
    }
}
