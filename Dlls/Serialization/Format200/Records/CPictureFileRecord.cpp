/*
 * Copies the stored picture block's corners and picture number into the editor's picture figure.
 */
#include "Format200/Records/CPictureFileRecord.h"

#include "Records/ScreenObjects/PictureFigureRecord.h"

namespace ser200
{
void CPictureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& picture = static_cast<PictureFigureRecord&>(editorRecord);
    picture.m_TypeCode = kKindCode;
    picture.m_StartPoint = CPoint(m_Picture.m_Left, m_Picture.m_Top);
    // No dot is subtracted: left 10 and width 5 end at 15.
    picture.m_EndPoint = CPoint(m_Picture.m_Left + m_Picture.m_Width, m_Picture.m_Top + m_Picture.m_Height);
    picture.m_PictureNumber = m_Picture.m_PictureNumber;
}
} // namespace ser200
