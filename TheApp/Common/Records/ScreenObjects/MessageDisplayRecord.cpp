#include "Records/ScreenObjects/MessageDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

MessageDisplayRecord::MessageDisplayRecord()
{
    SetKind(TYPE_MESSAGE_DISPLAY);
}

MessageDisplayRecord::~MessageDisplayRecord() = default;

MessageDisplayRecord& MessageDisplayRecord::CopyFrom(const MessageDisplayRecord& source)
{
    return *this = source;
}
