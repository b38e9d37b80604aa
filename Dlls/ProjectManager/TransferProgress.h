// The transfer progress window that the transfer's caller opened: a status line, a result line and a
// bar, driven through WM_USER with a code in wParam. Without a window nothing is sent; the closing
// box of a successful build shows all the same. Texts come by number from the string resources.
#pragma once
#include <windows.h>

#include "CString.h"

class TransferProgress
{
public:
    // construction
    explicit TransferProgress(HWND window = nullptr) : m_window(window) {}
    void SetWindow(HWND window) { m_window = window; }

    // operations
    void ShowStatusLine(const CString& text) const;
    void ShowStatusText(UINT auxText) const;
    void ShowResultText(UINT messageText) const;
    // The status line naming the file about to be copied, "copying" as the result line, a step on.
    void ShowFileStarted(const CString& fileName, float step) const;
    // The result line after one file: done or failed.
    void ShowFileResult(bool copied) const;
    void Advance(float step) const;
    // The closing lines, the success box, and the window closed.
    void Finish(int result) const;

    // Texts by number: the message texts and the auxiliary texts of the string resources.
    static CString MessageText(UINT number);
    static CString AuxText(UINT number);

private:
    void Send(WPARAM code, LPARAM value) const;

    HWND m_window;
};
