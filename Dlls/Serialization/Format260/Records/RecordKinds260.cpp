#include "Format260/Records/RecordKinds260.h"

#include "Format470/ScreenRecordClasses.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace ser260
{
namespace
{
constexpr uint8_t kButtonCategory = 7;

// The kinds of the later formats' table that format 2.60 does not store.
bool IsLaterKind(int32_t typeCode)
{
    return typeCode == TYPE_MULTI_LAMP || typeCode == TYPE_VIDEO_DISPLAY || typeCode == TYPE_SCRIPT_BUTTON;
}
} // namespace

int32_t PartTypeCode260(uint8_t category, uint8_t kindCode, const uint8_t kindPart[3])
{
    // The later formats' table with nothing read ahead gives the word class of the operation kinds.
    static const uint8_t kNothingAhead[3] = {};
    const int32_t typeCode = PartTypeCodeOf(category, kindCode, kNothingAhead);
    if (typeCode == TYPE_NO_RECORD || IsLaterKind(typeCode))
        return TYPE_NO_RECORD;
    const bool button = category == kButtonCategory;
    switch (OperationClassLookAhead::Decide(kLookAhead260, button, kindCode, kindPart[0], kindPart[2]))
    {
    case OperationClassLookAhead::kKeyClass:
        return TYPE_KEY_BUTTON;
    case OperationClassLookAhead::kBitClass:
        return button ? TYPE_BIT_BUTTON : TYPE_BIT_COMMAND;
    case OperationClassLookAhead::kWordClass:
    case OperationClassLookAhead::kNoClass:
        break;
    }
    return typeCode;
}
} // namespace ser260
