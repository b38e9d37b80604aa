// The record of a print button: the three words of a print command, in the same order, from which
// a multi button taking it over builds its print-command sub-operation.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class PrintButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    PrintButtonRecord();
    PrintButtonRecord(const PrintButtonRecord& source) = default;
    PrintButtonRecord& operator=(const PrintButtonRecord& source) = default;
    ~PrintButtonRecord() override;

    // operations
    virtual PrintButtonRecord& CopyFrom(const PrintButtonRecord& source);

    // The printed report's names of the three print flags.
    uint32_t& Flag3002() { return m_PrintSettings[0]; }
    uint32_t& Flag3187() { return m_PrintSettings[1]; }
    uint32_t& Flag3192() { return m_PrintSettings[2]; }
    // The print settings as the screen file keeps them: the print mode (0, 1 or 2), then the first and
    // the second print option (0 or 1).
    uint32_t& PrintMode() { return m_PrintSettings[0]; }
    uint32_t& FirstPrintOption() { return m_PrintSettings[1]; }
    uint32_t& SecondPrintOption() { return m_PrintSettings[2]; }

    // attributes
    std::array<uint32_t, 3> m_PrintSettings = {};
    int32_t m_ButtonMode = 2; // 2 or 3, kept by the screen file in the button's flag byte; -1 keeps it
    // The two texts the screen files of the series that keep them store after the print button's kind
    // block: the button's third text (its operation's own comment) and the second text. The others store
    // both empty.
    CString m_ThirdText;
    CString m_SecondText;
};

#pragma pack(pop)

static_assert(sizeof(PrintButtonRecord) == 826, "PrintButtonRecord layout");
