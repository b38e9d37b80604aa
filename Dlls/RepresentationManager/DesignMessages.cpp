#include "DesignMessages.h"

#include "MessageBox.h"
#include "UiText.h"

void ShowDesignMessage(UINT textNumber)
{
    CString text;
    FetchMessageText(textNumber, text);
    AfxMessageBox(text, MB_OK);
}
