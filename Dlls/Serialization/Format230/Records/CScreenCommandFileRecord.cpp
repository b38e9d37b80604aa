/*
 * Reads the command head and then the screen change into the 2.60 record. Serialize and
 * GetRecordSize must pass the same profile flag for the address, or the size would differ from the
 * bytes read.
 */
#include "Format230/Records/CScreenCommandFileRecord.h"

#include "Format230/Records/ActionBodies230.h"
#include "FormatProfile.h"

namespace ser230
{
void CScreenCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    ReadScreenChange(ar, m_Change, m_ObjectComment, Profile().recordFields.screenChangeAddress);
}

uint32_t CScreenCommandFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + ScreenChangeSize(m_Change, m_ObjectComment, Profile().recordFields.screenChangeAddress);
}
} // namespace ser230
