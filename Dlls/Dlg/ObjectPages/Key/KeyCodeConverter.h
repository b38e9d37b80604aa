// The keys of one key font kind: for every key index of the bound series' key set its key code and
// the label the kind's font shows, read from the key label texts of the string resources. A label of the form "0x" and a
// hexadecimal number names one character; a byte the font cannot show leaves the key without a label
// and marks it not displayable. A label of another form is a word (Enter, a system key).
#pragma once
#include <cstdint>
#include <functional>

#include "CMapStringToPtr.h"
#include "CMapWordToPtr.h"
#include "CString.h"
#include "ObjectPages/Key/KeyFontKinds.h"

struct KeyEntry
{
    CString label;
    uint32_t keyCode = 0;
    uint32_t notDisplayable = 0;
};

class KeyCodeConverter
{
public:
    // What a label becomes while the string resources are missing: the label of the key before
    // (the converters) or an empty text (the key text tables).
    enum class MissingText
    {
        KeepPrevious,
        Empty
    };

    // construction
    explicit KeyCodeConverter(const KeyFontKind& kind, MissingText missing = MissingText::KeepPrevious);
    KeyCodeConverter(const KeyCodeConverter&) = delete;
    KeyCodeConverter& operator=(const KeyCodeConverter&) = delete;
    virtual ~KeyCodeConverter();

    // attributes
    int FontKind() const { return m_kind.kind; }

    // operations
    virtual void Load();
    virtual uint32_t KeyCodeOfText(const CString& text) const;
    // The label of the first displayable key with the code, in the index map's order.
    virtual CString FormatKeyCode(uint32_t keyCode) const;
    virtual CString FormatCharacterCode(uint32_t characterCode) const;
    // Converts a typed label in place; true when the kind's font cannot show it.
    virtual bool IsUnavailableKeyText(CString& text) const;
    virtual uint32_t KeyCodeOfIndex(int keyIndex) const;
    virtual bool IsKnownKeyCode(uint32_t keyCode) const;
    bool IsWordKey(uint32_t keyCode) const;

    // The entry of a key index; null when the converter has none.
    const KeyEntry* EntryOf(int keyIndex) const;

private:
    void Clear();
    // The first entry, in the index map's order, that matches.
    const KeyEntry* FirstEntry(const std::function<bool(int, const KeyEntry&)>& matches) const;
    const KeyEntry* DisplayableEntryOf(uint32_t keyCode) const;
    // A "0x" text read as a 16-bit number; false for another text.
    static bool ReadCodeText(const CString& text, uint16_t& value);

    const KeyFontKind& m_kind;
    MissingText m_missing;
    CMapStringToPtr m_codeOfText{10};
    CMapWordToPtr m_entryOfIndex{10};
};
