// The record of the script editor dialog: the script, the edit mode (a new script or a change) and
// the folder the editor offers for importing a text.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/Monitor/DataBlockRecord.h"

class ScriptEditRecord : public DataBlockRecord
{
public:
    // construction
    ScriptEditRecord() = default;
    ScriptEditRecord(const DataBlockRecord& script, int32_t mode) : m_EditMode(mode)
    {
        DataBlockRecord::CopyFrom(script);
    }

    // attributes
    int32_t m_EditMode = 0;
    CString m_Folder;
};
