// CSV block 14: the two limits of a data part, as address texts or as numbers, only those enabled.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/CPartFileRecord.h"
#include "Records/NumericEditorFields.h"
#include "Records/RecordCodes.h"

using namespace NumericEditorFields;

namespace
{
struct LimitFields
{
    bool enabled;
    UINT labelId;
    int rangeErrorId;
};
} // namespace

BOOL CPartFileRecord::WriteCsvBlock14(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    auto& part = const_cast<DataPartsRecord&>(static_cast<const DataPartsRecord&>(editorRecord));
    const bool fromAddresses = LimitsFromAddresses(part) == 1;
    if (UseLowerLimit(part) == 1 &&
        !(fromAddresses ? csv.WriteLabeledText(TXT_UI_SER_LABEL_FIRST_LIMIT, GetAddressText(LowerLimitHandle(part)))
                        : csv.WriteLabeledDouble(TXT_UI_SER_LABEL_FIRST_LIMIT, LowerLimit(part))))
        return FALSE;
    if (UseUpperLimit(part) == 1 &&
        !(fromAddresses
              ? csv.WriteLabeledText(TXT_UI_SER_LABEL_SECOND_LIMIT, GetAddressText(UpperLimitHandle(part)))
              : csv.WriteLabeledDouble(TXT_UI_SER_LABEL_SECOND_LIMIT, UpperLimit(part))))
        return FALSE;
    return TRUE;
}

// Each enabled limit is a label and a value from the block's first column on, stored as soon as it is
// converted. A block without an enabled limit holds no field, so it gives its column back and the next
// block reads where its fields were written.
BOOL CPartFileRecord::ReadCsvBlock14(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv,
                                     int addressKind)
{
    auto& part = static_cast<DataPartsRecord&>(editorRecord);
    const bool fromAddresses = LimitsFromAddresses(part) == 1;
    const LimitFields limits[] = {
        {UseLowerLimit(part) == 1, TXT_UI_SER_LABEL_FIRST_LIMIT, TXT_MSG_SER_FIRST_LIMIT_RANGE},
        {UseUpperLimit(part) == 1, TXT_UI_SER_LABEL_SECOND_LIMIT, TXT_MSG_SER_SECOND_LIMIT_RANGE},
    };
    if (!limits[0].enabled && !limits[1].enabled)
    {
        --column;
        return TRUE;
    }
    bool first = true;
    for (int i = 0; i < 2; ++i)
    {
        if (!limits[i].enabled)
            continue;
        if (!first)
            ++column;
        first = false;
        if (!CheckCsvLabel(csv, column, limits[i].labelId))
            return FALSE;
        ++column;
        if (fromAddresses)
        {
            CString text;
            if (!csv.GetFieldText(column, text, TXT_MSG_SER_UNREADABLE))
                return FALSE;
            const uint32_t handle = RegisterTagName(text, addressKind);
            if (handle == 0)
                return RefuseField(csv, column, TXT_MSG_SER_ADDRESS);
            (i == 0 ? LowerLimitHandle(part) : UpperLimitHandle(part)) = handle;
            continue;
        }
        double value = 0;
        if (!csv.GetFieldCheckedDouble(column, value, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        if (!CheckValueRange(static_cast<int>(DataType(part)), value))
            return RefuseField(csv, column, limits[i].rangeErrorId);
        if (i == 0)
            SetLowerLimit(part, value);
        else
            SetUpperLimit(part, value);
    }
    if (!fromAddresses && limits[0].enabled && limits[1].enabled && UpperLimit(part) < LowerLimit(part))
        return RefuseField(csv, column, TXT_MSG_SER_LIMITS_REVERSED);
    return TRUE;
}
