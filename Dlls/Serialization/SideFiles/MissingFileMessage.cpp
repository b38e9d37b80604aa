/*
 * Puts a path into one of the program's texts and shows it in a message box; the three public
 * functions differ only in text and style, the damaged-file one going through the error one.
 */
#include "SideFiles/MissingFileMessage.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "UiText.h"

namespace
{
void ShowFileMessage(UINT textId, const CString& path, UINT style)
{
    AfxMessageBox(MessageBoxText(textId, &path), style);
}
} // namespace

void ShowMissingFileMessage(const CString& path)
{
    ShowFileMessage(TXT_MSG_SER_FILE_MISSING, path, MB_OK);
}

void ShowFileErrorMessage(UINT textId, const CString& path)
{
    ShowFileMessage(textId, path, MB_OK | MB_ICONERROR);
}

void ShowDamagedFileMessage(const CString& path)
{
    ShowFileErrorMessage(TXT_MSG_SER_LIST_FILE_DAMAGED, path);
}
