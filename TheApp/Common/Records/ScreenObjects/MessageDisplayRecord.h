// The record of a message display: a text, the message items (stored as raw 5-byte elements) and
// the display words.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"
#include "CArray.h"
#include "CString.h"
#pragma pack(push, 1)

// One message item; a plain value.
struct MessageItem
{
    // The printed report's names: an address handle and its number.
    uint32_t& AddressHandle() { return m_AddressHandle; }
    uint8_t& Number() { return m_WordCount; }

    uint32_t m_AddressHandle = 0;
    uint8_t m_WordCount = 0;
};

class MessageDisplayRecord : public DataPartsRecord
{
public:
    // construction
    MessageDisplayRecord();
    MessageDisplayRecord(const MessageDisplayRecord& source) = default;
    MessageDisplayRecord& operator=(const MessageDisplayRecord& source) = default;
    ~MessageDisplayRecord() override;

    // operations
    virtual MessageDisplayRecord& CopyFrom(const MessageDisplayRecord& source);

    // The printed report's names of the message display's fields; the flag of row 20078 is the data
    // level's last word. An address entry is a handle and an 8-bit number.
    uint32_t& Flag20078() { return m_field20; }
    CString& DisplayText() { return m_FixedText; }
    uint32_t& MessageNumber() { return m_MessageNumber; }
    uint32_t& FirstAddressFlag() { return m_WordAddressUsed; }
    uint32_t& SecondAddressFlag() { return m_BitAddressUsed; }
    uint32_t& FirstColour() { return m_OptionColor1; }
    uint32_t& SecondColour() { return m_OptionColor2; }
    uint32_t& FirstAddressHandle() { return m_WordAddress; }
    uint32_t& SecondAddressHandle() { return m_BitAddress; }

    // attributes
    CString m_FixedText;
    uint32_t m_MessageNumber = 0;
    CArray<MessageItem, const MessageItem&> m_Variables;
    uint32_t m_WordAddressUsed = 0;
    uint32_t m_BitAddressUsed = 0;
    uint32_t m_OptionColor1 = 0xFFFFFF;
    uint32_t m_OptionColor2 = 0;
    uint32_t m_WordAddress = 0; // used with kind 6
    uint32_t m_BitAddress = 0;  // used with kind 5
    // The display page's settings: the placement option (1 fixes the alignments at vertical 3 and
    // horizontal 1), the extra display option, and the lock that keeps its message option off.
    uint32_t m_PlacementOption = 0;
    uint32_t m_ExtraDisplayOption = 0;
    uint32_t m_MessageDisplayLock = 0;
};

#pragma pack(pop)

static_assert(sizeof(MessageItem) == 5, "a message item is stored as 5 raw bytes");
static_assert(sizeof(MessageDisplayRecord) == 1106, "MessageDisplayRecord layout");
