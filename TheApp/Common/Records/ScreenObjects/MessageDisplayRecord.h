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
    uint32_t m_field1 = 0;
    uint8_t m_field2 = 0;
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

    // attributes
    CString m_field1;
    uint32_t m_field2 = 0;
    CArray<MessageItem, const MessageItem&> m_MessageItems;
    std::array<uint32_t, 2> m_field4 = {};
    uint32_t m_field5 = 0xFFFFFF;
    std::array<uint32_t, 3> m_field6 = {};
};

#pragma pack(pop)

static_assert(sizeof(MessageItem) == 5, "a message item is stored as 5 raw bytes");
static_assert(sizeof(MessageDisplayRecord) == 1016, "MessageDisplayRecord layout");
