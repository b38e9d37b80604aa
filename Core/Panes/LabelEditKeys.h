// The keys of a label being edited in a pane's tree or list: the edit box takes them, not the pane's
// accelerators.
#pragma once
#include <windows.h>

class LabelEditKeys
{
public:
    // Hands a key down to the label's edit box (null while no label is edited). The keys that move the
    // caret, end the edit or delete go to it straight and count as handled, since dispatched again the
    // edit box would act on them twice; any other key is translated. FALSE for other messages.
    static BOOL Forward(HWND edit, MSG* pMsg);
};
