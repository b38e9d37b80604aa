#include "SideFiles/MissingFileMessage.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "UiText.h"

void ShowMissingFileMessage(const CString& path)
{
    CString format;
    FetchMessageText(TXT_MSG_SER_FILE_MISSING, format);
    CString shown;
    shown.Format(format, static_cast<LPCSTR>(path));
    AfxMessageBox(shown, MB_OK);
}
