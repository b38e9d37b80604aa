// The steps the part record tests of the 2.70 records share: a record of a kind made through the Cimo
// 2.70 profile (or the profile given of a later format over the same records), loaded from bytes at the
// position the object index gives, made from an editor's record as the first part of a screen, and the
// loads a damaged stream must refuse.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ArchiveImage.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"

namespace PartRecords270
{
inline std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Kept out of line: inlined into a test's string moves, the optimiser warns of bounds it cannot see.
[[gnu::noinline]] inline std::string Patched(std::string bytes, size_t offset, uint8_t value)
{
    bytes.at(offset) = static_cast<char>(value);
    return bytes;
}

template <class Value> Value ValueAt(const std::string& bytes, size_t offset)
{
    Value value = 0;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

inline std::unique_ptr<CFileRecord> Make(int32_t kind, int screenKind,
                                         const FormatProfile& profile = ser270::kCimo270Profile)
{
    return std::unique_ptr<CFileRecord>(profile.records.makeRecord(kind, screenKind));
}

// The record loaded from the bytes, at (10, 20): the position travels in the object index.
inline std::unique_ptr<CFileRecord> Loaded(int32_t kind, int screenKind, const std::string& bytes,
                                           const FormatProfile& profile = ser270::kCimo270Profile)
{
    std::unique_ptr<CFileRecord> record = Make(kind, screenKind, profile);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
    return record;
}

// The record made from the editor's record, numbered as the first part; its size is what it stores.
inline std::string Saved(int32_t kind, int screenKind, const ScreenObjectRecord& editor,
                         const FormatProfile& profile = ser270::kCimo270Profile)
{
    std::unique_ptr<CFileRecord> saved = Make(kind, screenKind, profile);
    auto& part = static_cast<CPartFileRecord&>(*saved);
    part.ResetObjectNumbers();
    saved->FromEditorObject(editor);
    part.AssignObjectNumber();
    const std::string bytes = Store(*saved);
    EXPECT_EQ(saved->GetRecordSize(), bytes.size());
    return bytes;
}

// Each named stream, and the golden cut at its start, its middle and before its last byte, fails the
// load with an archive error instead of reading past the record.
inline void ExpectLoadsRefused(int32_t kind, const std::string& golden,
                               std::vector<std::pair<std::string, std::string>> streams,
                               const FormatProfile& profile = ser270::kCimo270Profile)
{
    streams.push_back({"cut at the start", golden.substr(0, 0)});
    streams.push_back({"cut in the middle", golden.substr(0, golden.size() / 2)});
    streams.push_back({"cut before the last byte", golden.substr(0, golden.size() - 1)});
    for (const auto& [what, bytes] : streams)
    {
        std::unique_ptr<CFileRecord> record = Make(kind, 0, profile);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); }); }, -1))
            << what;
    }
}
} // namespace PartRecords270
