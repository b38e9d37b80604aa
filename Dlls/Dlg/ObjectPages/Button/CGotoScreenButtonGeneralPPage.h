// The General page of the go-to-screen button (template 176): the go-to-screen page with the lamp
// group and the name-copy buttons; its simple view takes the trigger-condition and option pages out
// of the sheet, and its Apply previews the part.
#pragma once
#include "ObjectPages/Button/CGotoScreenGeneralPage.h"

class ScreenButtonRecord;

class CGotoScreenButtonGeneralPPage : public CGotoScreenGeneralPage
{
    DECLARE_DYNAMIC(CGotoScreenButtonGeneralPPage)
public:
    explicit CGotoScreenButtonGeneralPPage(ScreenButtonRecord* record);
};

extern "C" CPropertyPage* __cdecl CreateGotoScreenButtonGeneralPage(void* record);
