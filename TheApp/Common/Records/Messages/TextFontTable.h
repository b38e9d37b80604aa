// Message and label texts with their fonts, by number: in the message manager the two words are
// the message's number and kind and the map's keys its display languages. Each TextFontRecord of
// the map is owned by the table, and a copy holds copies of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "CMap.h"
#include "Records/DataRecord.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/SmallBlockRecord.h"

using TextFontMap = CMap<int32_t, int32_t, TextFontRecord*, TextFontRecord*>;

// Kinds of a message in a table of changes.
constexpr int32_t LABEL_STORED = 0;
constexpr int32_t LABEL_ADDED = 1;
constexpr int32_t LABEL_CHANGED = 2;
constexpr int32_t LABEL_DELETED = 3;

class TextFontTable : public DataRecord, public SmallBlockRecord
{
public:
    // construction
    TextFontTable();
    TextFontTable(const TextFontTable& source);
    TextFontTable& operator=(const TextFontTable& source) { return TextFontTable::CopyFrom(source); }
    ~TextFontTable() override;

    // operations
    // Both words, then a new copy of every source entry under its number.
    virtual TextFontTable& CopyFrom(const TextFontTable& source);
    // Deletes every owned text-font record and empties the map.
    void DeleteTextFonts();
    // The entry under a number (a language in the message manager), or null.
    TextFontRecord* Item(int32_t number) const;
    // Stores a copy of item under the number, replacing what was there.
    void SetItem(int32_t number, const TextFontRecord& item);
    // Stores the item itself under the number, replacing what was there.
    void SetItem(int32_t number, std::unique_ptr<TextFontRecord> item);
    void RemoveItem(int32_t number);

    static constexpr UINT kBucketCount = 19;

    // attributes
    int32_t m_Number = 0;
    int32_t m_Kind = LABEL_STORED;
    TextFontMap m_TextFonts{10};
};
