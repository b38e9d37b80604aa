#include "Format230/Records/CCalendarFileRecord.h"

#include <utility>

namespace ser230
{
void CCalendarFileRecord::Serialize(CArchive& ar)
{
    ser260::CCalendarFileRecord::Serialize(ar);
    if (!ar.IsStoring())
        std::swap(m_ObjectComment, m_LeadText); // the size counts both texts alike
}
} // namespace ser230
