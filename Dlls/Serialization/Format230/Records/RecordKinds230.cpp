/*
 * Checks an entry's category and kind code against two fixed lists and passes what is listed to
 * the 2.60 lookup, so the type codes come from 2.60 and only the refusals are decided here.
 */
#include "Format230/Records/RecordKinds230.h"

#include <algorithm>
#include <iterator>

#include "Format260/Records/RecordKinds260.h"
#include "Format470/ScreenRecordClasses.h"

namespace ser230
{
namespace
{
constexpr uint8_t kPartCategory = 2;
constexpr uint8_t kButtonCategory = 7;

const uint8_t kPartKinds[] = {12, 14, 16, 17, 18, 19, 20, 21, 23, 25, 26, 27, 28, 29, 30, 31,
                              50, 51, 52, 56, 57, 58, 70, 71, 72};
// These codes are all in the part list too: 50 passes under both categories, while 12 or 58 passes
// as a part and gives TYPE_NO_RECORD as a button.
const uint8_t kButtonKinds[] = {50, 51, 52, 56, 57, 70, 71, 72};

bool Holds(const uint8_t* first, const uint8_t* last, uint8_t kindCode)
{
    return std::find(first, last, kindCode) != last;
}

bool IsKind230(uint8_t category, uint8_t kindCode)
{
    if (category == kPartCategory)
        return Holds(std::begin(kPartKinds), std::end(kPartKinds), kindCode);
    if (category == kButtonCategory)
        return Holds(std::begin(kButtonKinds), std::end(kButtonKinds), kindCode);
    return false;
}
} // namespace

int32_t PartTypeCode230(uint8_t category, uint8_t kindCode, const uint8_t kindPart[3])
{
    return IsKind230(category, kindCode) ? ser260::PartTypeCode260(category, kindCode, kindPart) : TYPE_NO_RECORD;
}
} // namespace ser230
