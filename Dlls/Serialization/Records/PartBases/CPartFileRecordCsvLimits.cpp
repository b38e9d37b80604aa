// CSV block 14: the two limits of a data part, as address texts or as numbers, only those enabled.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordCodes.h"

using namespace NumericEditorFields;

using NumericPartSteps::EditorLimits;

// The const is cast away because DataPartLimits takes a modifiable part; the overload that writes
// takes the limits as const and changes none of them.
BOOL CPartFileRecord::WriteCsvBlock14(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    auto& part = const_cast<DataPartsRecord&>(static_cast<const DataPartsRecord&>(editorRecord));
    return WriteCsvBlock14(DataPartLimits(part), csv);
}

BOOL CPartFileRecord::ReadCsvBlock14(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv,
                                     int addressKind)
{
    auto& part = static_cast<DataPartsRecord&>(editorRecord);
    EditorLimits limits = DataPartLimits(part);
    const BOOL read = ReadCsvBlock14(limits, column, csv, addressKind);
    // Both values go back whatever the result, so a lower limit converted before the upper one
    // failed still reaches the part although FALSE is returned.
    SetLowerLimit(part, limits.lower);
    SetUpperLimit(part, limits.upper);
    return read;
}

// The values are matched by position, lower before upper in each pair, so a swapped pair would
// still compile and exchange the limits.
NumericPartSteps::EditorLimits CPartFileRecord::DataPartLimits(DataPartsRecord& part)
{
    return {UseLowerLimit(part),    UseUpperLimit(part),    LimitsFromAddresses(part),
            LowerLimitHandle(part), UpperLimitHandle(part), LowerLimit(part),
            UpperLimit(part),       static_cast<int>(DataType(part))};
}

BOOL CPartFileRecord::WriteCsvBlock14(const EditorLimits& limits, CCsvFile& csv)
{
    const bool fromAddresses = limits.fromAddresses == 1;
    const struct
    {
        uint32_t use;
        UINT labelId;
        uint32_t handle;
        double value;
    } rows[] = {{limits.useLower, TXT_UI_SER_LABEL_FIRST_LIMIT, limits.lowerHandle, limits.lower},
                {limits.useUpper, TXT_UI_SER_LABEL_SECOND_LIMIT, limits.upperHandle, limits.upper}};
    // A limit counts as enabled only when its use flag is exactly 1. The reader tests the same
    // flags in the same order, so they must already be set in the record before this block is
    // read.
    for (const auto& row : rows)
        if (row.use == 1 && !(fromAddresses ? csv.WriteLabeledText(row.labelId, GetAddressText(row.handle))
                                            : csv.WriteLabeledDouble(row.labelId, row.value)))
            return FALSE;
    return TRUE;
}

// Each enabled limit is a label and a value from the block's first column on, stored as soon as it is
// converted. A block without an enabled limit holds no field, so it gives its column back and the next
// block reads where its fields were written.
BOOL CPartFileRecord::ReadCsvBlock14(EditorLimits& limits, int& column, CCsvFile& csv, int addressKind)
{
    const bool fromAddresses = limits.fromAddresses == 1;
    // The handle and value members refer into limits, so storing through a const row changes the
    // caller's limits.
    const struct
    {
        bool enabled;
        UINT labelId;
        int rangeErrorId;
        uint32_t& handle;
        double& value;
    } rows[] = {
        {limits.useLower == 1, TXT_UI_SER_LABEL_FIRST_LIMIT, TXT_MSG_SER_FIRST_LIMIT_RANGE, limits.lowerHandle,
         limits.lower},
        {limits.useUpper == 1, TXT_UI_SER_LABEL_SECOND_LIMIT, TXT_MSG_SER_SECOND_LIMIT_RANGE, limits.upperHandle,
         limits.upper},
    };
    if (!rows[0].enabled && !rows[1].enabled)
    {
        --column;
        return TRUE;
    }
    // With both limits enabled and column at 10 on entry, the labels are read at 10 and 12 and the
    // values at 11 and 13. The step is skipped before the first enabled limit, whichever it is,
    // and column is left on the last value read.
    bool first = true;
    for (const auto& row : rows)
    {
        if (!row.enabled)
            continue;
        if (!first)
            ++column;
        first = false;
        if (!CheckCsvLabel(csv, column, row.labelId))
            return FALSE;
        ++column;
        if (fromAddresses)
        {
            CString text;
            if (!csv.GetFieldText(column, text, TXT_MSG_SER_UNREADABLE))
                return FALSE;
            // A handle of 0 means the text gave no address; the row is refused and the previous
            // handle is kept.
            const uint32_t handle = RegisterTagName(text, addressKind);
            if (handle == 0)
                return RefuseField(csv, column, TXT_MSG_SER_ADDRESS);
            row.handle = handle;
            continue;
        }
        double value = 0;
        if (!csv.GetFieldCheckedDouble(column, value, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        // The range depends on the part's data type and is tested before storing, so a value
        // outside it leaves the old limit in place.
        if (!CheckValueRange(limits.dataType, value))
            return RefuseField(csv, column, row.rangeErrorId);
        row.value = value;
    }
    // The order can be compared only between two numbers that were both read. Lower 10 with upper
    // 5 is refused, 5 with 5 is accepted; address limits are not compared, as only their handles
    // are at hand here.
    if (!fromAddresses && rows[0].enabled && rows[1].enabled && limits.upper < limits.lower)
        return RefuseField(csv, column, TXT_MSG_SER_LIMITS_REVERSED);
    return TRUE;
}
