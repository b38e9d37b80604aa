// The link register table of the extended host communication page as a CSV file that the engineer
// chooses in a file dialog: one line per sub-host entry, "LLR" and its index, then its address text.
// The separator follows the dialog's filter (comma, semicolon, else a tab). Reading wants the whole
// table, one line for each of the 64 entries and the empty line after the last line end, and has the
// device manager validate every address; what was read before an error stays read, or, in the older
// format's row, the table changes only when every line was read.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Records/Devices/SubHostDeviceTable.h"

class CCsvFile;

class CLinkRegisterCsv
{
public:
    // The lines of a table of 64 entries as the reader counts them (the last line end opens one more).
    static constexpr int kTableLines = 65;

    // What the formats do differently, a row each.
    struct Form
    {
        // The entries change only when every line was read; the current format keeps what was read
        // before a refused line.
        bool wholeOrNothing;
    };
    static constexpr Form kCurrentForm = {false};

    // Both answer 0 in every case: the engineer has seen what happened.
    static LRESULT Export(const SubHostDeviceTable& table);
    static LRESULT Import(SubHostDeviceTable& table, const Form& form = kCurrentForm);

    // The separator of the dialog's filter, counted from 1.
    static LPCSTR SeparatorOfFilter(DWORD filterIndex);
    static void WriteEntries(const SubHostDeviceTable& table, CCsvFile& csv);
    // Reads the entries from the first line on; FALSE at the first entry that could not be read.
    static BOOL ReadEntries(SubHostDeviceTable& table, CCsvFile& csv, const Form& form = kCurrentForm);

private:
    // The file the engineer chose and the separator of its filter; FALSE on cancel.
    static BOOL ChooseFile(BOOL open, CString& path, CString& separator);
    static BOOL Ask(UINT questionId);
    static void ShowError(UINT messageId);
    static BOOL ReadEntry(const SubHostDeviceTable& table, FourTextRecord& entry, CCsvFile& csv);
    static int32_t DeviceFlagOf(uint8_t deviceNumber);
};
