/*
 * Joins three part names, fetched anew on each call, into five texts whose array position is the
 * stored value, so their order must stay.
 */
#include "ObjectPages/Graph/DateOrderTexts.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

std::array<CString, 5> DateOrderTexts()
{
    const CString day = UiText(TXT_UI_CALENDAR_DAY_PART);
    const CString month = UiText(TXT_UI_CALENDAR_MONTH_PART);
    const CString year = UiText(TXT_UI_CALENDAR_YEAR_PART);
    return {year + "/" + month + "/" + day, month + "/" + day + "/" + year, day + "/" + month + "/" + year,
            month + "/" + day, day + "/" + month};
}
