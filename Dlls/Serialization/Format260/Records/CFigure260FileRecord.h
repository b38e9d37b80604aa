// A drawing figure of format 2.60 over the record of its kind that the later formats share: the same
// 20-byte header and body, read the same way. Header byte 14 (with bytes 12 and 13) is kept with the
// record and means nothing to the editor here, so it gives no bevel: the editor's own stays.
#pragma once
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
};
} // namespace ser260
