// A drawing figure of format 2.60 over the record of its kind that the later formats share: the same
// 20-byte header and body, read the same way. Header byte 14 (with bytes 12 and 13) is kept with the
// record and means nothing to the editor here, so it gives no bevel: the editor's own stays. The project
// check takes the header's corner (left + width, top + height) whole for every figure but the line,
// which checks its two points; the polyline counts its stored points as well.
#pragma once
#include <type_traits>

#include "CCrossRefRegistry.h"
#include "Records/Figures/CLineFigureFileRecord.h"
#include "Records/Figures/CPolylineFigureFileRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

namespace ser260
{
template <class Base> class CFigure260FileRecord : public Base
{
public:
    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        auto& figure = static_cast<ColouredFigureRecord&>(editorRecord);
        const int32_t bevel = figure.m_Bevel;
        Base::ToEditorObject(editorRecord);
        figure.m_Bevel = bevel;
    }

    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        if constexpr (std::is_base_of_v<CLineFigureFileRecord, Base>)
            return Base::AddCrossReferences(unused, registry);
        Base::CountIfOutsideScreen(registry, this->m_Block.m_Left + this->m_Block.m_Width,
                                   this->m_Block.m_Top + this->m_Block.m_Height);
        if constexpr (std::is_base_of_v<CPolylineFigureFileRecord, Base>)
            registry.m_ScreenSummary.VertexTotal() += static_cast<uint32_t>(this->m_List.m_Points.GetSize());
        return TRUE;
    }
};
} // namespace ser260
