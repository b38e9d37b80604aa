#include "KeyNameTable.h"

#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

namespace
{
bool StartsWithHexPrefix(const CString& text)
{
    return text.GetLength() >= 2 && text[0] == '0' && text[1] == 'x';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

KeyNameTable::~KeyNameTable() = default;

void KeyNameTable::Build()
{
    m_entries.clear();
    m_textCodes.clear();
    const size_t count = KeyCodeCount();
    for (size_t k = 0; k < count; ++k)
    {
        CString text;
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT,
                   static_cast<WPARAM>(m_layout.firstTextNumber + k), Ptr(text));
        Entry entry;
        entry.name = text;
        entry.keyCode = KeyCodeAt(k);
        uint32_t code = 0;
        if (ReadCodeText(text, code))
        {
            entry.excluded = IsExcluded(code);
            entry.name = entry.excluded ? CString() : CString(static_cast<char>(code), 1);
        }
        m_entries[m_layout.firstTableId + static_cast<int32_t>(k)] = entry;
        if (!entry.name.IsEmpty())
            m_textCodes[static_cast<LPCSTR>(entry.name)] = entry.keyCode;
    }
}

uint32_t KeyNameTable::FindKeyCode(const CString& text) const
{
    const auto found = m_textCodes.find(static_cast<LPCSTR>(text));
    return found == m_textCodes.end() ? 0 : found->second;
}

CString KeyNameTable::GetKeyText(uint32_t keyCode) const
{
    for (const auto& [id, entry] : m_entries)
        if (!entry.excluded && entry.keyCode == keyCode)
            return entry.name;
    return CString();
}

CString KeyNameTable::GetPrintableKeyText(uint32_t keyCode) const
{
    if (IsExcluded(keyCode))
        return CString();
    for (const auto& [name, code] : m_textCodes)
        if (code == keyCode)
            return CString(name.c_str());
    return CString();
}

int KeyNameTable::NormalizeKeyText(CString& text) const
{
    uint32_t code = 0;
    if (ReadCodeText(text, code))
    {
        if (IsExcluded(code))
        {
            text.Empty();
            return 1;
        }
        text = CString(static_cast<char>(code), 1);
        return 0;
    }
    if (FindKeyCode(text) == 0)
    {
        text.Empty();
        return 1;
    }
    return 0;
}

uint32_t KeyNameTable::GetKeyCodeById(int32_t tableId) const
{
    const auto found = m_entries.find(tableId);
    return found == m_entries.end() || found->second.excluded ? 0 : found->second.keyCode;
}

int KeyNameTable::HasKeyCode(uint32_t keyCode) const
{
    for (const auto& [id, entry] : m_entries)
        if (!entry.excluded && entry.keyCode == keyCode)
            return 1;
    return 0;
}

bool KeyNameTable::IsExcluded(uint32_t code) const
{
    for (size_t i = 0; i < m_layout.excludedRunCount; ++i)
        if (code >= m_layout.excludedCodes[i].first && code <= m_layout.excludedCodes[i].last)
            return true;
    return false;
}

uint32_t KeyNameTable::KeyCodeAt(size_t position) const
{
    for (size_t i = 0; i < m_layout.keyCodeRunCount; ++i)
    {
        const KeyCodeRange& run = m_layout.keyCodes[i];
        const size_t length = run.last - run.first + 1;
        if (position < length)
            return run.first + static_cast<uint32_t>(position);
        position -= length;
    }
    return 0;
}

size_t KeyNameTable::KeyCodeCount() const
{
    size_t count = 0;
    for (size_t i = 0; i < m_layout.keyCodeRunCount; ++i)
        count += m_layout.keyCodes[i].last - m_layout.keyCodes[i].first + 1;
    return count;
}

// A "0x" without a hexadecimal digit after it reads no number: the text stays an ordinary name rather
// than naming a code that was never written.
bool KeyNameTable::ReadCodeText(const CString& text, uint32_t& code)
{
    if (!StartsWithHexPrefix(text))
        return false;
    uint32_t value = 0;
    int digits = 0;
    for (int i = 2; i < text.GetLength() && HexDigit(text[i]) >= 0; ++i, ++digits)
        value = ((value << 4) | static_cast<uint32_t>(HexDigit(text[i]))) & 0xFFFF; // a short's width
    if (digits == 0)
        return false;
    code = value & 0xFF;
    return true;
}
