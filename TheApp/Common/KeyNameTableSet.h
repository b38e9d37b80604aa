// The key-name tables of the panel fonts' character sets, one per set number (1, 2, 6, 7 and 8): which
// set is current and the name of a key code in it. The library that uses the set makes its tables when it
// loads and drops them when it unloads; they are filled from the string resources on the first name asked
// for, so a library that never prints a key asks for no texts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "CString.h"
#include "KeyNameTable.h"

class KeyNameTableSet
{
public:
    // construction
    KeyNameTableSet() = default;
    KeyNameTableSet(const KeyNameTableSet&) = delete;
    KeyNameTableSet& operator=(const KeyNameTableSet&) = delete;
    // The library's one set; its tables go when the library is unloaded.
    static KeyNameTableSet& Instance();

    // operations
    // Makes the five tables, still empty; a second call leaves the tables there as they are.
    void Initialize();
    void SelectCharacterSet(int number) { m_selected = number; }
    // The name in the selected set's table; empty when no table has the selected number.
    CString GetKeyText(uint32_t keyCode);
    // The selected set's table, built; null when no table has the selected number.
    const KeyNameTable* SelectedTable();
    // Drops the tables; the next question makes and builds them again.
    void Release();
    bool IsInitialized() const { return !m_tables.empty(); }

    // The layout of the table of a set number; null for a number without a table.
    static const KeyNameTableLayout* LayoutOf(int number);

private:
    void BuildTables();

    int m_selected = 0;
    bool m_built = false;
    std::map<int, std::unique_ptr<KeyNameTable>> m_tables;
};
