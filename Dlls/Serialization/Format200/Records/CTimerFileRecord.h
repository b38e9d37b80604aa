// The timer of format 2.00 (stored type 58, editor kind 524): the part header, the first timer block
// (its byte 1 the stored type), the comment, the second timer block with the two timer values at
// bytes 0 and 4, and a third block that is read and not converted. A timer shows as 20 by 20 dots from
// its anchor.
#pragma once
#include <array>
#include <cstdint>

#include "Format200/Records/CCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CTimerFileRecord.h"

namespace ser200
{
class CTimerFileRecord : public CCommandFileRecord<::CTimerFileRecord>
{
public:
    static constexpr uint32_t kEditorValue = 4; // the command value every converted timer takes

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The 16-bit value at offset 2 of its first block.
    uint16_t GetCount() const override { return m_Kind.m_Head.m_Number; }

    std::array<uint8_t, 8> m_ThirdBlock = {};
};
} // namespace ser200
