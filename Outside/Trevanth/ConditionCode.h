// The compiled form of one trigger's condition: a mark, the entry count and each entry's kind, handle
// and text. Rebuilding takes an address's text from the device manager by its handle, so a tag renamed
// since the compile comes back under its new name; code that is not of this form rebuilds nothing.
#pragma once
#include "CByteArray.h"
#include "Records/ScreenObjects/FigureTextRecord.h"

class ConditionCode
{
public:
    using Entries = CArray<TextValuesEntry, const TextValuesEntry&>;

    // Appends the entries' code to the array.
    static void Compile(const Entries& entries, CByteArray& code);
    // False, and the entries as they were, when the code is damaged or of another form; zero bytes may
    // follow the code.
    static bool Rebuild(const CByteArray& code, Entries& entries);
    // The device manager's present text of an address entry's handle; empty when it has none.
    static CString CurrentAddressText(const TextValuesEntry& entry);

private:
    static void AddWord(CByteArray& code, uint32_t word, int bytes);
    static bool ReadWord(const CByteArray& code, INT_PTR& at, int bytes, uint32_t& word);
    static bool ReadEntry(const CByteArray& code, INT_PTR& at, TextValuesEntry& entry);
};
