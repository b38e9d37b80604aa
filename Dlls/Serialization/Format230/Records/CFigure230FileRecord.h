// A drawing figure of format 2.30 over the 2.60 record of its kind: the same 20-byte header and body, read
// the same way, but header bytes 12 to 15 are carried only (2.30 has no fill flag, so the editor's stays),
// the rectangle keeps the header's width and height whole (right = left + width), and fill pattern 7,
// which 2.30 does not know, is the plain pattern 1. The project check takes the header's corner for every
// figure, the line too; the polyline counts its stored points as in 2.60. It is only read. A later
// format that counts the last pixel as the others do (2.40: right = left + width - 1) turns the whole
// size off and keeps the 2.60 rectangle.
#pragma once
#include <type_traits>

#include "CCrossRefRegistry.h"
#include "Records/Figures/CLineFigureFileRecord.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

namespace ser230
{
template <class Base260, bool kWholeSize = true> class CFigure230FileRecord : public Base260
{
public:
    static constexpr uint8_t kPatternUnknownTo230 = 7;
    static constexpr int kPlainPattern = 1;

    static int PatternToModel230(uint8_t stored)
    {
        return stored == kPatternUnknownTo230 ? kPlainPattern : PatternToModel(stored);
    }

    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        auto& figure = static_cast<ColouredFigureRecord&>(editorRecord);
        const int32_t fillFlag = figure.m_StyleWords[0];
        Base260::ToEditorObject(editorRecord);
        figure.m_StyleWords[0] = fillFlag;
        figure.m_FillPattern = PatternToModel230(this->m_Block.m_Pattern);
        if constexpr (!IsLine() && kWholeSize)
            figure.m_EndPoint = CPoint(this->m_Block.m_Left + this->m_Block.m_Width,
                                       this->m_Block.m_Top + this->m_Block.m_Height);
    }

    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        if constexpr (!IsLine())
            return Base260::AddCrossReferences(unused, registry);
        Base260::CountIfOutsideScreen(registry, this->m_Block.m_Left + this->m_Block.m_Width,
                                      this->m_Block.m_Top + this->m_Block.m_Height);
        return TRUE;
    }

private:
    static constexpr bool IsLine() { return std::is_base_of_v<CLineFigureFileRecord, Base260>; }
};
} // namespace ser230
