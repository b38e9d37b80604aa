// The part records of the generated projects' screens (the display and input parts, the lamp and the
// message parts, every operation part), as the 4.10 goldens lay them out: format 4.20 stores the same
// bytes, so each loads through a record of each series' 4.20 documents and stores back byte for byte.
// The Seva kinds with a 4.20 stream of their own (the key records and the print button) have their
// goldens in their own tests; the part group and the two multi-object groups, whose members the
// documents make, are not records to load alone.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <typeinfo>

#include "ArchiveImage.h"
#include "DisplayParts410Goldens.h"
#include "Format420/Documents/ScreenDocumentFormat420.h"
#include "LampAndMessageParts410Goldens.h"
#include "Parts410Goldens.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

namespace PartGoldens420Test
{
std::vector<golden410::PartGolden> EveryPartGolden()
{
    std::vector<golden410::PartGolden> goldens;
    for (const auto& list : {golden410::DisplayPartGoldens(), golden410::LampAndMessagePartGoldens(),
                             golden410::OperationPartGoldens()})
        goldens.insert(goldens.end(), list.begin(), list.end());
    return goldens;
}

// The series' record of the golden's kind.
std::unique_ptr<CFileRecord> RecordOf(const SerializerSeries& series, int32_t typeCode)
{
    return std::unique_ptr<CFileRecord>(ser420::Format420Documents(series).CreateRecord(typeCode, 0));
}

bool IsGroup(int32_t typeCode)
{
    constexpr int32_t kPartGroup = 100, kMultiButton = 535, kMultiFunction = 536;
    return typeCode == kPartGroup || typeCode == kMultiButton || typeCode == kMultiFunction;
}

// Whether the series' 4.20 record of the kind is the 4.10 class (else its stream is its own).
bool StoresThe410Stream(const CFileRecord& record, int32_t typeCode)
{
    const std::unique_ptr<CFileRecord> older = RecordOf(kRaskSerializerSeries, typeCode);
    return older != nullptr && typeid(*older) == typeid(record);
}

class PartGoldens420 : public ::testing::TestWithParam<const SerializerSeries*>
{
protected:
    ServiceDoubles m_services;
};

TEST_P(PartGoldens420, EachKindOfThe410StreamLoadsAndStoresBackByteForByte)
{
    size_t stored = 0, loadable = 0;
    std::set<int32_t> ownStreams;
    for (const golden410::PartGolden& golden : EveryPartGolden())
    {
        SCOPED_TRACE(golden.typeCode);
        if (IsGroup(golden.typeCode))
            continue;
        ++loadable;
        const std::unique_ptr<CFileRecord> record = RecordOf(*GetParam(), golden.typeCode);
        ASSERT_NE(nullptr, record);
        if (!StoresThe410Stream(*record, golden.typeCode))
        {
            ownStreams.insert(golden.typeCode);
            continue;
        }
        ArchiveImage::Load(golden.bytes, [&](CArchive& ar) { record->Serialize(ar); });
        EXPECT_EQ(golden.bytes, ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); }));
        EXPECT_EQ(golden.bytes.size(), record->GetRecordSize());
        ++stored;
    }
    // the Rask 4.20 records are the 4.10 classes; the Seva key button and print button (the goldens'
    // key command stands only in a group) store their own streams
    const std::set<int32_t> expectedOwn =
        GetParam() == &kRaskSerializerSeries ? std::set<int32_t>() : std::set<int32_t>{504, 526};
    EXPECT_EQ(expectedOwn, ownStreams);
    EXPECT_EQ(loadable, stored + ownStreams.size());
}

INSTANTIATE_TEST_SUITE_P(Series, PartGoldens420, ::testing::Values(&kSevaSerializerSeries, &kRaskSerializerSeries),
                         [](const ::testing::TestParamInfo<const SerializerSeries*>& info)
                         { return std::string(info.param->name); });
} // namespace PartGoldens420Test
