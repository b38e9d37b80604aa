#include "OutsideParts220.h"

#include <cstring>
#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "Format200/Documents/PartKinds200.h"
#include "Format220/Records/RecordFactory220.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"

namespace OutsideParts220
{
namespace
{
struct SeriesProfile
{
    const char* series;
    const FormatProfile* profile;
};
const SeriesProfile kProfiles[] = {
    {"Brax", &ser220::kBrax220Profile},
    {"Cimo", &ser220::kCimo220Profile},
    {"Lobi", &ser220::kLobi220Profile},
    {"Mivo", &ser220::kMivo220Profile},
};

// The screen header's double word at byte 36 is the part index's offset; the index's 24-byte entries
// run up to the tail, whose offset is the double word at byte 44.
constexpr size_t kIndexOffsetAt = 36;
constexpr size_t kTailOffsetAt = 44;

uint8_t ByteAt(const std::string& bytes, size_t at)
{
    return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
}

uint32_t WordAt(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    if (at + sizeof value <= bytes.size())
        std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The kind the entry names: its category and stored type, and the three bytes of its part's body that
// the skip count at the entry's body position leads to (they tell a type-51 operation's class).
int32_t KindOfEntry(const std::string& bytes, const ObjectIndexEntry& entry)
{
    const uint32_t at = entry.m_Class.m_Position;
    const uint32_t data = at + ByteAt(bytes, at);
    const uint8_t kindPart[3] = {ByteAt(bytes, data), ByteAt(bytes, data + 1), ByteAt(bytes, data + 2)};
    return ser200::PartTypeCode200(entry.m_Family.m_Category, entry.m_Class.m_Category, kindPart);
}

// The part read as the screen document reads it: the record of its kind, told the profile, at the
// index entry's anchor; null when its bytes do not read.
std::unique_ptr<CFileRecord> ReadPart(int32_t kind, const ObjectIndexEntry& entry, const std::string& body,
                                      const FormatProfile& profile)
{
    std::unique_ptr<CFileRecord> record(ser220::Format220Records().CreateRecord(kind, 0));
    auto* part = dynamic_cast<CPartFileRecord*>(record.get());
    if (part == nullptr)
        return nullptr;
    record->SetProfile(profile);
    part->SetAnchorPair(entry);
    try
    {
        ArchiveImage::Load(body, [&](CArchive& ar) { record->Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        error->Delete();
        return nullptr;
    }
    return record;
}
} // namespace

const FormatProfile* ProfileOf(const std::string& series)
{
    for (const SeriesProfile& row : kProfiles)
        if (series == row.series)
            return row.profile;
    return nullptr;
}

Counted Count(const golden200::ScreenBytes& screen, const FormatProfile& profile)
{
    const std::string bytes = screen.Build();
    const uint32_t first = WordAt(bytes, kIndexOffsetAt);
    const uint32_t tail = WordAt(bytes, kTailOffsetAt);
    Counted counted;
    // One registry for the screen, as the conversion clears one a screen: the count is its total.
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = static_cast<uint32_t>(screen.width);
    registry.m_ScreenSummary.ScreenHeight() = static_cast<uint32_t>(screen.height);
    for (size_t i = 0; i < screen.parts.size(); ++i)
    {
        const size_t at = first + i * sizeof(ObjectIndexEntry);
        if (at + sizeof(ObjectIndexEntry) > tail || tail > bytes.size())
            return {};
        ObjectIndexEntry entry;
        std::memcpy(&entry, bytes.data() + at, sizeof entry);
        const int32_t kind = KindOfEntry(bytes, entry);
        const std::unique_ptr<CFileRecord> record = ReadPart(kind, entry, screen.parts[i].body, profile);
        if (!record)
            return {};
        counted.kinds.push_back(kind);
        record->AddCrossReferences(0, registry);
    }
    counted.outside = static_cast<int>(registry.m_ScreenSummary.OutsideCount());
    return counted;
}
} // namespace OutsideParts220
