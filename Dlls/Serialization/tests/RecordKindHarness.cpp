#include "RecordKindHarness.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "FormatProfile.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

namespace
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

void Load(CFileRecord& record, const std::string& bytes)
{
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record.Serialize(ar); });
}

std::unique_ptr<CFileRecord> MakeRecord(const RecordKindRow& row)
{
    return std::unique_ptr<CFileRecord>(row.profile->records.makeRecord(row.typeCode, row.screenKind));
}

std::unique_ptr<ScreenObjectRecord> MakeEditorRecord(const RecordKindRow& row)
{
    return std::unique_ptr<ScreenObjectRecord>(row.profile->records.makeEditorRecord(row.typeCode));
}

// The record of the row's field values as a save or a document fills it.
std::unique_ptr<CFileRecord> Filled(const RecordKindRow& row, RecordKindServices& services,
                                    ScreenObjectRecord& given)
{
    std::unique_ptr<CFileRecord> record = MakeRecord(row);
    if (row.fillEditor)
    {
        row.fillEditor(services, given);
        record->FromEditorObject(given);
    }
    if (row.fillRecord)
        row.fillRecord(*record);
    return record;
}

void ExpectCutStreamsRefused(const RecordKindRow& row, const std::string& bytes)
{
    for (size_t cut : RecordKindHarness::CutsOf(bytes.size()))
    {
        std::unique_ptr<CFileRecord> damaged = MakeRecord(row);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Load(*damaged, bytes.substr(0, cut)); }, -1))
            << "a stream of " << cut << " of " << bytes.size() << " bytes";
    }
}
// The load of the bytes: it gives their size, stores them again (or, for a kind that is only read,
// nothing), and gives the editor record back.
std::unique_ptr<ScreenObjectRecord> LoadAndGiveBack(const RecordKindRow& row, RecordKindServices& services,
                                                    const ScreenObjectRecord& given, const std::string& bytes)
{
    std::unique_ptr<CFileRecord> loaded = MakeRecord(row);
    Load(*loaded, bytes);
    EXPECT_EQ(row.loadsOnly ? std::string() : bytes, Store(*loaded))
        << (row.loadsOnly ? "a record of a format that is only read writes nothing" : "stored again");
    EXPECT_EQ(bytes.size(), loaded->GetRecordSize());
    if (row.checkLoaded)
        row.checkLoaded(*loaded, bytes);
    if (row.placeLoaded)
        row.placeLoaded(*loaded);
    std::unique_ptr<ScreenObjectRecord> back = MakeEditorRecord(row);
    if (row.presetBack)
        row.presetBack(*back);
    loaded->ToEditorObject(*back);
    if (row.checkBack)
        row.checkBack(services, given, *back);
    return back;
}
} // namespace

void PrintTo(const RecordKindRow& row, std::ostream* out)
{
    *out << row.name;
}

namespace RecordKindHarness
{
std::vector<size_t> CutsOf(size_t size)
{
    return {0, size / 2, size - 1};
}

std::string NameOf(const RecordKindRow& row)
{
    return row.name;
}

void Run(const RecordKindRow& row, RecordKindServices& services)
{
    ASSERT_NE(nullptr, row.profile);
    if (row.setUp)
        row.setUp(services);
    std::unique_ptr<ScreenObjectRecord> given = MakeEditorRecord(row);
    ASSERT_NE(nullptr, given) << "the profile's factory has no editor record of " << row.typeCode;
    EXPECT_TRUE(row.isEditorClass(*given));
    std::unique_ptr<CFileRecord> record = Filled(row, services, *given);
    ASSERT_NE(nullptr, record) << "the profile's factory has no record of " << row.typeCode;
    EXPECT_TRUE(row.isRecordClass(*record));
    EXPECT_EQ(row.screenKind, record->GetScreenKind());

    const std::string bytes = row.expectedBytes();
    if (row.expectedSize != 0)
    {
        EXPECT_EQ(row.expectedSize, bytes.size());
    }
    // the store gives the layout's bytes and reports their size
    if (!row.loadsOnly)
    {
        EXPECT_EQ(bytes, Store(*record));
        EXPECT_EQ(bytes.size(), record->GetRecordSize());
    }

    // the load of the bytes gives the fields: it stores them again, and gives them to the editor
    std::unique_ptr<ScreenObjectRecord> back = LoadAndGiveBack(row, services, *given, bytes);

    // the editor record the load gave back saves as the same bytes
    if (row.storesBackAlike && !row.loadsOnly)
    {
        std::unique_ptr<CFileRecord> again = MakeRecord(row);
        again->FromEditorObject(*back);
        EXPECT_EQ(bytes, Store(*again)) << "saved again from the editor record the load gave";
    }
    ExpectCutStreamsRefused(row, bytes);
}
} // namespace RecordKindHarness
