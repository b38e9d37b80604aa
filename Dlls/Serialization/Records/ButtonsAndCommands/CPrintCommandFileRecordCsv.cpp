// The print command's general row and its row inside a multi-function button.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/CPrintCommandFileRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ButtonsAndCommands/SubOperationRow.h"

namespace
{
// Has to equal the number of fields WriteEmptyFields writes, or an exported row would not read
// back.
constexpr int kEmptyFields = 2;

BOOL WriteEmptyFields(CCsvFile& csv)
{
    return csv.WriteField("") && csv.WriteField("");
}
} // namespace

BOOL CPrintCommandFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<PrintCommandRecord*>(editorRecord);
    // The chain stops at the first cell that is refused, so nothing is written after it and the
    // row is not ended.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(command, csv) && WriteEmptyFields(csv) &&
           WriteCsvBlock8(command, csv) && EndCsvRow(csv);
}

BOOL CPrintCommandFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<PrintCommandRecord*>(editorRecord);
    // A working copy: the editor's command changes in one assignment, after the last check has
    // passed.
    PrintCommandRecord read(command);
    int column = 1;
    // The increment sits in the display condition's own test, so it happens only once the kind
    // cells and the empty fields have passed. The row end is then expected one column further on.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvEmptyFields(csv, column, kEmptyFields) || !ReadCsvBlock8(read, ++column, csv) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    command = read;
    return TRUE;
}

BOOL CPrintCommandFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // The null test must stay first, since the comment is taken through the pointer.
    return editorRecord != nullptr &&
           SubOperationRow::WriteEmptyRow(*this, csv, static_cast<PrintCommandRecord*>(editorRecord)->m_Comment,
                                          kKindTextId);
}

BOOL CPrintCommandFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           SubOperationRow::ReadEmptyRow(*this, csv, static_cast<PrintCommandRecord*>(editorRecord)->m_Comment,
                                         kKindTextId);
}
