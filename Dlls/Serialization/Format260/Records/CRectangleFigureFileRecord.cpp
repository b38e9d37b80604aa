/*
 * Corrects the shared figure conversion for rectangle corner codes above 2, and routes
 * cross-references straight to the later rectangle's own method.
 */
#include "Format260/Records/CRectangleFigureFileRecord.h"

#include "Records/ScreenObjects/RectangleFigureRecord.h"

namespace ser260
{
void CRectangleFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CFigure260FileRecord<::CRectangleFigureFileRecord>::ToEditorObject(editorRecord);
    // Must follow the base conversion, whose result it overwrites: a code of 3 is stored as 3,
    // while 0 to 2 stay as the base left them.
    constexpr uint8_t kLastExchangedCode = 2;
    if (m_Rectangle.m_CornerStyle > kLastExchangedCode)
        static_cast<RectangleFigureRecord&>(editorRecord).m_CornerKind = m_Rectangle.m_CornerStyle;
}

BOOL CRectangleFigureFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    return ::CRectangleFigureFileRecord::AddCrossReferences(unused, registry);
}
} // namespace ser260
