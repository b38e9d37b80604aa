/*
 * Reads the button head and then the word operation into the 2.60 record; the profile says whether
 * a copy has extra addresses.
 */
#include "Format230/Records/CWordButtonFileRecord.h"

#include "Format230/Records/WordOperation230.h"
#include "FormatProfile.h"

namespace ser230
{
void CWordButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadButtonHead(ar);
    m_ExtraText.Empty();
    ReadWordOperation(ar, m_Form, m_ObjectComment, Profile().recordFields.copyExtraAddresses);
}
} // namespace ser230
