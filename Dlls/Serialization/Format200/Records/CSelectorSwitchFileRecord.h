// The selector switch of format 2.00 (stored type 25, editor kind 505): the part header, the first
// switch block (its byte 1 the stored type), the comment, the 32-bit position mode m, the second switch
// block (width, height, design number, the counts of its two design lists) and its lists, the state
// blocks the mode reads, three labels (a 16-byte block and a text each), the first and second address
// each after a 32-bit value, the third only when m > 2, and the final switch block. The switch and
// state blocks are the later switch's body and lever sets; the labels are 2.00's own. Mode 1 reads its
// one state block into the second; modes 2 and from 7 up read the first alone; modes 0 and 3 to 6 read
// both. A design count above 20 fails the read.
#pragma once
#include <array>
#include <cstdint>

#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/SelectorLabel200.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"

namespace ser200
{
class CSelectorSwitchFileRecord : public CDataPartFileRecord<::CSelectorSwitchFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The 16-bit value at offset 2 of its first block.
    uint16_t GetCount() const override { return m_Kind.m_Head.m_Number; }
    // The first address, the switch's second number as the highest second, then the second address and
    // with m > 2 the third. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The switch's and its state blocks' design rectangles to the representation manager, as the later
    // switch lays out its lever sets: its answer.
    BOOL OnObjectCreated(const ScreenObjectRecord& editorRecord) override;

    // m names the middle position's address; its low byte (the later switch's mode) the state blocks
    // read, the first as lever set 1, the second as lever set 2.
    bool HasThirdAddress() const { return m_PositionMode > 2; }

    uint32_t m_PositionMode = 0;
    std::array<SelectorLabel200, kPositions> m_Labels = {};

private:
    uint32_t AddressCount() const { return HasThirdAddress() ? 3 : 2; }
    void ReadLabelsAndAddresses(CArchive& ar);
    void RectangleToEditor(SelectorSwitchRecord& selector) const;
    void DesignsToEditor(SelectorSwitchRecord& selector) const;
    void PositionsToEditor(SelectorSwitchRecord& selector);
};
} // namespace ser200
