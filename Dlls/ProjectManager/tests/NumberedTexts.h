// A string-resource double whose texts name their numbers ("M264", "U40471"), so a test sees which
// text a box showed; the numbers given formats carry them after the name.
#pragma once

#include <map>

#include "CString.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "RecordingWindow.h"

inline RecordingWindow::Script NumberedTexts(std::map<WPARAM, const char*> formats = {})
{
    return [formats](UINT message, WPARAM number, LPARAM lParam) -> LRESULT
    {
        if (message != WM_STR_GET_MESSAGE_TEXT && message != WM_STR_GET_UI_TEXT)
            return 0;
        CString text;
        text.Format("%c%u", message == WM_STR_GET_MESSAGE_TEXT ? 'M' : 'U', static_cast<unsigned>(number));
        auto format = formats.find(number);
        if (format != formats.end())
            text += format->second;
        *reinterpret_cast<CString*>(lParam) = text;
        return 1;
    };
}
