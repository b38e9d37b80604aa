// The display page's message controls that no screen file of any series keeps: the message option's
// value (with its label and spin) and the message display's extra display option. The part's and the
// group's display pages do not offer them; the message option itself is kept.
#pragma once
#include "CWnd.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"

namespace UnstoredMessageControls
{
inline void Hide(CWnd& page)
{
    GeneralPageSteps::Show(page,
                           {IDC_DISPLAY_MESSAGE_LABEL, IDC_DISPLAY_MESSAGE_VALUE, IDC_DISPLAY_MESSAGE_SPIN,
                            IDC_DISPLAY_EXTRA_OPTION},
                           false);
}
} // namespace UnstoredMessageControls
