// What the model-independent dialogs share: their texts from the current resource library, the
// checks of typed-in numbers and addresses, and the message that sends the user back to a field.
#pragma once
#include "CString.h"

class CDialog;

CString QenText(UINT textId);
// Four decimal numbers 0 to 255 separated by dots, nothing else.
BOOL IsDottedAddress(const CString& text);
// A decimal number without sign in [minimum, maximum].
BOOL ParseBoundedNumber(const CString& text, long minimum, long maximum, long& value);
// Shows the text and puts the focus on the control; answers FALSE for the caller to return.
BOOL RefuseField(CDialog& dialog, int controlId, UINT textId);
// The target address and port fields of the network dialogs: the address trimmed, both checked,
// the first bad field refused. TRUE with the port's number when both are good.
BOOL AcceptAddressAndPort(CDialog& dialog, CString& address, const CString& portText, long& port);
