/*
 * Copies a browser entry in two widths: whole from another entry, or just the script part from a
 * plain script record.
 */
#include "Records/Scripts/ScriptBrowserEntry.h"

ScriptBrowserEntry::ScriptBrowserEntry(const ScriptBrowserEntry& source) : DataBlockRecord()
{
    // Inside a constructor the virtual call runs this class's own Assign.
    Assign(source);
}

ScriptBrowserEntry::ScriptBrowserEntry(const DataBlockRecord& script) : DataBlockRecord()
{
    DataBlockRecord::CopyFrom(script);
}

ScriptBrowserEntry::~ScriptBrowserEntry() = default;

ScriptBrowserEntry& ScriptBrowserEntry::Assign(const ScriptBrowserEntry& source)
{
    if (&source == this)
        return *this;
    DataBlockRecord::CopyFrom(source);
    m_EntryNumber = source.m_EntryNumber;
    m_EntryText = source.m_EntryText;
    return *this;
}
