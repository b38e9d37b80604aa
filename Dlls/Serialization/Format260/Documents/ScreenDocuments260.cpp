/*
 * Supplies the 2.60 screen format object and the two choices that need code here. Popup flag bits
 * come from the 4.10 format object, and an object entry becomes a record in two steps, first a
 * type code and then the record. A profile outside the four instantiated at the end needs its own
 * line there to link.
 */
#include "Format260/Documents/ScreenDocuments260.h"

#include "Format260/Records/RecordFactory260.h"
#include "Format260/Records/RecordKinds260.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "FormatProfile.h"

namespace ser260
{
const uint8_t* ScreenDocumentFormat260::PopupFlagBits() const
{
    return ser410::ScreenDocumentFormat410::Format410().PopupFlagBits();
}

CFileRecord* ScreenDocumentFormat260::CreateRecordForKind(const ObjectIndexEntry& entry,
                                                          const uint8_t kindPart[3], int32_t screenKind) const
{
    const int32_t typeCode = PartTypeCode260(entry.m_Family.m_Category, entry.m_Class.m_Category, kindPart);
    return typeCode == TYPE_NO_RECORD ? nullptr : CreateRecord(typeCode, screenKind);
}

template <const FormatProfile& kProfile> const ScreenDocumentFormat260& ScreenDocumentFormat260::Of()
{
    // Built on the first call and separate for each profile, so callers share one object and must
    // not delete it.
    static const ScreenDocumentFormat260 format(Format260Records(), kProfile);
    return format;
}

template const ScreenDocumentFormat260& ScreenDocumentFormat260::Of<kLobi260Profile>();
template const ScreenDocumentFormat260& ScreenDocumentFormat260::Of<kMivo260Profile>();
template const ScreenDocumentFormat260& ScreenDocumentFormat260::Of<kBrax260Profile>();
template const ScreenDocumentFormat260& ScreenDocumentFormat260::Of<kCimo260Profile>();
} // namespace ser260
