// The records of the print and script command parts (also sub-operations): the print command's three
// print settings after the parts level; the script command names its script by the parts level's
// script number.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class PrintCommandRecord : public PartsRecord
{
public:
    // construction
    PrintCommandRecord();
    PrintCommandRecord(const PrintCommandRecord& source) = default;
    PrintCommandRecord& operator=(const PrintCommandRecord& source) = default;
    ~PrintCommandRecord() override;

    // operations
    virtual PrintCommandRecord& CopyFrom(const PrintCommandRecord& source);

    // The printed report's names of the three print flags.
    uint32_t& Flag3002() { return m_PrintSettings[0]; }
    uint32_t& Flag3187() { return m_PrintSettings[1]; }
    uint32_t& Flag3192() { return m_PrintSettings[2]; }
    // The print settings as the screen file keeps them: the print mode (0, 1 or 2), then the first and
    // the second print option (0 or 1).
    uint32_t& PrintMode() { return m_PrintSettings[0]; }
    uint32_t& FirstPrintOption() { return m_PrintSettings[1]; }
    uint32_t& SecondPrintOption() { return m_PrintSettings[2]; }
    // The operation dialog's names of the two options: what is printed (0 or 1) and the print option.
    uint32_t& PrintKind() { return m_PrintSettings[1]; }
    uint32_t& PrintOption() { return m_PrintSettings[2]; }

    // attributes
    std::array<uint32_t, 3> m_PrintSettings = {};
};

class ScriptCommandRecord : public PartsRecord
{
public:
    // construction
    ScriptCommandRecord();
    ScriptCommandRecord(const ScriptCommandRecord& source) = default;
    ScriptCommandRecord& operator=(const ScriptCommandRecord& source) = default;
    ~ScriptCommandRecord() override;

    // operations
    virtual ScriptCommandRecord& CopyFrom(const ScriptCommandRecord& source);
};

#pragma pack(pop)
