// One key-name table: the names of the keys a key button can send, for one character set of the panel
// fonts. Entry k takes its name from a message text of the string resources; a text "0x.." names the
// character of that code instead, unless the character set cannot show it (an excluded code). Where the
// tables of the character sets differ, they differ only in their layout data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "CString.h"

// An inclusive run of codes.
struct KeyCodeRange
{
    uint32_t first;
    uint32_t last;
};

// What a table is made of: the id and the message text of its first entry, the key codes of its entries
// in order (as runs), and the character codes its character set cannot show.
struct KeyNameTableLayout
{
    int32_t firstTableId;
    uint32_t firstTextNumber;
    const KeyCodeRange* keyCodes;
    size_t keyCodeRunCount;
    const KeyCodeRange* excludedCodes;
    size_t excludedRunCount;
};

class KeyNameTable
{
public:
    struct Entry
    {
        CString name;
        uint32_t keyCode = 0;
        bool excluded = false;
    };

    // construction: the layout stays the caller's (a constant table)
    explicit KeyNameTable(const KeyNameTableLayout& layout) : m_layout(layout) {}
    KeyNameTable(const KeyNameTable&) = delete;
    KeyNameTable& operator=(const KeyNameTable&) = delete;
    virtual ~KeyNameTable();

    // operations, in slot order
    // Fills the table from the message texts; a text the string resources do not give leaves its entry
    // without a name.
    virtual void Build();
    virtual uint32_t FindKeyCode(const CString& text) const; // 0 when no entry has the name
    virtual CString GetKeyText(uint32_t keyCode) const;      // the first shown entry's name
    virtual CString GetPrintableKeyText(uint32_t keyCode) const;
    // Turns a typed key text into the table's form; 1 when it names no key (the text is then empty).
    virtual int NormalizeKeyText(CString& text) const;
    virtual uint32_t GetKeyCodeById(int32_t tableId) const;
    virtual int HasKeyCode(uint32_t keyCode) const;

    // attributes
    bool IsExcluded(uint32_t code) const;
    size_t EntryCount() const { return m_entries.size(); }

private:
    uint32_t KeyCodeAt(size_t position) const;
    size_t KeyCodeCount() const;
    // The code a "0x.." text names: only its low 8 bits count; false for any other text.
    static bool ReadCodeText(const CString& text, uint32_t& code);

    const KeyNameTableLayout& m_layout;
    std::map<int32_t, Entry> m_entries;          // by table id
    std::map<std::string, uint32_t> m_textCodes; // by name, in byte order
};
