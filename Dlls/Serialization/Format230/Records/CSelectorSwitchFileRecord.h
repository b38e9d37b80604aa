// The selector switch of format 2.30 (kind code 25, editor type 505): the 2.60 record but for the block
// before each position's text, 16 bytes in 2.30, which hold the position's colour and font but no value;
// the label block after the body reads as the 2.60 condition block.
#pragma once
#include "Format260/Records/CSelectorSwitchFileRecord.h"

namespace ser230
{
class CSelectorSwitchFileRecord : public ser260::CSelectorSwitchFileRecord
{
protected:
    uint32_t PositionBlockSize() const override { return kPositionBlockSize; }

private:
    static constexpr uint32_t kPositionBlockSize = 16;
};
} // namespace ser230
