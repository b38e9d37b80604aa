// Test helpers over stored records: the rebuild's walk over one record read from its bytes, and the
// places at which two stored images differ.
#pragma once
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "Records/PartBases/CFileRecord.h"

namespace StoredRecordWalk
{
// The record reads the bytes, then adds its cross references to the registry of a screen of 800 x 600,
// as the rebuild's walk has it do.
inline void Walk(CFileRecord& record, const std::string& bytes, CCrossRefRegistry& registry)
{
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record.Serialize(ar); });
    registry.m_ScreenSummary.ScreenWidth() = 800;
    registry.m_ScreenSummary.ScreenHeight() = 600;
    record.AddCrossReferences(0, registry);
}

// The offsets at which two images of one length differ, in order; the shorter one's length counts.
inline std::vector<size_t> DifferingBytes(const std::string& a, const std::string& b)
{
    std::vector<size_t> differing;
    for (size_t at = 0; at < a.size() && at < b.size(); ++at)
        if (a[at] != b[at])
            differing.push_back(at);
    return differing;
}
} // namespace StoredRecordWalk
