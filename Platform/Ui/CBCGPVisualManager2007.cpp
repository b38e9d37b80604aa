#include "CBCGPVisualManager2007.h"

IMPLEMENT_DYNCREATE(CBCGPVisualManager2007, CBCGPVisualManager)

int CBCGPVisualManager2007::s_style = 0;

void CBCGPVisualManager2007::SetStyle(int style, LPCSTR)
{
    s_style = style;
}
