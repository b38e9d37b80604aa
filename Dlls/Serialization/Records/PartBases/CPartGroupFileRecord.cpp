/*
 * Stores a part group as a fixed block followed by its padded name, and frames the group's members
 * in a CSV table with a begin row and an end row. The member count and name come from the editor's
 * packet or from the archive. Importing a row does not set the name: it builds the expected text
 * from the name already held and compares, so the record must be filled before its rows are
 * checked.
 */
#include "Records/PartBases/CPartGroupFileRecord.h"

#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

// Unlike the copy constructor, this leaves the base class part untouched.
CPartGroupFileRecord& CPartGroupFileRecord::AssignFrom(const CPartGroupFileRecord& other)
{
    m_Block = other.m_Block;
    m_Name = other.m_Name;
    return *this;
}

void CPartGroupFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.Write(&m_Block, sizeof m_Block);
        WritePaddedString(ar, m_Name);
        return;
    }
    ar.ReadExact(&m_Block, sizeof m_Block);
    ReadPaddedString(ar, m_Name);
}

void CPartGroupFileRecord::FromEditorObject(const ScreenObjectRecord& packet)
{
    // Index 0 is the group's own begin marker, so the count is that of the outermost group in the
    // packet.
    m_Block.m_MemberCount = static_cast<uint16_t>(packet.m_Objects.GetDirectMemberCount(0));
    m_Name = packet.m_Text;
}

BOOL CPartGroupFileRecord::ExportGroupRow(int marker, CCsvFile& csv, int row)
{
    // Other markers are no group rows; nothing is written and the call succeeds.
    if (marker != kBeginMarker && marker != kEndMarker)
        return TRUE;
    const bool begin = marker == kBeginMarker;
    const CString text =
        m_Name.IsEmpty()
            ? UiText(begin ? TXT_UI_SER_GROUP_BEGIN : TXT_UI_SER_GROUP_END)
            : m_Name + ":" + UiText(begin ? TXT_UI_SER_NAMED_GROUP_BEGIN : TXT_UI_SER_NAMED_GROUP_END);
    WriteCsvRowNumber(csv, row);
    csv.WriteLabeledText(TXT_UI_SER_LABEL_OBJECT_NAME, text);
    return EndCsvRow(csv);
}

BOOL CPartGroupFileRecord::ImportGroupRow(int marker, CCsvFile& csv, int row)
{
    if (marker != kBeginMarker && marker != kEndMarker)
        return TRUE;
    const bool begin = marker == kBeginMarker;
    // For a group named "Pump" the field must read "Pump:" followed by the begin or end text, just
    // as ExportGroupRow composes it.
    const CString expected =
        m_Name.IsEmpty()
            ? UiText(begin ? TXT_UI_SER_GROUP_BEGIN_READ : TXT_UI_SER_GROUP_END_READ)
            : m_Name + ":" + UiText(begin ? TXT_UI_SER_NAMED_GROUP_BEGIN : TXT_UI_SER_NAMED_GROUP_END);
    // The label is expected in column 1 and the text in column 2, so the row has to end at column
    // 3. The first check that fails stops the rest.
    return CheckCsvRowNumber(csv, row) && CheckCsvLabel(csv, 1, TXT_UI_SER_LABEL_OBJECT_NAME) &&
           csv.CheckFieldText(2, expected, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_OBJECT_NAME) &&
           EndCsvRowCheck(csv, 3, TRUE);
}
