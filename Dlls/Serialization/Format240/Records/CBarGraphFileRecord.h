// The bar graph of format 2.40: the 2.60 graph's blocks (the 76-byte graph block, 2.30: 48, and after
// the bars the scale block, the caption block and the caption), whose caption block holds its first 24
// bytes: the caption's colour at 12 and font code at 16. Only read.
#pragma once
#include "Format260/Records/CBarGraphFileRecord.h"

namespace ser240
{
class CBarGraphFileRecord : public ser260::CBarGraphFileRecord
{
public:
    static constexpr uint32_t kCaptionBlockBytes = 24;

protected:
    uint32_t CaptionBlockBytes() const override { return kCaptionBlockBytes; }
};
} // namespace ser240
