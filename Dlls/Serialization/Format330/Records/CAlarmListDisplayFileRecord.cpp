#include "Format330/Records/CAlarmListDisplayFileRecord.h"

#include "CArchive.h"
#include "FormatProfile.h"

namespace ser330
{
// A stored head is not checked on reading; every store writes the revision of the record's format.
void CAlarmListDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        m_Class.m_Constant = Profile().recordFields.RevisionOf(kKindCode, m_Class.m_Constant);
    ser410::CAlarmListDisplayFileRecord::Serialize(ar);
}
} // namespace ser330
