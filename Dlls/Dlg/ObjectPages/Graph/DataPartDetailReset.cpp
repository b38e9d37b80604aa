/*
 * Overwrites the detail settings in the record in place and carries three digit fields of each
 * scale block across the reset.
 */
#include "ObjectPages/Graph/DataPartDetailReset.h"

#include "Records/ScreenObjects/DataPartsRecord.h"

void ResetDataPartDetailPages(DataPartsRecord& record)
{
    record.LowerLimitOn() = 0; // the data-over page's words, its two limits and its address words
    record.UpperLimitOn() = 0;
    record.DataOverOption() = 0;
    record.DataOverAddressOn() = 0;
    record.SetLowerLimitConstant(0.0);
    record.SetUpperLimitConstant(100.0);
    record.DataOverAddress() = 0;
    record.LimitSource() = 0;
    for (DataLimitBlock* scale : {&record.m_LimitA, &record.m_LimitB})
    {
        const DataLimitBlock fresh;
        // These three values must be read before the assignment below, which replaces the whole
        // block with a default-constructed one, title settings included. A field added to the
        // block is therefore reset too, unless it is saved and put back here.
        const uint8_t totalDigits = scale->m_TotalDigits;
        const uint8_t decimalDigits = scale->m_DecimalDigits;
        const uint32_t fixedDecimals = scale->m_FixedDecimalsFlag;
        *scale = fresh;
        scale->m_TotalDigits = totalDigits;
        scale->m_DecimalDigits = decimalDigits;
        scale->m_FixedDecimalsFlag = fixedDecimals;
    }
    record.m_Trigger.m_ConditionKind = 0;
    record.m_Trigger.m_ModeWord = -1;
    record.m_Trigger.m_Note.Empty();
    record.m_Trigger.m_ConditionNumbers = {0, 0};
    record.m_FirstUserGroup = 0; // the option page's two words
    record.m_SecondUserGroup = 0;
}
