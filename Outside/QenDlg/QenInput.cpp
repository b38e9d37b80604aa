/*
 * Checks typed text before a dialog writes its record. AcceptAddressAndPort builds on the two
 * parsers and on RefuseField, whose constant FALSE lets a check report and fail in one return
 * statement.
 */
#include "QenInput.h"

#include "CDialog.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "MessageBox.h"

CString QenText(UINT textId)
{
    CString text;
    text.LoadString(textId);
    return text;
}

BOOL ParseBoundedNumber(const CString& text, long minimum, long maximum, long& value)
{
    LPCSTR at = text;
    // Ten digits at most keep the sum below 10,000,000,000, which long long holds without
    // overflow; the range check then runs before the cast to long.
    if (*at == '\0' || text.GetLength() > 10)
        return FALSE;
    long long parsed = 0;
    for (; *at != '\0'; ++at)
    {
        if (*at < '0' || *at > '9')
            return FALSE;
        parsed = parsed * 10 + (*at - '0');
    }
    if (parsed < minimum || parsed > maximum)
        return FALSE;
    value = static_cast<long>(parsed);
    return TRUE;
}

BOOL IsDottedAddress(const CString& text)
{
    int parts = 0;
    int start = 0;
    const int length = text.GetLength();
    // The end of the text counts as a closing dot, so the last part is checked too: "1.2.3." fails
    // on its empty fourth part.
    for (int at = 0; at <= length; ++at)
    {
        if (at < length && text[at] != '.')
            continue;
        long part = 0;
        if (at - start > 3 || !ParseBoundedNumber(text.Mid(start, at - start), 0, 255, part))
            return FALSE;
        ++parts;
        start = at + 1;
    }
    return parts == 4;
}

BOOL RefuseField(CDialog& dialog, int controlId, UINT textId)
{
    AfxMessageBox(QenText(textId), MB_OK | MB_ICONWARNING);
    if (CWnd* control = dialog.GetDlgItem(controlId))
        control->SetFocus();
    return FALSE;
}

BOOL AcceptAddressAndPort(CDialog& dialog, CString& address, const CString& portText, long& port)
{
    address.Trim();
    if (!IsDottedAddress(address))
        return RefuseField(dialog, IDC_TARGET_IP_ADDRESS, IDS_QEN_INVALID_IP_ADDRESS);
    if (!ParseBoundedNumber(portText, 1, 65535, port))
        return RefuseField(dialog, IDC_TARGET_PORT, IDS_QEN_INVALID_PORT);
    return TRUE;
}
