#include "CPrintInfo.h"

CPrintInfo::~CPrintInfo()
{
    if (m_hDC != nullptr)
        ::DeleteDC(m_hDC);
}
