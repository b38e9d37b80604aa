// How the MDI tab groups of a ribbon frame look: the tab style and its switches.
#pragma once
#include <windows.h>

struct CBCGPMDITabParams
{
    int m_style = 0;
    BOOL m_bTabCloseButton = FALSE;
    BOOL m_bDocumentMenu = FALSE;
    BOOL m_bFlatFrame = FALSE;
    BOOL m_bTabIcons = FALSE;
    BOOL m_bAutoColor = FALSE;
    int m_nTabBorderSize = 1;
};
