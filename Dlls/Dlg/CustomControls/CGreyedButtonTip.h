// A tip for a dialog's buttons while they are greyed, saying why. A disabled button takes no mouse
// input, so no tip control of its own hears of the mouse; the mouse's messages over it go to its dialog,
// which passes its WM_SETCURSOR here. One tracking tip shows below the greyed button under the cursor
// and goes when the cursor leaves it; a timer of the dialog's watches for a cursor that left the dialog
// altogether.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"

class CGreyedButtonTip
{
public:
    static constexpr UINT_PTR kWatchTimer = 0x7A11;

    ~CGreyedButtonTip();

    // The dialog whose buttons are watched, and the text their tip shows.
    void Attach(HWND dialog, const std::vector<int>& buttons, const CString& text);
    // From the dialog's WM_SETCURSOR and its watch timer: shows or hides the tip for the cursor's place.
    void Follow();
    void Hide();
    bool Shown() const { return m_shown; }

private:
    HWND GreyedButtonAt(POINT screen) const;
    void Show(HWND button);

    HWND m_dialog = nullptr;
    HWND m_tip = nullptr;
    std::vector<int> m_buttons;
    CString m_text;
    HWND m_under = nullptr;
    bool m_shown = false;
};
