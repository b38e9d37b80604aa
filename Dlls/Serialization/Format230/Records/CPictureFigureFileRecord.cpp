/*
 * Runs the shared picture figure conversion, then puts back the second picture word the editor
 * object held before it, as the file has no value for it.
 */
#include "Format230/Records/CPictureFigureFileRecord.h"

#include "Records/ScreenObjects/PictureFigureRecord.h"

namespace ser230
{
void CPictureFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& picture = static_cast<PictureFigureRecord&>(editorRecord);
    const int32_t pictureFlag = picture.m_SecondPictureWord;
    ::CPictureFigureFileRecord::ToEditorObject(editorRecord);
    picture.m_SecondPictureWord = pictureFlag;
}
} // namespace ser230
