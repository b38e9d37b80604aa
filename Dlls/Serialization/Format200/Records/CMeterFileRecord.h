// The meter of format 2.00 (stored type 21, editor kind 519): the part header, the 9-byte head whose
// last byte is the first colour, the comment at offset 33 padded to a multiple of four from the
// record's start, the value block (mode, data type, second colour, the two range ends), the meter
// address, the style block whose ninth byte is the third colour, the gauge block and its two design
// lists. These are the 2.30 meter's blocks behind 2.00's part header. The range ends read by the
// stored value rule of the converted data type; the design request leaves the display kind as it is.
#pragma once
#include "Format200/Records/CDataPartFileRecord.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"

namespace ser200
{
class CMeterFileRecord : public CDataPartFileRecord<::CMeterFileRecord>
{
public:
    static constexpr uint32_t kCommentOffset = 33;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The meter address under the comment. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser200
