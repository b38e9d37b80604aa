/*
 * Places the picture display's kind part behind the extended head and checks the offset table
 * after a load. The size and index entry allow for the same head.
 */
#include "Format270/Records/CPictureDisplayFileRecord.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "Format410/Records/TextPartSteps.h"
#include "FormatProfile.h"

namespace ser270
{
void CPictureDisplayFileRecord::Serialize(CArchive& ar)
{
    // The revision is set before anything is written; a load keeps the one it reads.
    if (ar.IsStoring())
        m_Kind.m_Constant = Profile().recordFields.RevisionOf(kKindCode, m_Kind.m_Constant);
    ser410::TextPartSteps::ExchangeExtendedHead(ar, m_PartHeader);
    SerializeKindPart(ar);
    // The check can run only once the kind part has filled the offsets; a mismatch ends the load
    // with an archive exception.
    if (!ar.IsStoring() && !OffsetsFitTheCount())
        AfxThrowArchiveException(CArchiveException::badIndex);
}

uint32_t CPictureDisplayFileRecord::GetRecordSize() const
{
    return ser330::CPictureDisplayFileRecord::GetRecordSize() - StoredDisplayConditionSize() +
           ser410::TextPartSteps::kExtendedHeadTail;
}

void CPictureDisplayFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number,
                       ser410::TextPartSteps::kExtendedHeadTail);
}

CPictureDisplayFileRecord::CsvReading CPictureDisplayFileRecord::RowReading() const
{
    CsvReading reading = ser330::CPictureDisplayFileRecord::RowReading();
    reading.conditionCells = false;
    return reading;
}

bool CPictureDisplayFileRecord::OffsetsFitTheCount() const
{
    const size_t count = m_Offsets.size();
    // With 3 pictures the table takes 12 bytes, so the offsets must be 12, 24 and 36. An empty
    // table passes.
    for (size_t i = 0; i < count; ++i)
        if (static_cast<size_t>(m_Offsets[i].m_Offset) != 4 * count + 12 * i)
            return false;
    return true;
}
} // namespace ser270
