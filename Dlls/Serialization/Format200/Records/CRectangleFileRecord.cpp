/*
 * Runs the inherited rectangle conversion but keeps the editor's corner settings.
 */
#include "Format200/Records/CRectangleFileRecord.h"

#include "Records/ScreenObjects/RectangleFigureRecord.h"

namespace ser200
{
void CRectangleFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& rectangle = static_cast<RectangleFigureRecord&>(editorRecord);
    // Saved before the base conversion, which may overwrite both, and put back after it.
    const int32_t cornerKind = rectangle.m_CornerKind, cornerSize = rectangle.m_CornerSize;
    RectangleBase200::ToEditorObject(editorRecord);
    rectangle.m_CornerKind = cornerKind;
    rectangle.m_CornerSize = cornerSize;
}
} // namespace ser200
