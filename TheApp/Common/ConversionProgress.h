// The progress window that a conversion's caller hands in: two text lines, a bar advanced by steps and
// the user's cancel request, all through WM_USER with a code in wParam. Without a window nothing is
// shown and nothing is cancelled. Texts go as character strings in lParam.
#pragma once
#include <windows.h>

#include "CString.h"

class ConversionProgress
{
public:
    explicit ConversionProgress(HWND window) : m_window(window) {}

    // An empty first line leaves the first line as it is.
    void Show(const CString& firstLine, const CString& secondLine) const;
    void ShowFirstLine(const CString& firstLine) const;
    void Step() const;
    bool IsCancelled() const;
    // The bar: shown from Start, advanced by Step in steps of stepPercent, set to a position, closed.
    void Start() const;
    void SetStepSize(float stepPercent) const;
    void SetPosition(int percent) const;
    // Closes the window once its last lines are shown.
    void Close() const;
    // A step of a whole-project conversion: its name, then its starting text as a message of its own;
    // at its end the result text and one step of the bar.
    void StartStep(const CString& name, const CString& startText) const;
    void EndStep(const CString& resultText) const;

private:
    HWND m_window;
};
