// Message and label texts with their fonts, by number: each TextFontRecord of the map is owned
// by the table, and a copy holds copies of its own.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "Records/DataRecord.h"
#include "Records/ScreenObjects/TextFontRecord.h"

using TextFontMap = CMap<int32_t, int32_t, TextFontRecord*, TextFontRecord*>;

class TextFontTable : public DataRecord
{
public:
    // construction
    TextFontTable();
    TextFontTable(const TextFontTable& source);
    TextFontTable& operator=(const TextFontTable& source) { return CopyFrom(source); }
    ~TextFontTable() override;

    // operations
    // Both words, then a new copy of every source entry under its number.
    virtual TextFontTable& CopyFrom(const TextFontTable& source);
    // Deletes every owned text-font record and empties the map.
    void DeleteTextFonts();

    static constexpr UINT kBucketCount = 19;

    // attributes
    int32_t m_FirstWord = 0;
    int32_t m_SecondWord = 0;
    TextFontMap m_TextFonts{10};
};
