// The script browser's current script: a script record extended by a number and a text that the
// browser carries and copies but never reads. The script record's own CopyFrom copies the base part
// only; Assign copies the entry whole.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/Monitor/DataBlockRecord.h"

class ScriptBrowserEntry : public DataBlockRecord
{
public:
    // construction
    ScriptBrowserEntry() = default;
    ScriptBrowserEntry(const ScriptBrowserEntry& source);
    // The script's part only; the entry number and text stay as constructed.
    explicit ScriptBrowserEntry(const DataBlockRecord& script);
    ScriptBrowserEntry& operator=(const ScriptBrowserEntry& source) { return Assign(source); }
    ~ScriptBrowserEntry() override;

    // operations
    using DataBlockRecord::CopyFrom;
    virtual ScriptBrowserEntry& Assign(const ScriptBrowserEntry& source);

    // attributes
    int32_t m_EntryNumber = 0;
    CString m_EntryText;
};
