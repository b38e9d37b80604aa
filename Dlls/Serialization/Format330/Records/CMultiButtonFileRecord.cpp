/*
 * Passes a multi button's head, name and members through one shared exchange, and keeps the
 * group's name when the editor object is filled.
 */
#include "Format330/Records/CMultiButtonFileRecord.h"

#include "Records/ScreenObjects/PartsRecord.h"

namespace ser330
{
void CMultiButtonFileRecord::Serialize(CArchive& ar)
{
    SerializeHeadNameAndMembers(ar, m_GroupHeader, m_GroupName);
}

// The group's own stored name stands, not the first member's.
void CMultiButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    // Copied before the base call, so whatever that leaves in m_GroupName, the stored name goes
    // back into both record and editor part.
    const CString storedName = m_GroupName;
    ser410::CMultiButtonFileRecord::ToEditorObject(editorRecord);
    m_GroupName = storedName;
    static_cast<PartsRecord&>(editorRecord).NameText() = storedName;
}

CString CMultiButtonFileRecord::FirstMemberName(const CString&, const PartsRecord& entry) const
{
    return const_cast<PartsRecord&>(entry).NameText();
}
} // namespace ser330
