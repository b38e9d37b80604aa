// The font and text of a screen's title: a popup titled by a message text takes the message's font
// (its own, else the font manager's of the message's font number) and the message's first line; any
// other screen the font manager's font of its title font number and its title.
#pragma once

#include <windows.h>

#include <cstdint>

#include "CString.h"

class ScreenFileRequest;

class ScreenTitleFont
{
public:
    explicit ScreenTitleFont(const ScreenFileRequest& record);

    // attributes
    LOGFONTA m_Font = {};
    CString m_Text;
    LRESULT m_Answer = 0; // the last request's answer

private:
    LRESULT AskFontManager(int32_t fontNumber);
};
