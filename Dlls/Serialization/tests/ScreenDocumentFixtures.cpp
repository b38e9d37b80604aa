#include "ScreenDocumentFixtures.h"

#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/CPartFileRecord.h"

StoredParts StoreParts(const std::vector<FixturePart>& parts, uint32_t partOffset, int32_t screenKind)
{
    std::vector<std::unique_ptr<CPartFileRecord>> records;
    for (const FixturePart& part : parts)
    {
        records.emplace_back(static_cast<CPartFileRecord*>(FindScreenRecordClass(part.typeCode)->m_MakeRecord()));
        records.back()->SetScreenKind(screenKind);
        records.back()->m_ObjectName = part.name;
        records.back()->m_Anchor = {part.x, part.y};
    }
    for (auto& record : records)
        record->AssignObjectNumber();
    StoredParts stored;
    uint32_t offset = partOffset;
    for (auto& record : records)
    {
        stored.records += ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); });
        ObjectIndexEntry entry;
        record->FillIndexEntry(entry, offset);
        stored.entries += ArchiveImage::Store([&](CArchive& ar) { CPartFileRecord::SerializeIndexEntry(ar, entry); });
        offset += record->GetRecordSize();
    }
    for (auto& record : records)
        record->ResetObjectNumbers();
    return stored;
}
