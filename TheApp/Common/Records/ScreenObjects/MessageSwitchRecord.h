// The record of a message switch: one text block per switch state, at most 16 of them with
// EntryMode 0 and at most 1000 otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CString.h"
#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

// One switch state's text; a plain value.
struct TextBlockRecord
{
    // The printed report's names of an entry's fields.
    CString& EntryText() { return m_Text; }
    uint32_t& EntryFlag() { return m_OwnColours; }
    uint32_t& FirstColour() { return m_TextColour; }
    uint32_t& SecondColour() { return m_BackgroundColour; }
    uint32_t& MessageNumber() { return m_MessageNumber; }

    CString m_Text;
    uint32_t m_OwnColours = 0; // 1: the entry's colours replace the record's
    uint32_t m_TextColour = 0;
    uint32_t m_BackgroundColour = 0;
    uint32_t m_MessageNumber = 0; // shown when the record's texts are messages
};

class MessageSwitchRecord : public DataPartsRecord
{
public:
    // construction
    MessageSwitchRecord();
    MessageSwitchRecord(const MessageSwitchRecord& source);
    MessageSwitchRecord& operator=(const MessageSwitchRecord& source) { return MessageSwitchRecord::CopyFrom(source); }
    ~MessageSwitchRecord() override;

    // operations
    // Copies at most the source's entry limit of its entries.
    virtual MessageSwitchRecord& CopyFrom(const MessageSwitchRecord& source);

    // The printed report's names of the message switch's fields.
    uint32_t& SwitchKind() { return m_EntryMode; }
    uint32_t& SwitchAddressHandle() { return m_Address; }

    // attributes
    static int EntryLimitOf(uint32_t entryMode) { return entryMode == 0 ? 16 : 1000; }

    uint32_t m_EntryMode = 0;
    uint32_t m_Address = 0;
    CArray<TextBlockRecord, const TextBlockRecord&> m_Entries;
    // The display page's placement option: 1 fixes the alignments at vertical 3 and horizontal 1.
    uint32_t m_PlacementOption = 0;
};

#pragma pack(pop)

static_assert(sizeof(TextBlockRecord) == 20, "TextBlockRecord layout");
static_assert(sizeof(MessageSwitchRecord) == 1074, "MessageSwitchRecord layout");
