/*
 * Builds a label with command ID 0 from its text.
 */
#include "CBCGPRibbonLabel.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonLabel, CBCGPBaseRibbonElement)

CBCGPRibbonLabel::CBCGPRibbonLabel(LPCSTR text, BOOL isMultiLine) : m_bIsMultiLine(isMultiLine)
{
    m_nID = 0;
    SetText(text);
}
