#include "ObjectPages/Input/NumInputDigitTable.h"

#include "Contracts/StringResources/TextNumbers.h"

namespace
{
const NumInputDigitLimits kDecimal[NumInputDigitTable::kTypeCount] = {
    {5, 5, true, true, false},    {5, 5, true, true, false},     // Bin16
    {10, 10, false, false, false}, {10, 10, false, false, false}, // Bin32
    {4, 4, false, true, true},                                    // BCD4
    {8, 8, false, true, true},                                    // BCD8
    {10, 8, false, false, true},                                  // float32
};
const int kTypeTexts[NumInputDigitTable::kTypeCount] = {
    TXT_UI_MONITOR_TYPE_UINT16, TXT_UI_MONITOR_TYPE_INT16, TXT_UI_MONITOR_TYPE_UINT32, TXT_UI_MONITOR_TYPE_INT32,
    TXT_UI_MONITOR_TYPE_BCD4,   TXT_UI_MONITOR_TYPE_BCD8,  TXT_UI_MONITOR_TYPE_REAL};
} // namespace

int NumInputDigitTable::TypeText(int dataType)
{
    return kTypeTexts[dataType >= 0 && dataType < kTypeCount ? dataType : 0];
}

NumInputDigitLimits NumInputDigitTable::Limits(bool hexadecimal, int dataType, bool projectOption)
{
    const int type = dataType >= 0 && dataType < kTypeCount ? dataType : 0;
    if (hexadecimal)
        return {type == 2 || type == 3 ? 8 : 4, 1, true, false, false};
    NumInputDigitLimits limits = kDecimal[type];
    if (type == kBcd8 && projectOption)
        limits.places = 4;
    return limits;
}

bool NumInputDigitTable::PlacesMayExceedDigits(int dataType, bool projectOption)
{
    return projectOption && (dataType == 4 || dataType == kBcd8);
}
