// The display and input parts, the lamp and the message parts as a generated project's base screens
// hold them: each kind's record, on the generated controller's word device and in the installation's
// fonts and designs, loads through the format's record table and stores back byte for byte, and its
// part index entry is the one the generated screens give it (the family code and number of its head,
// its class code and number, the class block after the 24 bytes of head and condition block).
#include "DisplayParts410Goldens.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "Format410/Records/CRecordFactory.h"
#include "LampAndMessageParts410Goldens.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "StoredRecordWalk.h"

namespace
{
uint16_t Word(const std::string& bytes, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// Each golden loads through the format's record table, stores back byte for byte, and indexes its
// class block after its 24 bytes of head and condition block (or extended head).
void ExpectEachLoadsBackAndIndexesItsClassBlock(const std::vector<golden410::PartGolden>& goldens)
{
    constexpr uint32_t kPosition = 400;
    constexpr uint32_t kClassBlock = 24;
    for (const golden410::PartGolden& golden : goldens)
    {
        std::unique_ptr<CFileRecord> record(
            ser410::CRecordFactory::Format410().CreateRecord(golden.typeCode, 0));
        auto* part = dynamic_cast<CPartFileRecord*>(record.get());
        ASSERT_NE(nullptr, part) << golden.typeCode;
        ArchiveImage::Load(golden.bytes, [&](CArchive& ar) { record->Serialize(ar); });
        EXPECT_EQ(golden.bytes, ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); }))
            << golden.typeCode;
        EXPECT_EQ(golden.bytes.size(), record->GetRecordSize()) << golden.typeCode;

        part->m_Anchor = {10, 20};
        ObjectIndexEntry entry;
        part->FillIndexEntry(entry, kPosition);
        EXPECT_EQ(16, entry.m_Family.m_Code) << golden.typeCode;
        EXPECT_EQ(static_cast<uint8_t>(golden.bytes[1]), entry.m_Family.m_Category) << golden.typeCode;
        EXPECT_EQ(Word(golden.bytes, 2), entry.m_Family.m_Number) << golden.typeCode;
        EXPECT_EQ(kPosition, entry.m_Family.m_Position) << golden.typeCode;
        EXPECT_EQ(48, entry.m_Class.m_Code) << golden.typeCode;
        EXPECT_EQ(static_cast<uint8_t>(golden.bytes[kClassBlock + 1]), entry.m_Class.m_Category)
            << golden.typeCode;
        EXPECT_EQ(Word(golden.bytes, kClassBlock + 2), entry.m_Class.m_Number) << golden.typeCode;
        EXPECT_EQ(kPosition + kClassBlock, entry.m_Class.m_Position) << golden.typeCode;
        EXPECT_EQ(10, entry.m_Class.m_AnchorX) << golden.typeCode;
        EXPECT_EQ(20, entry.m_Class.m_AnchorY) << golden.typeCode;
    }
}

std::set<int32_t> KindsOf(const std::vector<golden410::PartGolden>& goldens)
{
    std::set<int32_t> kinds;
    for (const golden410::PartGolden& golden : goldens)
        kinds.insert(golden.typeCode);
    return kinds;
}

TEST(DisplayParts410Goldens, EachKindLoadsBackByteForByteAndIndexesItsClassBlockAfterItsHead)
{
    const std::vector<golden410::PartGolden> goldens = golden410::DisplayPartGoldens();
    // every display and input kind: selector switch, potentiometer, numeric and character input,
    // picture display, alarm list and log, numeric display, bar graph, trend and pie chart, meter, calendar
    EXPECT_EQ((std::set<int32_t>{505, 506, 507, 508, 510, 513, 514, 515, 516, 517, 518, 519, 520}), KindsOf(goldens));
    ExpectEachLoadsBackAndIndexesItsClassBlock(goldens);
}

TEST(DisplayParts410Goldens, TheLampAndTheMessagePartsLoadBackByteForByteAndIndexTheirClassBlocks)
{
    const std::vector<golden410::PartGolden> goldens = golden410::LampAndMessagePartGoldens();
    // the pilot lamp, the message display and the message switch
    EXPECT_EQ((std::set<int32_t>{509, 511, 512}), KindsOf(goldens));
    ExpectEachLoadsBackAndIndexesItsClassBlock(goldens);
}

// The rebuild's walk counts each kind that the screen list keeps a count of under that kind's own key,
// the key the current format's object check raises for it, and no other kind there: the alarm list
// counted among the parts was stored as a part without address, the potentiometer among the numeric
// displays. The numeric display also counts its second address among the inputs; an input whose
// counted option is set counts among the counted inputs of its kind, and an input's checked second (and
// a character input's third) address among its kind's extra addresses. No kind raises "CLD".
TEST(DisplayParts410Goldens, EachKindCountsUnderItsOwnScreenListKeysInTheRebuildsWalk)
{
    const std::map<int32_t, std::map<ScreenCount, uint32_t>> ownKeys = {
        {505, {{COUNT_CSS, 1}}},
        {506, {{COUNT_CPM, 1}}},
        {507, {{COUNT_CINI, 1}, {COUNT_CNIAE, 1}}},
        {508, {{COUNT_CICI, 1}, {COUNT_CCIAE, 2}}},
        {513, {{COUNT_CALD, 1}}},
        {514, {{COUNT_CALGD, 1}}},
        {515, {{COUNT_CND, 1}, {COUNT_CIND, 1}}},
    };
    const ScreenCount kindKeys[] = {COUNT_CSS,  COUNT_CPM,  COUNT_CND,  COUNT_CALD,  COUNT_CALGD, COUNT_CVIDD,
                                    COUNT_CLD,  COUNT_CINI, COUNT_CICI, COUNT_CIND, COUNT_CNIAE, COUNT_CCIAE};
    for (const golden410::PartGolden& golden : golden410::DisplayPartGoldens())
    {
        std::unique_ptr<CFileRecord> record(
            ser410::CRecordFactory::Format410().CreateRecord(golden.typeCode, 0));
        ASSERT_NE(nullptr, record) << golden.typeCode;
        CCrossRefRegistry registry;
        StoredRecordWalk::Walk(*record, golden.bytes, registry);
        const auto own = ownKeys.find(golden.typeCode);
        for (ScreenCount key : kindKeys)
        {
            const uint32_t expected =
                own != ownKeys.end() && own->second.count(key) != 0 ? own->second.at(key) : 0;
            EXPECT_EQ(expected, registry.m_ScreenSummary.m_field1[key]) << golden.typeCode << " key word " << key;
        }
        // The walk, not the kind, counts the part itself.
        EXPECT_EQ(0u, registry.m_ScreenSummary.m_field1[COUNT_CP]) << golden.typeCode;
        registry.CountParts(1);
        EXPECT_EQ(1u, registry.m_ScreenSummary.m_field1[COUNT_CP]) << golden.typeCode;
    }
}
} // namespace
