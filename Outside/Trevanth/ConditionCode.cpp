/*
 * Turns a list of entries into a flat run of bytes and such a run back into entries. Both
 * directions share one layout through AddWord and ReadWord: a 6-byte head, then 10 bytes plus the
 * text for each entry, so a change on one side needs the same change on the other. The reader
 * carries one position through all its calls and checks the remaining size before it takes bytes.
 */
#include "ConditionCode.h"

#include <algorithm>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kMark = 0x31435254; // "TRC1"
constexpr uint32_t kLongestText = 0xFFFF;
constexpr INT_PTR kMostEntries = 0xFFFF;
} // namespace

void ConditionCode::Compile(const Entries& entries, CByteArray& code)
{
    AddWord(code, kMark, 4);
    // The count has 2 bytes, so the loop runs to the same clamped number that is written; an
    // unclamped 65536 would be stored as 0.
    const INT_PTR count = std::min(entries.GetSize(), kMostEntries);
    AddWord(code, static_cast<uint32_t>(count), 2);
    for (INT_PTR i = 0; i < count; ++i)
    {
        const TextValuesEntry& entry = entries[i];
        const uint32_t length =
            std::min<uint32_t>(static_cast<uint32_t>(entry.m_Text.GetLength()), kLongestText);
        AddWord(code, static_cast<uint32_t>(entry.m_Values[0]), 4);
        AddWord(code, static_cast<uint32_t>(entry.m_Values[1]), 4);
        AddWord(code, length, 2);
        for (uint32_t c = 0; c < length; ++c)
            code.Add(static_cast<BYTE>(entry.m_Text[static_cast<int>(c)]));
    }
}

bool ConditionCode::Rebuild(const CByteArray& code, Entries& entries)
{
    INT_PTR at = 0;
    uint32_t mark = 0;
    uint32_t count = 0;
    if (!ReadWord(code, at, 4, mark) || mark != kMark || !ReadWord(code, at, 2, count))
        return false;
    Entries rebuilt;
    for (uint32_t i = 0; i < count; ++i)
    {
        TextValuesEntry entry;
        if (!ReadEntry(code, at, entry))
            return false;
        rebuilt.Add(entry);
    }
    for (; at < code.GetSize(); ++at)
        if (code[at] != 0)
            return false;
    // The caller's list is replaced only after the last check, which is why the entries are
    // gathered in a local list first.
    entries.Copy(rebuilt);
    return true;
}

void ConditionCode::AddWord(CByteArray& code, uint32_t word, int bytes)
{
    // Lowest byte first: 0x1234 in 2 bytes is added as 34, then 12.
    for (int i = 0; i < bytes; ++i)
        code.Add(static_cast<BYTE>(word >> (8 * i)));
}

bool ConditionCode::ReadWord(const CByteArray& code, INT_PTR& at, int bytes, uint32_t& word)
{
    // Too few bytes left: neither the position nor the word has changed yet.
    if (code.GetSize() - at < bytes)
        return false;
    word = 0;
    for (int i = 0; i < bytes; ++i)
        word |= static_cast<uint32_t>(code[at++]) << (8 * i);
    return true;
}

bool ConditionCode::ReadEntry(const CByteArray& code, INT_PTR& at, TextValuesEntry& entry)
{
    uint32_t kind = 0;
    uint32_t handle = 0;
    uint32_t length = 0;
    if (!ReadWord(code, at, 4, kind) || !ReadWord(code, at, 4, handle) || !ReadWord(code, at, 2, length) ||
        code.GetSize() - at < static_cast<INT_PTR>(length))
        return false;
    entry.m_Values[0] = static_cast<int32_t>(kind);
    entry.m_Values[1] = static_cast<int32_t>(handle);
    CString text;
    for (uint32_t c = 0; c < length; ++c)
        text += static_cast<char>(code[at++]);
    entry.m_Text = text;
    // The stored text stays for handle 0 and when the device manager gives no text for the handle.
    if (kind == static_cast<uint32_t>(TRIGGER_ENTRY_ADDRESS) && handle != 0)
    {
        const CString current = CurrentAddressText(entry);
        if (!current.IsEmpty())
            entry.m_Text = current;
    }
    return true;
}

CString ConditionCode::CurrentAddressText(const TextValuesEntry& entry)
{
    CString text;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, static_cast<WPARAM>(entry.m_Values[1]),
                   reinterpret_cast<LPARAM>(&text)) != 1)
        text.Empty();
    return text;
}
