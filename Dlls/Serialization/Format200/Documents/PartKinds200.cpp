#include "Format200/Documents/PartKinds200.h"

#include "Format230/Records/RecordKinds230.h"
#include "Format470/ScreenRecordClasses.h"

namespace ser200
{
namespace
{
// The print button and the print command, which came with format 2.30.
constexpr uint8_t kPrintPartType = 72;
} // namespace

int32_t PartTypeCode200(uint8_t category, uint8_t partType, const uint8_t kindPart[3])
{
    return partType == kPrintPartType ? TYPE_NO_RECORD : ser230::PartTypeCode230(category, partType, kindPart);
}
} // namespace ser200
