// The writer of a message switch: its kind and address, one group of rows per entry, the shared
// appearance rows, security and comment.
#pragma once

#include "CMessagePartReportWriter.h"

class MessageSwitchRecord;

class CMessageSwitchReportWriter : public CMessagePartReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    void PrintEntries(MessageSwitchRecord& messageSwitch);
};
