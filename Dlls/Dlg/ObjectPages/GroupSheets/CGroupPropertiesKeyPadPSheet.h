// The group sheet of key buttons (code 114): the pages of the buttons' group sheet, with the extra
// button shown; its command reaches the active page only.
#pragma once
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"

class CGroupPropertiesKeyPadPSheet : public CGroupPropertiesPSheet
{
    DECLARE_DYNAMIC(CGroupPropertiesKeyPadPSheet)
public:
    CGroupPropertiesKeyPadPSheet();

    // Shows the extra button, enabled or not, with a non-empty caption, and gives it the focus.
    void SetExtraButtonText(BOOL enable, LPCSTR caption);
};
