#include "Records/ButtonsAndCommands/SubOperationRow.h"

#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/PartBases/CPartFileRecord.h"

namespace
{
constexpr int kHeadFields = 4;
constexpr int kEmptyFields = 2;
} // namespace

namespace SubOperationRow
{
BOOL WriteHead(CCsvFile& csv, const CString& name, UINT kindTextId)
{
    return csv.WriteTextIdField(TXT_UI_SER_LABEL_ITEM_NAME) && csv.WriteField(name) &&
           csv.WriteTwoTextIdFields(TXT_UI_SER_LABEL_ITEM_KIND, kindTextId);
}

BOOL ReadHead(CCsvFile& csv, const CString& name, UINT kindTextId)
{
    return csv.CheckFieldTextId(0, TXT_UI_SER_LABEL_ITEM_NAME, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_OBJECT_NAME) &&
           csv.CheckFieldText(1, name, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_OBJECT_NAME) &&
           csv.CheckFieldTextId(2, TXT_UI_SER_LABEL_ITEM_KIND, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) &&
           csv.CheckFieldTextId(3, kindTextId, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_OBJECT_KIND);
}

BOOL WriteEmptyRow(CFileRecord& record, CCsvFile& csv, const CString& name, UINT kindTextId)
{
    return WriteHead(csv, name, kindTextId) && csv.WriteField("") && csv.WriteField("") && record.EndCsvRow(csv);
}

BOOL ReadEmptyRow(CFileRecord& record, CCsvFile& csv, const CString& name, UINT kindTextId)
{
    int column = kHeadFields - 1;
    return ReadHead(csv, name, kindTextId) && CPartFileRecord::ReadCsvEmptyFields(csv, column, kEmptyFields) &&
           record.EndCsvRowCheck(csv, column + 1, TRUE);
}
} // namespace SubOperationRow
