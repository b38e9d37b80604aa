// The format-4.50 multi lamp against bytes built from its layout table: the part head and display
// condition, the lamp's head, texts, state block, address and display block, one offset a state counted
// from the first offset and the states alone, each with exactly the design entries its head counts; the
// picture part of picture mode with its length bounded by the data left; a load that leaves the
// editor's default state and flag, and a save that leaves display bit 0 of byte 2.
#include "Format450/Records/CMultiLampFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "RecordKindHarness.h"
#include "ServiceDoubles.h"

using namespace MultiLampEditorFields;

namespace MultiLamp450Tests
{
using MultiLamp = ser450::CMultiLampFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::unique_ptr<MultiLamp> Made(const FormatProfile& profile)
{
    std::unique_ptr<CFileRecord> record(profile.records.makeRecord(TYPE_MULTI_LAMP, 0));
    auto* lamp = dynamic_cast<MultiLamp*>(record.get());
    EXPECT_NE(nullptr, lamp) << profile.version;
    if (lamp != nullptr)
        record.release();
    return std::unique_ptr<MultiLamp>(lamp);
}

const char* const kTexts[] = {"abcde", "", "abcdefgh"};

// Three states in text mode, each of two design entries, with texts of 5, 0 and 8 characters.
void Fill(MultiLamp& lamp, uint8_t fontKind = 0)
{
    lamp.m_PartHeader.m_Head.m_Number = 6;
    lamp.m_DisplayCondition = {{1, 0, 3, 0, 77}, 4, 0, 0};
    lamp.m_ObjectName = "ML";
    lamp.m_StateCount.m_Count = 3;
    lamp.m_MonitorAddress = {1, 0, 255, 0, 300};
    lamp.m_Display[8] = 100;
    lamp.m_Display[10] = 40;
    lamp.m_Display[CMultiLampFileRecord::kFontTypeByte] = fontKind;
    for (size_t i = 0; i < 3; ++i)
    {
        CLampStateFileRecord& state = lamp.m_States[i];
        state.m_Head = {0x01, 2, static_cast<int16_t>(5 + i)};
        state.m_ColourEntries = {{1, 2, 0, 3}, {4, 5, 0, 6}};
        state.m_Tail = {static_cast<uint16_t>(10 + i), 7, 0};
        state.m_StateText = kTexts[i];
    }
}

std::string LampBlocks(uint8_t stateCount, uint8_t fontKind)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(6).U32(0).U32(0);
    bytes.U8(1).U8(0).U8(3).U8(0).U32(77).U8(4).U8(0).U16(0); // the display condition
    bytes.U8(8 + 4 + 4).U8(32).U16(0).U16(0).U16(10).PaddedText("ML").PaddedText("");
    bytes.U8(stateCount).U8(0).U16(0);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(300);
    std::string display(64, '\0');
    display[8] = 100;
    display[10] = 40;
    display[52] = static_cast<char>(fontKind);
    return bytes.Raw(display).Bytes();
}

// The layout table's rows after the display block: the offsets 12, 12 + 16 + 8 and 12 + 16 + 8 + 16 + 4
// (condition records of 16 bytes, padded texts of 8, 4 and 12 bytes), then the states.
std::string LampBytes()
{
    ExpectedBytes bytes;
    bytes.Raw(LampBlocks(3, 0)).U32(12).U32(12 + 16 + 8).U32(12 + 16 + 8 + 16 + 4);
    for (size_t i = 0; i < 3; ++i)
    {
        bytes.U8(0x01).U8(2).I16(static_cast<int16_t>(5 + i));
        bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6);
        bytes.U16(static_cast<uint16_t>(10 + i)).U8(7).U8(0).PaddedText(kTexts[i]);
    }
    return bytes.Bytes();
}

class MultiLamp450 : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
};

TEST_F(MultiLamp450, StoresTheStatesAloneBehindTheirOffsetsOnBothSeries)
{
    for (const FormatProfile* profile : {&ser450::kRask450Profile, &ser450::kSeva450Profile})
    {
        std::unique_ptr<MultiLamp> lamp = Made(*profile);
        ASSERT_NE(nullptr, lamp);
        Fill(*lamp);
        const std::string expected = LampBytes();
        EXPECT_EQ(expected, Store(*lamp)) << profile->version;
        EXPECT_EQ(expected.size(), lamp->GetRecordSize());

        std::unique_ptr<MultiLamp> loaded = Made(*profile);
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(expected, Store(*loaded));
        EXPECT_EQ("abcdefgh", std::string(loaded->m_States[2].m_StateText));
        for (const size_t cut : RecordKindHarness::CutsOf(expected.size()))
        {
            std::unique_ptr<MultiLamp> shortOne = Made(*profile);
            EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
                [&] {
                    ArchiveImage::Load(expected.substr(0, cut),
                                       [&](CArchive& ar) { shortOne->Serialize(ar); });
                },
                -1))
                << "cut at " << cut;
        }
    }
}

// A plain state (flags 1) of no entries stores none, where format 4.70 stores two; an offset that is not
// the state's place, or more than 16 states, fail the load.
TEST_F(MultiLamp450, APlainStateStoresTheEntriesItCountsAndADamagedTableFailsTheLoad)
{
    std::unique_ptr<MultiLamp> lamp = Made(ser450::kRask450Profile);
    Fill(*lamp);
    lamp->m_States[1].m_Head.m_ColourCount = 0;
    lamp->m_States[1].m_ColourEntries.clear();
    const std::string bytes = Store(*lamp);
    EXPECT_EQ(LampBytes().size() - 8, bytes.size());
    EXPECT_EQ(bytes.size(), lamp->GetRecordSize());

    const size_t offsets = LampBlocks(3, 0).size();
    const size_t count = offsets - 64 - 8 - 4;
    for (const auto& [at, value] : {std::pair{offsets + 4, 40}, std::pair{count, 17}})
    {
        std::string broken = LampBytes();
        broken[at] = static_cast<char>(value);
        std::unique_ptr<MultiLamp> loaded = Made(ser450::kRask450Profile);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(broken, [&](CArchive& ar) { loaded->Serialize(ar); }); },
            CArchiveException::badIndex))
            << at;
    }
}

// In picture mode (font kind 16) a state holds its picture part: a 12-byte header whose first word is
// the length L of the data, L bytes, a 20-byte trailer, the state text and the picture's name. A state
// of L = 0 still has its trailer and both texts; an L past the data left fails the load.
TEST_F(MultiLamp450, APicturePartIsReadByItsLengthAndRefusedPastTheData)
{
    ExpectedBytes bytes;
    bytes.Raw(LampBlocks(1, 16)).U32(4);
    bytes.U8(0x01).U8(0).I16(5).U16(10).U8(7).U8(0);
    bytes.U32(0).I16(0).I16(0).U32(0); // the picture header of L = 0
    bytes.Raw(std::string(20, '\0')).PaddedText("ab").PaddedText("Pic");
    std::unique_ptr<MultiLamp> loaded = Made(ser450::kRask450Profile);
    ArchiveImage::Load(bytes.Bytes(), [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ("ab", std::string(loaded->m_States[0].m_StateText));
    EXPECT_EQ(bytes.Bytes().size(), loaded->GetRecordSize());

    std::string tooLong = bytes.Bytes();
    const size_t length = LampBlocks(1, 16).size() + 4 + 8;
    tooLong[length + 1] = 0x10; // L = 4096, far past the record
    std::unique_ptr<MultiLamp> refused = Made(ser450::kRask450Profile);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(tooLong, [&](CArchive& ar) { refused->Serialize(ar); }); }, -1));
}

// A load keeps the editor's default state and its flag; a save keeps bit 0 of display byte 2.
TEST_F(MultiLamp450, TheDefaultStateAndItsFlagAreNeitherReadNorWritten)
{
    std::unique_ptr<MultiLamp> lamp = Made(ser450::kRask450Profile);
    Fill(*lamp);
    lamp->m_Display[2] = 1;
    std::unique_ptr<MultiLamp> loaded = Made(ser450::kRask450Profile);
    ArchiveImage::Load(Store(*lamp), [&](CArchive& ar) { loaded->Serialize(ar); });
    MultiLampRecord back;
    StateText(back.m_DefaultStateText) = "kept";
    back.m_DefaultStateEdited = 0;
    loaded->ToEditorObject(back);
    EXPECT_EQ("kept", std::string(StateText(back.m_DefaultStateText)));
    EXPECT_EQ(0u, back.m_DefaultStateEdited) << "bit 0 of display byte 2 is not read";
    ASSERT_EQ(3, back.m_StateTexts.GetSize());
    EXPECT_EQ("abcde", std::string(StateText(back.m_StateTexts.ElementAt(0))));

    back.m_DefaultStateEdited = 1;
    std::unique_ptr<MultiLamp> saved = Made(ser450::kRask450Profile);
    saved->FromEditorObject(back);
    EXPECT_EQ(0, saved->m_Display[2] & 1) << "a new record's bit stays";
}
} // namespace MultiLamp450Tests
