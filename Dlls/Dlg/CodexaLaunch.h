// The text-conversion launch of the two kinds of owner: a dialog passes its own window and the
// switch 0; the part sheet passes its active page's window and its Windows-font flag. Each hands its
// exchange text and font, copied, to the one receiver (CTextInputReceiver); the caller does not wait.
#pragma once

class CBaseDlg;
class CPartsObjectPSheet;
class CWinThread;

CWinThread* StartCodexaInput(CBaseDlg& dialog);
// Null when the sheet has no active page window.
CWinThread* StartCodexaInput(CPartsObjectPSheet& sheet);
