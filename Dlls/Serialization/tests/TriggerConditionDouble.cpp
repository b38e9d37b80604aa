/*
 * Plays the trigger-condition component by answering the messages sent to a scripted window. The
 * constructor ties the window to Answer and registers its handle in the slot table, so a message
 * to that slot runs through Answer into Check, Commit or the stored conditions. Check turns a
 * record's text into items inside the same record. Store and Commit file records in m_conditions
 * under numbers from one shared counter, and the get and compile messages look them up there. The
 * trigger number, 1 or 2, selects which text, item array and handle of a record is used.
 */
#include "TriggerConditionDouble.h"

#include <sstream>

#include "CByteArray.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kNumberItem = 2;

CString& TextOf(FigureTextRecord& record, int trigger)
{
    return trigger == 2 ? record.m_SecondConditionText : record.m_FirstConditionText;
}

CArray<TextValuesEntry, const TextValuesEntry&>& ItemsOf(FigureTextRecord& record, int trigger)
{
    return trigger == 2 ? record.m_SecondTexts : record.m_FirstTexts;
}

uint32_t& HandleOf(WPARAM setting, int trigger)
{
    // The WPARAM carries a pointer to the setting, and the result is a reference into it, so a
    // handle assigned by Commit lands in the sender's own record.
    return reinterpret_cast<TriggerConditionSetting*>(setting)->m_ConditionNumbers[trigger == 2 ? 1 : 0];
}

bool IsNumber(const std::string& word)
{
    char* end = nullptr;
    strtod(word.c_str(), &end);
    // The whole word must be consumed: "12" passes, while "12a" stops at the 'a' and fails. An
    // empty word also leaves end at the terminator, hence the separate test.
    return !word.empty() && *end == '\0';
}
} // namespace

TriggerConditionDouble::TriggerConditionDouble(SlotTableProcess& process, DeviceManagerDouble& devices)
    : m_devices(devices)
{
    m_window.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                       { return Answer(message, wParam, lParam); });
    process.Table().RegisterSlot(SLOT_TRIGGER_CONDITIONS, m_window.Handle());
}

uint32_t TriggerConditionDouble::Store(const CString& text, int trigger)
{
    FigureTextRecord record;
    TextOf(record, trigger) = text;
    // A text that fails the check uses up no handle; 0 also marks a setting without a condition in
    // Commit.
    if (!Check(record, trigger))
        return 0;
    m_conditions[++m_lastHandle] = record;
    return m_lastHandle;
}

bool TriggerConditionDouble::Check(FigureTextRecord& record, int trigger) const
{
    auto& items = ItemsOf(record, trigger);
    // Items of an earlier check go first. After a failure, the items ahead of the bad word remain
    // in the record.
    items.RemoveAll();
    std::istringstream words(static_cast<LPCSTR>(TextOf(record, trigger)));
    std::string word;
    while (words >> word)
    {
        TextValuesEntry item;
        item.m_Text = word.c_str();
        // Addresses are tried before numbers, so a numeric word that the device manager knows
        // becomes an address item.
        if (const uint32_t handle = m_devices.HandleOfText(word))
        {
            item.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
            item.m_Values[1] = static_cast<int32_t>(handle);
        }
        else if (IsNumber(word))
            item.m_Values[0] = kNumberItem;
        else
            return false;
        items.Add(item);
    }
    // A text that is empty or only blanks yields no items and fails.
    return !items.IsEmpty();
}

LRESULT TriggerConditionDouble::Commit(WPARAM setting, const FigureTextRecord& record, int trigger)
{
    uint32_t& handle = HandleOf(setting, trigger);
    // A setting that already has a handle keeps it, and its stored condition is replaced.
    if (handle == 0)
        handle = ++m_lastHandle;
    m_conditions[handle] = record;
    return 1;
}

LRESULT TriggerConditionDouble::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<FigureTextRecord*>(lParam);
    switch (message)
    {
    case WM_TRIG_CHECK_CONDITION:
    case WM_TRIG_CHECK_CONDITION_2:
        return Check(*record, message == WM_TRIG_CHECK_CONDITION ? 1 : 2) ? 1 : 0;
    case WM_TRIG_STORE_CONDITION:
    case WM_TRIG_STORE_CONDITION_2:
        return Commit(wParam, *record, message == WM_TRIG_STORE_CONDITION ? 1 : 2);
    case WM_TRIG_GET_CONDITION:
    case WM_TRIG_GET_CONDITION_2:
    {
        // Here wParam is the handle itself, not a pointer to a setting as for store and compile.
        // An unknown handle leaves the record untouched.
        const auto found = m_conditions.find(static_cast<uint32_t>(wParam));
        if (found == m_conditions.end())
            return 0;
        *record = found->second;
        return 1;
    }
    case WM_TRIG_COMPILE_CONDITION:
    case WM_TRIG_COMPILE_CONDITION_2:
    {
        const int trigger = message == WM_TRIG_COMPILE_CONDITION ? 1 : 2;
        const auto found = m_conditions.find(HandleOf(wParam, trigger));
        if (m_compileFails || found == m_conditions.end())
            return 0;
        const CString& text = TextOf(found->second, trigger);
        auto* code = reinterpret_cast<CByteArray*>(lParam);
        // The bytes are appended to what the array already holds, without a terminating zero.
        for (int i = 0; i < text.GetLength(); ++i)
            code->Add(static_cast<uint8_t>(text[i]));
        return 1;
    }
    case WM_TRIG_REBUILD_CONDITION:
    case WM_TRIG_REBUILD_CONDITION_2:
    {
        const int trigger = message == WM_TRIG_REBUILD_CONDITION ? 1 : 2;
        const auto* code = reinterpret_cast<const CByteArray*>(wParam);
        CString text;
        // Stops at a zero byte or at the end of the array, so code with or without a terminator
        // can be read.
        for (int i = 0; i < code->GetSize() && code->GetAt(i) != 0; ++i)
            text += static_cast<char>(code->GetAt(i));
        // The text has to be in the record before Check, which parses it from there.
        TextOf(*record, trigger) = text;
        return Check(*record, trigger) ? 1 : 0;
    }
    case WM_TRIG_PREPARE_CONDITION:
    case WM_TRIG_PREPARE_CONDITION_2:
    case WM_TRIG_PREPARE_FROM_SETTING:
    case WM_TRIG_PREPARE_FROM_SETTING_2:
        return 1;
    default:
        return 0;
    }
}
