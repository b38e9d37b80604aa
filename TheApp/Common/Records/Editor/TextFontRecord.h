// The text of one message in one display language with its font: four words (in a table of changes
// the third is the item's edit state), the own-font flag and a font that the record owns.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

class FontRecord;

#pragma pack(push, 1)

class TextFontRecord
{
public:
    // construction
    TextFontRecord() = default;
    TextFontRecord(const TextFontRecord& source);
    TextFontRecord& operator=(const TextFontRecord& source) { return TextFontRecord::CopyFrom(source); }
    virtual ~TextFontRecord();

    // operations: the copy gets a font of its own, or none when the source has none
    virtual TextFontRecord& CopyFrom(const TextFontRecord& source);

    // attributes
    int32_t GetEditState() const { return static_cast<int32_t>(m_field2[2]); }
    void SetEditState(int32_t state) { m_field2[2] = static_cast<uint32_t>(state); }

    CString m_Text;
    std::array<uint32_t, 4> m_field2 = {};
    int32_t m_OwnFont = 0;
    FontRecord* m_Font = nullptr; // owned

private:
    void DeleteFont();
};

#pragma pack(pop)

// Edit states of an item in a table of changes.
constexpr int32_t TEXT_ITEM_UNCHANGED = 0;
constexpr int32_t TEXT_ITEM_ADDED = 4;
constexpr int32_t TEXT_ITEM_CHANGED = 5;
constexpr int32_t TEXT_ITEM_DELETED = 6;
