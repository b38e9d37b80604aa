#include "CBCGPTabbedControlBar.h"

int CBCGPTabbedControlBar::m_StyleTabWnd = 0;
