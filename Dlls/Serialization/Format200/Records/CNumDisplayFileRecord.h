// The numeric display of format 2.00 (stored type 18, editor kind 515): the part header, the kind block
// (its flag value), the text position block, the comment, the shown address, two reserved addresses,
// the format block (data type, options, digits, colour, font and the limit flags), the second and the
// first limit (a constant by the data type, or an address), the address always registered, the size
// block and its two design lists, the address the options' bit 2 turns on, and the colours. These are
// the later display's blocks in the later display's order; only the head is 2.00's own. A design count
// above 20 fails the read. Its right and bottom are one dot inside its width and height.
#pragma once
#include <array>

#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/InputBlocks200.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"

namespace ser200
{
class CNumDisplayFileRecord : public CDataPartFileRecord<::CNumDisplayFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    uint16_t GetCount() const override { return m_Kind.m_Count; }
    // The shown address, then the address always registered. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    DataKindBlock200 m_Kind;
    TextPositionBlock200 m_Position;
    std::array<UsedTagEntry, 2> m_ReservedAddresses = {};

private:
    void FormatToEditor(NumDisplayRecord& display) const;
    void LimitsToEditor(NumDisplayRecord& display) const;
};
} // namespace ser200
