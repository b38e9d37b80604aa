/*
 * Writes and checks the one-cell text row of a group's begin or end. Both directions build the
 * expected text through GroupText, so a row that was written compares equal when read, as long as
 * the group's name is the same.
 */
#include "Format410/Records/CPartGroupFileRecord.h"

#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/PartBases/RecordTexts.h"
#include "UiText.h"

namespace ser410
{
namespace
{
bool IsGroupMarker(int marker)
{
    return marker == ::CPartGroupFileRecord::kBeginMarker || marker == ::CPartGroupFileRecord::kEndMarker;
}
} // namespace

CString CPartGroupFileRecord::GroupText(int marker) const
{
    // A marker other than kBeginMarker counts as an end here; the row methods filter with
    // IsGroupMarker first.
    const bool begin = marker == kBeginMarker;
    const CString name = GetGroupName();
    if (name.IsEmpty())
        return UiText(begin ? TXT_UI_SER_GROUP_BEGIN : TXT_UI_SER_GROUP_END);
    CString words;
    FetchMessageText(begin ? TXT_MSG_SER_NAMED_GROUP_BEGIN : TXT_MSG_SER_NAMED_GROUP_END, words);
    return name + ":" + words;
}

BOOL CPartGroupFileRecord::WriteCsvRow(int marker, CCsvFile& csv, int row)
{
    WriteCsvRowNumber(csv, row);
    if (IsGroupMarker(marker))
        csv.WriteLabeledText(TXT_UI_SER_LABEL_OBJECT_NAME, GroupText(marker));
    EndCsvRow(csv);
    return TRUE;
}

BOOL CPartGroupFileRecord::ReadCsvRow(int marker, CCsvFile& csv, int row)
{
    if (!CheckCsvRowNumber(csv, row))
        return FALSE;
    // Cell 0 is the row number, so a row without group text must end at cell 1, and one with label
    // and text at cell 3.
    if (!IsGroupMarker(marker))
        return EndCsvRowCheck(csv, 1, TRUE);
    return CheckCsvLabel(csv, 1, TXT_UI_SER_LABEL_OBJECT_NAME) &&
           csv.CheckFieldText(2, GroupText(marker), TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_OBJECT_NAME) &&
           EndCsvRowCheck(csv, 3, TRUE);
}
} // namespace ser410
