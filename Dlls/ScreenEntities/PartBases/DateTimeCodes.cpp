/*
 * Uses the stored date or time code as a table index. A code outside the table gives an empty
 * result, so callers need no range check of their own.
 */
#include "PartBases/DateTimeCodes.h"

namespace
{
// A row's position is its code, so the order must not change. Rows 3 and 4 still hold the year,
// but count 2 leaves it out.
const DateFieldOrder kDateOrders[] = {
    {{DateField::Year, DateField::Month, DateField::Day}, 3},
    {{DateField::Month, DateField::Day, DateField::Year}, 3},
    {{DateField::Day, DateField::Month, DateField::Year}, 3},
    {{DateField::Month, DateField::Day, DateField::Year}, 2},
    {{DateField::Day, DateField::Month, DateField::Year}, 2},
};
const char* const kTimeFormats[] = {"%H:%M", "%H:%M:%S"};
} // namespace

DateFieldOrder DateFieldOrderOf(int32_t dateCode)
{
    if (dateCode < 0 || dateCode >= static_cast<int32_t>(sizeof(kDateOrders) / sizeof(kDateOrders[0])))
        return DateFieldOrder();
    return kDateOrders[dateCode];
}

const char* TimeFormatOf(int32_t timeCode)
{
    if (timeCode < 0 || timeCode >= static_cast<int32_t>(sizeof(kTimeFormats) / sizeof(kTimeFormats[0])))
        return "";
    return kTimeFormats[timeCode];
}
