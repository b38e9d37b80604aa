#include "TransferProgress.h"

#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageBox.h"
#include "ProjectManagerTexts.h"
#include "SlotTable.h"
#include "UiText.h"

void TransferProgress::Send(WPARAM code, LPARAM value) const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, code, value);
}

void TransferProgress::ShowStatusLine(const CString& text) const
{
    Send(PROGRESS_SET_FIRST_LINE, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
}

void TransferProgress::ShowStatusText(UINT auxText) const
{
    ShowStatusLine(AuxText(auxText));
}

void TransferProgress::ShowResultText(UINT messageText) const
{
    const CString text = MessageText(messageText);
    Send(PROGRESS_SET_RESULT_LINE, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
}

void TransferProgress::ShowFileStarted(const CString& fileName, float step) const
{
    ShowStatusLine(MessageText(TXT_MSG_TRANSFER_COPYING_FILE) + " " + fileName + "...");
    ShowResultText(TXT_MSG_TRANSFER_FILE_STARTED);
    Advance(step);
}

void TransferProgress::ShowFileResult(bool copied) const
{
    ShowResultText(copied ? TXT_MSG_TRANSFER_FILE_DONE : TXT_MSG_TRANSFER_FILE_FAILED);
}

void TransferProgress::Advance(float step) const
{
    Send(PROGRESS_ADVANCE, reinterpret_cast<LPARAM>(&step));
}

void TransferProgress::Finish(int result) const
{
    ShowStatusText(TXT_AUX_TRANSFER_FINISHED);
    if (result == 1)
    {
        Send(PROGRESS_SET_POSITION, 100);
        ShowResultText(TXT_MSG_TRANSFER_SUCCEEDED);
        AfxMessageBox(MessageText(TXT_MSG_TRANSFER_COMPLETE), MB_OK | MB_ICONINFORMATION);
    }
    else
    {
        ShowResultText(TXT_MSG_TRANSFER_FILE_FAILED);
    }
    Send(PROGRESS_SET_STATUS, 0);
    if (result == 1)
        Send(PROGRESS_SET_POSITION, 100);
    Send(PROGRESS_CLOSE, 0);
}

CString TransferProgress::MessageText(UINT number)
{
    CString text;
    FetchMessageText(number, text);
    return text;
}

CString TransferProgress::AuxText(UINT number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_TEXT3, number, reinterpret_cast<LPARAM>(&text));
    return text;
}
