/*
 * Exchanges the group block as raw bytes, so its layout in memory is its stored layout.
 */
#include "Format270/Records/CPartGroupFileRecord.h"

#include "CArchive.h"

namespace ser270
{
void CPartGroupFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar.Write(&m_Block, sizeof m_Block);
    else
        ar.ReadExact(&m_Block, sizeof m_Block);
}
} // namespace ser270
