// The picture display of format 2.20: the 2.00 record, its display block 12 bytes long, bytes 8 to 11
// the part's width and height. The part's area is its own size from the anchor (not the first
// picture's), and each stored picture number goes to the picture manager as it stands: format 2.20
// renumbers no picture after a library screen's list. Its references (the selection address and each
// picture under the comment) are the later display's: its far corner (its own size) checked against the
// screen and the selection address read over one word, as format 2.30 selects every picture by it.
#pragma once
#include <cstddef>

#include "Format200/Records/CPictureDisplayFileRecord.h"
#include "Format220/Records/CLaterSteps220.h"
#include "Format220/Records/FarCorner220.h"
#include "Records/InputsAndDisplays/PictureDisplayBlocks.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

namespace ser220
{
class CPictureDisplayFileRecord220 : public CLaterSteps220<ser200::CPictureDisplayFileRecord>
{
public:
    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        ser200::CPictureDisplayFileRecord::ToEditorObject(editorRecord);
        static_cast<PictureDisplayRecord&>(editorRecord).m_EndPoint =
            CPoint(m_Anchor[0] + Width() - 1, m_Anchor[1] + Height() - 1);
    }
    void UsePictureRenumbering(ser200::PictureRenumbering*) override {}

protected:
    uint32_t DisplayBlockSize() const override { return sizeof(PictureGeometryBlock); }
    void AddLaterReferences(CCrossRefRegistry& registry) override
    {
        CheckFarCorner(*this, Width(), Height(), registry);
        CollectAddressRange(m_SwitchingRef, kReadUse, registry, 1);
    }

private:
    int16_t Width() const { return static_cast<int16_t>(m_Geometry.m_Width); }
    int16_t Height() const { return static_cast<int16_t>(m_Geometry.m_Height); }
};
} // namespace ser220

static_assert(sizeof(PictureGeometryBlock) == 12 && offsetof(PictureGeometryBlock, m_Width) == 8 &&
                  offsetof(PictureGeometryBlock, m_Height) == 10,
              "the 2.20 display block holds the width and height at 8 and 10");
