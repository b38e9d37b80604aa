#include "CoreQuestions.h"

#include "MessageBox.h"
#include "MessageParam.h"
#include "Contracts/Online/OnlineMessages.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

int ShowMessageText(UINT textNumber, UINT boxType)
{
    return AfxMessageBox(MessageBoxText(textNumber), boxType);
}

int ShowMessageText(UINT textNumber, UINT boxType, const CString& argument)
{
    CString format;
    FetchMessageText(textNumber, format);
    CString text;
    text.Format(format, static_cast<LPCSTR>(argument));
    return AfxMessageBox(text, boxType);
}

BOOL LeaveOnlineMode(const CString& commandName, BOOL mustStop)
{
    int32_t online = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
    if (online == 0)
        return TRUE;
    if (ShowMessageText(TXT_MSG_STOP_ONLINE_MODE, MB_YESNO | MB_ICONQUESTION, commandName) != IDYES)
        return FALSE;
    LRESULT stopped = SendToSlot(SLOT_ONLINE, WM_ONLINE_STOP, 0, 0);
    return !mustStop || stopped == 1;
}

BOOL LeaveOnlineMode(UINT commandUiText, BOOL mustStop)
{
    CString command;
    FetchUiText(commandUiText, command);
    return LeaveOnlineMode(command, mustStop);
}
