#include "Format230/Records/CPassiveFigureFileRecord.h"

#include "CArchive.h"

namespace ser230
{
void CPassiveFigureFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    std::array<uint8_t, 16> bytes;
    ar.ReadExact(bytes.data(), bytes.size());
    m_Bytes = bytes;
}
} // namespace ser230
