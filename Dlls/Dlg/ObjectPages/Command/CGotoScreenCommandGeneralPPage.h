// The General page of the go-to-screen command (template 171): the go-to-screen page without lamp,
// name-copy buttons and page moves; the sheet of a command has no Apply button.
#pragma once
#include "ObjectPages/Button/CGotoScreenGeneralPage.h"

class ScreenCommandRecord;

class CGotoScreenCommandGeneralPPage : public CGotoScreenGeneralPage
{
    DECLARE_DYNAMIC(CGotoScreenCommandGeneralPPage)
public:
    explicit CGotoScreenCommandGeneralPPage(ScreenCommandRecord* record);
};

extern "C" CPropertyPage* __cdecl CreateGotoScreenCommandPage(void* record);
