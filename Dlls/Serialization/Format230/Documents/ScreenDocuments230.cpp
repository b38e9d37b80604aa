#include "Format230/Documents/ScreenDocuments230.h"

#include "Format230/Records/CPassiveFigureFileRecord.h"
#include "Format230/Records/RecordFactory230.h"
#include "Format230/Records/RecordKinds230.h"
#include "Format470/ScreenRecordClasses.h"
#include "FormatProfile.h"
#include "Records/PartBases/PartRecordBlocks.h"

namespace ser230
{
CFileRecord* ScreenDocumentFormat230::CreateRecordForKind(const ObjectIndexEntry& entry,
                                                          const uint8_t kindPart[3], int32_t screenKind) const
{
    const int32_t typeCode = PartTypeCode230(entry.m_Family.m_Category, entry.m_Class.m_Category, kindPart);
    return typeCode == TYPE_NO_RECORD ? nullptr : CreateRecord(typeCode, screenKind);
}

CFileRecord* ScreenDocumentFormat230::CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                                         int32_t screenKind) const
{
    if (tag != CPassiveFigureFileRecord::kTag)
        return ScreenDocumentFormat260::CreateFigureRecord(tag, shapeCode, byte20, screenKind);
    CFileRecord* passive = Told(new CPassiveFigureFileRecord);
    passive->SetScreenKind(screenKind);
    return passive;
}

template <const FormatProfile& kProfile> const ScreenDocumentFormat230& ScreenDocumentFormat230::Of()
{
    static const ScreenDocumentFormat230 format(Format230Records(), kProfile);
    return format;
}

template const ScreenDocumentFormat230& ScreenDocumentFormat230::Of<kLobi230Profile>();
template const ScreenDocumentFormat230& ScreenDocumentFormat230::Of<kBrax230Profile>();
template const ScreenDocumentFormat230& ScreenDocumentFormat230::Of<kCimo230Profile>();
template const ScreenDocumentFormat230& ScreenDocumentFormat230::Of<kMivo230Profile>();
} // namespace ser230
