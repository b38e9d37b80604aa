// The format-4.50 picture display against bytes built from its layout table: the 4.70 blocks, then one
// offset and one entry a picture with no table head and no default entry, each offset 12 x i + 4 x N;
// loaded back and refused cut short; a display switched by a constant stores the constant times 10
// under source kind 2 and leaves the editor record as it was.
#include "Format450/Records/CPictureDisplayFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "RecordKindHarness.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TriggerConditionDouble.h"

namespace PictureDisplay450Tests
{
using PictureDisplay = ser450::CPictureDisplayFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::unique_ptr<PictureDisplay> Made(const FormatProfile& profile)
{
    std::unique_ptr<CFileRecord> record(profile.records.makeRecord(TYPE_PICTURE_DISPLAY, 0));
    auto* display = dynamic_cast<PictureDisplay*>(record.get());
    EXPECT_NE(nullptr, display) << profile.version;
    if (display != nullptr)
        record.release();
    return std::unique_ptr<PictureDisplay>(display);
}

// Pictures n stored as file numbers n + 100.
LRESULT AnswerPictures(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PIC_GET_FILE_NUMBER)
        *reinterpret_cast<int16_t*>(lParam) = static_cast<int16_t>(wParam + 100);
    else if (message == WM_PIC_GET_PICTURE_OF_FILE_NUMBER)
        *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - 100;
    else
        return 0;
    return 1;
}

ExpectedBytes& NoAddress(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}

class PictureDisplay450 : public ::testing::Test
{
protected:
    PictureDisplay450()
    {
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_display.NameText() = "Tank";
        m_display.m_StartPoint = CPoint(10, 20);
        m_display.m_EndPoint = CPoint(49, 39);
        m_display.m_ReferenceHandle = m_devices.Add(1, 0, 100, 255, "D100");
        for (DWORD picture : {1u, 2u, 3u})
            m_display.m_PictureNumbers.Add(picture);
        m_display.m_PictureFlag = 1;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    RecordingWindow m_pictures{AnswerPictures};
    PictureDisplayRecord m_display;
};

// The rows of the layout table in turn: the part head and condition, the head block with both texts, the
// count block, the trigger address, the frame block, four addresses, the colour blocks, the offsets 12,
// 24 and 36 and the three entries.
TEST_F(PictureDisplay450, StoresThreePicturesWithoutTheTableHeadOnBothSeries)
{
    for (const FormatProfile* profile : {&ser450::kRask450Profile, &ser450::kSeva450Profile})
    {
        std::unique_ptr<PictureDisplay> record = Made(*profile);
        ASSERT_NE(nullptr, record);
        record->FromEditorObject(m_display);
        ExpectedBytes expected;
        expected.U8(12).U8(2).U16(0).U32(0).U32(0);
        expected.U32(0).U32(0).U8(3).U8(0).U16(0); // no display condition: file code 3
        expected.U8(8 + 8 + 4).U8(16).U16(0).U16(0).U16(10).PaddedText("Tank").PaddedText("");
        expected.U8(3).U8(0).U8(0).U8(0);
        expected.U8(1).U8(0).U8(255).U8(0).U32(100);
        expected.U8(0x11).U8(0).U8(0).U8(0).U16(0).U16(0).U16(40).U16(20);
        for (int i = 0; i < 4; ++i)
            NoAddress(expected);
        expected.Raw(std::string(16, '\0')).U8(0).U8(0).U16(0);
        expected.U16(12).U16(0).U16(24).U16(0).U16(36).U16(0);
        for (int16_t number : {101, 102, 103})
            expected.U8(0x83).U8(0).I16(number).Raw(std::string(8, '\0'));
        EXPECT_EQ(expected.Bytes(), Store(*record)) << profile->version;
        EXPECT_EQ(expected.Bytes().size(), record->GetRecordSize());
        EXPECT_EQ(record->GetRecordSize(), PictureDisplay(*record).GetRecordSize())
            << "a copy keeps the tables without their head";

        std::unique_ptr<PictureDisplay> loaded = Made(*profile);
        ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(expected.Bytes(), Store(*loaded));
        loaded->m_Anchor = record->m_Anchor; // the anchor travels in the object index
        PictureDisplayRecord back;
        loaded->ToEditorObject(back);
        ASSERT_EQ(3, back.m_PictureNumbers.GetSize());
        EXPECT_EQ(3u, back.m_PictureNumbers[2]);
        EXPECT_EQ(1u, back.m_PictureFlag);
        EXPECT_EQ(CPoint(49, 39), back.m_EndPoint);
        for (const size_t cut : RecordKindHarness::CutsOf(expected.Bytes().size()))
        {
            std::unique_ptr<PictureDisplay> shortOne = Made(*profile);
            EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
                [&] {
                    ArchiveImage::Load(expected.Bytes().substr(0, cut),
                                       [&](CArchive& ar) { shortOne->Serialize(ar); });
                },
                -1))
                << "cut at " << cut;
        }
    }
}

// Source kind 2: the constant times 10 in the trigger bytes under kind 2, read back as the constant; the
// editor record keeps its source kind.
TEST_F(PictureDisplay450, AConstantTriggerIsStoredTimesTenAndTheEditorRecordStaysAsItWas)
{
    m_display.SwitchingMode() = 2;
    m_display.Interval() = 7;
    std::unique_ptr<PictureDisplay> record = Made(ser450::kRask450Profile);
    record->FromEditorObject(m_display);
    EXPECT_EQ(2u, m_display.SwitchingMode()) << "the save leaves the editor's source kind";
    EXPECT_EQ(2, record->m_Pictures.m_SwitchingMode);
    EXPECT_EQ(std::string("\x46\0\0\0", 4),
              std::string(reinterpret_cast<const char*>(&record->m_SwitchingRef), 4));

    std::unique_ptr<PictureDisplay> loaded = Made(ser450::kRask450Profile);
    ArchiveImage::Load(Store(*record), [&](CArchive& ar) { loaded->Serialize(ar); });
    PictureDisplayRecord back;
    loaded->ToEditorObject(back);
    EXPECT_EQ(2u, back.SwitchingMode());
    EXPECT_EQ(7u, back.Interval());
}
} // namespace PictureDisplay450Tests
