// The selector switch of format 2.60 (kind code 25, editor type 505): the part header, the object block,
// the comment, the mode block (mode, flag, a one-byte value, a kept byte), the frame design block and its
// two lists, the design layers the mode uses (left, then right), three positions with their texts, the
// two or three position addresses (the first marked one the initial position), the block whose extent
// the check tests, a kept word and the condition. These fill the later switch's blocks, so its design requests, positions, font, checks and
// address collection run on them; 2.60 keeps no security groups, and every layer reaches the rectangle
// on all four sides. A design list above 20 items refuses the record.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format260/Records/ConditionBlock260.h"
#include "Format330/Records/CSelectorSwitchFileRecord.h"

namespace ser260
{
class CSelectorSwitchFileRecord : public CPart260FileRecord<ser330::CSelectorSwitchFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

    uint32_t m_KeptWord = 0;
    ConditionBlock260 m_Condition;

protected:
    // The bytes of a position's block before its text.
    virtual uint32_t PositionBlockSize() const { return sizeof(SelectorPositionBlock); }

private:
    void ReadPositions(CArchive& ar);
    uint32_t AddressCount() const { return UsesMiddlePosition() ? 3 : 2; }
    void RectangleToEditor260(SelectorSwitchRecord& selector) const;
};
} // namespace ser260
