/*
 * Translates between key indices, key codes and label texts for one keypad font. Load fills two
 * maps from the label resources, one from index to entry and one from label to code, and the
 * lookups read only these maps and the font kind. Until Load has run the maps are empty and no key
 * is found. A key the font cannot show keeps its entry but has no label, so most lookups treat it
 * as absent.
 */
#include "ObjectPages/Key/KeyCodeConverter.h"

#include <cstdio>

#include "Contracts/StringResources/StringResourceMessages.h"
#include "Frame/DialogLibraryState.h"
#include "ObjectPages/Key/KeyValueTable.h"
#include "SlotTable.h"

namespace
{
// The label text of a key; with the string resources missing the text stays as it was.
void FetchLabel(int keyIndex, CString& text)
{
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, static_cast<WPARAM>(KeyValueTable::LabelTextOf(keyIndex)),
               reinterpret_cast<LPARAM>(&text));
}

CString CharacterText(uint32_t value)
{
    CString text;
    text.Format("%c", static_cast<unsigned char>(value & 0xFF));
    return text;
}

// The label map stores void pointers, so the code itself is packed into the pointer value; nothing
// is allocated, and it must never be dereferenced.
void* CodeAsPointer(uint32_t code)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(code));
}

uint32_t CodeOfPointer(void* value)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(value));
}
} // namespace

KeyCodeConverter::KeyCodeConverter(const KeyFontKind& kind, MissingText missing) : m_kind(kind), m_missing(missing) {}

KeyCodeConverter::~KeyCodeConverter()
{
    Clear();
}

// The index map owns its entries, and they are deleted through their real type because the map
// knows them only as void pointers. The label map owns nothing.
void KeyCodeConverter::Clear()
{
    POSITION position = m_entryOfIndex.GetStartPosition();
    while (position != nullptr)
    {
        WORD index = 0;
        void* entry = nullptr;
        m_entryOfIndex.GetNextAssoc(position, index, entry);
        delete static_cast<KeyEntry*>(entry);
    }
    m_entryOfIndex.RemoveAll();
    m_codeOfText.RemoveAll();
}

// Reads labels written as codes: "0x41" gives 0x41, while "A" returns false and leaves the value
// alone. The prefix without readable digits still counts as a code, with value 0.
bool KeyCodeConverter::ReadCodeText(const CString& text, uint16_t& value)
{
    if (text.GetLength() < 2 || text[0] != '0' || text[1] != 'x')
        return false;
    unsigned short read = 0;
    if (std::sscanf(static_cast<const char*>(text), "0x%hX", &read) != 1)
        read = 0;
    value = read;
    return true;
}

void KeyCodeConverter::Load()
{
    Clear();
    CString text;
    for (int index = DialogLibraryState::Series().firstKeyIndex; index <= KeyValueTable::kLastKeyIndex; ++index)
    {
        // The text is reused from key to key. Unless it is emptied here, a label that cannot be
        // fetched leaves the previous key's text in place.
        if (m_missing == MissingText::Empty)
            text.Empty();
        FetchLabel(index, text);
        auto* entry = new KeyEntry;
        entry->keyCode = KeyValueTable::CodeOfIndex(index);
        uint16_t value = 0;
        // A label "0x41" becomes the character A if the font can show byte 0x41; otherwise the
        // entry is marked and its label emptied, which also keeps it out of the label map.
        if (ReadCodeText(text, value))
        {
            const uint8_t byte = static_cast<uint8_t>(value & 0xFF);
            if (m_kind.CannotShow(byte))
            {
                entry->notDisplayable = 1;
                text.Empty();
            }
            else
                text = CharacterText(byte);
        }
        entry->label = text;
        m_entryOfIndex.SetAt(static_cast<WORD>(index), entry);
        // When two keys share a label, the one with the higher index replaces the earlier code.
        if (!text.IsEmpty())
            m_codeOfText.SetAt(text, CodeAsPointer(entry->keyCode));
    }
}

uint32_t KeyCodeConverter::KeyCodeOfText(const CString& text) const
{
    void* code = nullptr;
    return m_codeOfText.Lookup(text, code) ? CodeOfPointer(code) : 0;
}

// Walks the map in its hash order, not by index, so callers must not rely on which of several
// matching entries comes back.
const KeyEntry* KeyCodeConverter::FirstEntry(const std::function<bool(int, const KeyEntry&)>& matches) const
{
    POSITION position = m_entryOfIndex.GetStartPosition();
    while (position != nullptr)
    {
        WORD index = 0;
        void* value = nullptr;
        m_entryOfIndex.GetNextAssoc(position, index, value);
        const auto* entry = static_cast<const KeyEntry*>(value);
        if (matches(index, *entry))
            return entry;
    }
    return nullptr;
}

const KeyEntry* KeyCodeConverter::DisplayableEntryOf(uint32_t keyCode) const
{
    return FirstEntry([keyCode](int, const KeyEntry& entry) { return entry.keyCode == keyCode && entry.notDisplayable == 0; });
}

CString KeyCodeConverter::FormatKeyCode(uint32_t keyCode) const
{
    const KeyEntry* entry = DisplayableEntryOf(keyCode);
    return entry != nullptr ? entry->label : CString();
}

CString KeyCodeConverter::FormatCharacterCode(uint32_t characterCode) const
{
    if (characterCode <= 0xFF && m_kind.CannotShow(characterCode))
        return CString();
    // The label map is keyed by text, so finding a label by its code takes a scan of the whole
    // map.
    POSITION position = m_codeOfText.GetStartPosition();
    while (position != nullptr)
    {
        CString text;
        void* code = nullptr;
        m_codeOfText.GetNextAssoc(position, text, code);
        if (CodeOfPointer(code) == characterCode)
            return text;
    }
    return CString();
}

// Returns true when the font lacks the key, and rewrites the text as it goes: "0x41" becomes a
// label or character, and an unavailable text ends up empty. Kinds that judge codes only accept
// plain text unchanged; the others require it to be a loaded label with a nonzero code.
bool KeyCodeConverter::IsUnavailableKeyText(CString& text) const
{
    uint16_t value = 0;
    const bool isCode = ReadCodeText(text, value);
    if (m_kind.judgesCodesOnly)
    {
        if (!isCode)
            return false;
        text = FormatCharacterCode(value);
        return text.IsEmpty();
    }
    if (!isCode)
    {
        if (KeyCodeOfText(text) != 0)
            return false;
        text.Empty();
        return true;
    }
    if (value <= 0xFF && m_kind.CannotShow(value))
    {
        text.Empty();
        return true;
    }
    text = CharacterText(value);
    return false;
}

const KeyEntry* KeyCodeConverter::EntryOf(int keyIndex) const
{
    // Checked before the cast to WORD, which would otherwise wrap a large index onto a valid key:
    // 66559 would become 1023.
    if (keyIndex < KeyValueTable::kFirstKeyIndex || keyIndex > KeyValueTable::kLastKeyIndex)
        return nullptr;
    void* value = nullptr;
    return m_entryOfIndex.Lookup(static_cast<WORD>(keyIndex), value) ? static_cast<const KeyEntry*>(value) : nullptr;
}

uint32_t KeyCodeConverter::KeyCodeOfIndex(int keyIndex) const
{
    const KeyEntry* entry = EntryOf(keyIndex);
    return entry != nullptr && entry->notDisplayable == 0 ? entry->keyCode : 0;
}

bool KeyCodeConverter::IsKnownKeyCode(uint32_t keyCode) const
{
    return DisplayableEntryOf(keyCode) != nullptr;
}

// Unlike IsKnownKeyCode, this also counts entries the font cannot show, since the index alone
// decides whether a key is a word key.
bool KeyCodeConverter::IsWordKey(uint32_t keyCode) const
{
    return FirstEntry([keyCode](int index, const KeyEntry& entry) {
               return entry.keyCode == keyCode && KeyValueTable::IsWordKeyIndex(index);
           }) != nullptr;
}
