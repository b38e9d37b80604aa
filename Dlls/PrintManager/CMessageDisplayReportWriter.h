// The writer of a message display: its message text or number, its address entries, the shared
// appearance rows, the condition, security, its two address rows and the comment.
#pragma once

#include "CMessagePartReportWriter.h"

class MessageDisplayRecord;

class CMessageDisplayReportWriter : public CMessagePartReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    void PrintAddressEntries(MessageDisplayRecord& display);
    void PrintClosingAddressRows(MessageDisplayRecord& display);
};
