/*
 * Reads the command head and then the word operation into the 2.60 record; the profile says
 * whether a copy has extra addresses.
 */
#include "Format230/Records/CWordCommandFileRecord.h"

#include "Format230/Records/WordOperation230.h"
#include "FormatProfile.h"

namespace ser230
{
void CWordCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    ReadWordOperation(ar, m_Form, m_ObjectComment, Profile().recordFields.copyExtraAddresses);
}
} // namespace ser230
