#include "Records/ButtonsAndCommands/ScriptOperationForm.h"

#include "CCsvFile.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Format470/CsvTextIds.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ButtonsAndCommands/SubOperationRow.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr int kSubOperationNumberColumn = 5;

BOOL WriteScriptNumber(CCsvFile& csv, PartsRecord& part)
{
    return csv.WriteLabeledULong(TXT_UI_SER_LABEL_SCRIPT_NUMBER, static_cast<uint32_t>(part.m_ScriptNumber));
}

BOOL IsKnownScript(int32_t number)
{
    DataBlockRecord script;
    script.m_ScriptNumber = static_cast<uint32_t>(number);
    return SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_SCRIPT, 0, reinterpret_cast<LPARAM>(&script)) != 0;
}

// The label at the column, then the number after it into the part, known to the script manager.
BOOL ReadScriptNumber(CCsvFile& csv, int& column, PartsRecord& part)
{
    int32_t number = 0;
    if (!csv.CheckFieldTextId(column, TXT_UI_SER_LABEL_SCRIPT_NUMBER, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) ||
        !csv.GetFieldLong(++column, number, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    part.m_ScriptNumber = number;
    if (IsKnownScript(number))
        return TRUE;
    CString format;
    FetchMessageText(TXT_MSG_PROJECT_SCRIPT_MISSING, format);
    CString text;
    text.Format(format, static_cast<int>(number));
    csv.AddErrorText(csv.GetLineIndex(), column, text);
    return FALSE;
}
} // namespace

namespace ScriptOperationForm
{
BOOL WriteGeneralRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv, int row)
{
    return record.WriteCsvRowNumber(csv, row) && record.WriteCsvBlock1(part, csv) && WriteScriptNumber(csv, part) &&
           record.WriteCsvBlock8(part, csv) && record.EndCsvRow(csv);
}

BOOL ReadGeneralRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv, int row)
{
    // the row reads only fields of the parts level
    PartsRecord read(part);
    int column = 1;
    const BOOL imported = record.CheckCsvRowNumber(csv, row) && record.ReadCsvBlock1(read, column, csv) &&
                          ReadScriptNumber(csv, ++column, read) && record.ReadCsvBlock8(read, ++column, csv) &&
                          record.EndCsvRowCheck(csv, column + 1, TRUE);
    if (imported)
        part.PartsRecord::CopyFrom(read);
    return imported;
}

BOOL WriteSubOperationRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv)
{
    return SubOperationRow::WriteHead(csv, part.NameText(), kCommandKindTextId) &&
           WriteScriptNumber(csv, part) && record.EndCsvRow(csv);
}

BOOL ReadSubOperationRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv)
{
    int column = kSubOperationNumberColumn - 1;
    return SubOperationRow::ReadHead(csv, part.NameText(), kCommandKindTextId) &&
           ReadScriptNumber(csv, column, part) && record.EndCsvRowCheck(csv, column + 1, TRUE);
}
} // namespace ScriptOperationForm
