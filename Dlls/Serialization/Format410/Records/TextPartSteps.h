// The steps the format-4.10 parts that show a text share where format 4.70 stores other things: the
// width and height codes of their font, and the design as the representation manager gives it,
// whatever the design's kind, with zeros where format 4.70 keeps its design kinds.
#pragma once
#include <cstdint>

#include "Format410/Records/CPartFileRecord.h"
#include "Records/PartRecordBlocks.h"

class PartsRecord;

namespace ser410
{
namespace TextPartSteps
{
// Editor codes 0, 2, 3, 4 and 8 are stored and read as they are, any other as 1.
uint8_t SizeCodeOf(int32_t code);
// The design number and both design lists that the representation manager answers (1054).
void DesignFromEditor(CPartFileRecord& record, PartsRecord& part, PartFieldBlock& design);
} // namespace TextPartSteps
} // namespace ser410
