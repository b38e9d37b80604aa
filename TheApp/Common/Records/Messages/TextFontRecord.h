// The text of one message in one display language with its font, as the message manager keeps and
// answers it: the text, the panel-font number, the colour and, when the message carries a font of its
// own, that font, owned here. In a table of changes the edit state tells what became of the item.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"
#include "Records/Messages/MessageFont.h"
#include "Records/SmallBlockRecord.h"

// Edit states of an item in a table of changes.
constexpr int32_t TEXT_ITEM_UNCHANGED = 0;
constexpr int32_t TEXT_ITEM_ADDED = 4;
constexpr int32_t TEXT_ITEM_CHANGED = 5;
constexpr int32_t TEXT_ITEM_DELETED = 6;

#pragma pack(push, 1)

class TextFontRecord : public DataRecord, public SmallBlockRecord
{
public:
    // construction
    TextFontRecord() = default;
    TextFontRecord(const TextFontRecord& source);
    TextFontRecord& operator=(const TextFontRecord& source) { return TextFontRecord::CopyFrom(source); }
    ~TextFontRecord() override;

    // operations: the own font is copied into a font of this record's own, or dropped when the
    // source has none
    virtual TextFontRecord& CopyFrom(const TextFontRecord& source);

    // attributes
    CString m_Text;
    int32_t m_FontNumber = 0;
    COLORREF m_TextColour = 0;
    int32_t m_OwnFontFlag = 0; // 1 when m_OwnFont describes the message's font
    MessageFont* m_OwnFont = nullptr;
    int32_t m_EditState = TEXT_ITEM_UNCHANGED;
    int32_t m_BankIndex = 0; // the message bank (display language) the text belongs to
};

#pragma pack(pop)
