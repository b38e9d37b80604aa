// The text-conversion launch of the two kinds of owner: a dialog passes its own window and its
// Windows-font switch (0 for a panel font); the part sheet passes its active page's window and its
// Windows-font flag. Each hands its exchange text and font, copied, to the one receiver
// (CTextInputReceiver); the caller does not wait.
#pragma once

class CBaseDlg;
class CPartsObjectPSheet;
class CWinThread;

// Null while another launch runs.
CWinThread* StartCodexaInput(CBaseDlg& dialog, int windowsFont = 0);
// Null when the sheet has no active page window or another launch runs.
CWinThread* StartCodexaInput(CPartsObjectPSheet& sheet);
