#include "SideFiles/MissingFileMessage.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "UiText.h"

namespace
{
void ShowWithPath(UINT textId, const CString& path, UINT type)
{
    CString format;
    FetchMessageText(textId, format);
    CString shown;
    shown.Format(format, static_cast<LPCSTR>(path));
    AfxMessageBox(shown, type);
}
} // namespace

void ShowMissingFileMessage(const CString& path)
{
    ShowWithPath(TXT_MSG_SER_FILE_MISSING, path, MB_OK);
}

void ShowDamagedFileMessage(const CString& path)
{
    ShowWithPath(TXT_MSG_SER_LIST_FILE_DAMAGED, path, MB_OK | MB_ICONERROR);
}
