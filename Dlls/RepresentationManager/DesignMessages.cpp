#include "DesignMessages.h"

#include "MessageBox.h"
#include "UiText.h"

void ShowDesignMessage(UINT textNumber)
{
    AfxMessageBox(MessageBoxText(textNumber), MB_OK);
}
