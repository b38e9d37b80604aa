// The potentiometer of format 2.00 (stored type 23, editor kind 506): the part header, the 11-byte
// head (the flag value and the knob number), the comment at offset 35 padded to a multiple of four from
// the record's start, the value block (switch, data type, part colour, the two range ends), the
// address, a reserved block, then three drawing layers: the first's gauge block with its design lists
// and the colour block, the second's and third's 32-byte blocks with their lists and reserved tails.
// These are the later record's body and knob sets, except that 2.00 keeps a layer's left at offset 12
// of its block: the load puts it where the later sets keep it. The range ends read by the stored value
// rule of the converted data type.
#pragma once
#include <array>
#include <cstdint>

#include "Format200/Records/CDataPartFileRecord.h"
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"

#pragma pack(push, 1)

namespace ser200
{
struct PotentioHead200
{
    uint8_t m_Reserved1 = 0;
    uint8_t m_StoredType = 23;
    uint16_t m_Reserved2 = 0;
    uint32_t m_FlagValue = 0;
    int16_t m_KnobNumber = 0;
    uint8_t m_Reserved3 = 0;
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::PotentioHead200) == 11, "the format-2.00 potentiometer head is 11 bytes");

namespace ser200
{
class CPotentioMeterFileRecord : public CDataPartFileRecord<::CPotentioMeterFileRecord>
{
public:
    static constexpr uint32_t kCommentOffset = 35;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The address under the comment. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // One rectangle a layer to the representation manager once the editor object exists.
    BOOL OnObjectCreated(const ScreenObjectRecord& editorRecord) override;

    PotentioHead200 m_Head200;
    std::array<uint8_t, 8> m_ReservedBlock = {};

private:
    void LayersToEditor(PartsRecord& part) const;
};
} // namespace ser200
