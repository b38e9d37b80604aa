// One value to enter (dialog code 51): the value text in and out, the caption and the label beside the
// edit. The label decides whether a number or a text is entered.
#pragma once

#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

class TextEntryRecord : public DataRecord
{
public:
    // construction
    TextEntryRecord() = default;
    TextEntryRecord(const TextEntryRecord& source) = default;
    TextEntryRecord& operator=(const TextEntryRecord& source) = default;
    ~TextEntryRecord() override;

    // operations
    virtual TextEntryRecord& CopyFrom(const TextEntryRecord& source);

    // attributes
    CString m_Value;
    CString m_Title;
    CString m_Label;
};

#pragma pack(pop)

static_assert(sizeof(TextEntryRecord) == 16, "TextEntryRecord layout");
