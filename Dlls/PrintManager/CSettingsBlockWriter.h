// The common frame and value forms of the system settings blocks: a block is a rule, its title, a
// rule and a table of rows; flags print as on/off or set/unset texts, addresses as the device
// manager's text.
#pragma once

#include <cstdint>

#include "CReportWriter.h"
#include "CodeTextTable.h"

class CSettingsBlockWriter : public CReportWriter
{
protected:
    void BeginBlock(int titleId);
    void EndBlock();
    void EndBlockWithRule();

    // Text 3044 for 1, 3043 for 0, and for any other flag an empty text with false.
    static bool SetUnsetText(uint32_t flag, CString& text);
    // The address text when the flag is 1, else the text of otherTextId.
    static CString AddressOr(uint32_t flag, uint32_t handle, int otherTextId);
    static CString Decimal(int32_t value);
    static CString Unsigned(uint32_t value);
    // A numbered text of the string resources used as a format with one integer.
    static CString FormatWithNumber(int formatTextId, int32_t number);
    // A text of the program's own resources: empty when the program does not carry it.
    static CString ProgramText(int textId);

    // SetUnsetText as a row: no row for a flag other than 0 and 1.
    void PrintSetUnsetRow(int textId, uint32_t flag, int column);
};

constexpr int TEXT_SET = 3044;
constexpr int kRuleThin = 1;
