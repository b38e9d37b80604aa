/*
 * Guards the inherited polygon conversion with a check of the usable vertex count, made before the
 * record is touched.
 */
#include "Format410/Records/CPolygonFileRecord.h"

#include "CArchiveException.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "UiText.h"

namespace ser410
{
void CPolygonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    if (static_cast<const MultiPointFigureRecord&>(editorRecord).UsableVertexCount() <= 0)
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_SER_POLYGON_WITHOUT_VERTEX), MB_OK | MB_ICONERROR);
        // Thrown by pointer, as MFC does, so the handler that finally catches it must call
        // Delete().
        throw new CArchiveException(CArchiveException::genericException);
    }
    ::CPolygonFigureFileRecord::FromEditorObject(editorRecord);
}
} // namespace ser410
