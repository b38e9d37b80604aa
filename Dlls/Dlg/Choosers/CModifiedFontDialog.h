// The face-name chooser: the system font dialog on template 7995 with everything but the face-name
// list hidden. On OK only the face (with its character set and pitch) goes into the caller's
// LOGFONT; size and style stay as they came in, since their controls are hidden.
#pragma once
#include "CFontDialog.h"

class CModifiedFontDialog : public CFontDialog
{
public:
    CModifiedFontDialog(LOGFONTA* font, DWORD flags, HDC printer = nullptr, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

private:
    LOGFONTA* m_font;
};
