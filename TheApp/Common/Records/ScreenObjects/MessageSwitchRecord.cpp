#include "Records/ScreenObjects/MessageSwitchRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

MessageSwitchRecord::MessageSwitchRecord()
{
    SetKind(TYPE_MESSAGE_SWITCH);
}

MessageSwitchRecord::MessageSwitchRecord(const MessageSwitchRecord& source) : DataPartsRecord()
{
    CopyFrom(source);
}

MessageSwitchRecord::~MessageSwitchRecord() = default;

// Copies only as many entries as the source's entry mode allows.
MessageSwitchRecord& MessageSwitchRecord::CopyFrom(const MessageSwitchRecord& source)
{
    if (&source == this)
        return *this;
    DataPartsRecord::CopyFrom(source);
    m_EntryMode = source.m_EntryMode;
    m_Address = source.m_Address;
    m_PlacementOption = source.m_PlacementOption;
    int limit = EntryLimitOf(source.m_EntryMode);
    m_Entries.RemoveAll();
    for (int i = 0; i < limit && i < source.m_Entries.GetSize(); ++i)
        m_Entries.Add(source.m_Entries[i]);
    return *this;
}
