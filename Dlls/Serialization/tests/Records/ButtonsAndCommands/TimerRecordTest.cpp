// The timer record: its blocks against the layout table, the settings and the time address through the
// editor and back, its place on the screen, and the general row with the limits of the constant time.
#include <gtest/gtest.h>

#include <functional>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/ButtonsAndCommands/CTimerFileRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace TimerRecordTests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

class TimerRecordTest : public ::testing::Test
{
protected:
    TimerRecordTest()
    {
        // The imported rows carry this name, and the objects they are read into are given it as
        // well.
        m_timer.NameText() = "Clock";
        m_timer.m_StartPoint = CPoint(100, 50);
    }

    // Takes the whole row, since the tests feed it exported rows as well as rows of their own. The
    // errors are copied out because the file object ends with the call.
    bool Imported(const std::string& row, TimerRecord& read)
    {
        CCsvFile in;
        CsvRows::Load(m_folder, row, in);
        const bool taken = m_record.ImportCsvGeneral(&read, 0, in, 2) != FALSE;
        m_errors = in.GetErrors();
        return taken;
    }

    // Declared in the order of need: the devices use the services' process double, and the
    // conditions use both.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    TimerRecord m_timer;
    CTimerFileRecord m_record;
    std::vector<CCsvFileError> m_errors;
};

TEST_F(TimerRecordTest, TheTimerStoresSettingsAndTimeAddressAfterItsTexts)
{
    m_timer.SettingA() = -1;
    m_timer.ConstantTime() = 300;
    m_timer.TimeSource() = 1;
    m_timer.TimerOption() = 5; // only an option of exactly 1 is stored as set
    // The second argument becomes the second byte of the stored address and the third its number,
    // 40, as the last expected block shows.
    m_timer.TimeAddressHandle() = m_devices.Add(1, 1, 40, 255, "T40");
    CTimerFileRecord record;
    record.FromEditorObject(m_timer);
    ExpectedBytes expected;
    // The family block of 12 bytes, then 12 for the display condition, where code 3 says that
    // there is none.
    expected.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U8(3).U8(0).U16(0);
    // "Clock" with its terminator is padded to 8 bytes and the empty comment takes 4, so the
    // settings begin 8 + 8 + 4 = 20 bytes after the start of this head.
    expected.U8(8 + 8 + 4).U8(58).U16(0).U32(0).PaddedText("Clock").PaddedText("");
    // The constant 300 is stored although the source is the address. The byte after the source is
    // the option, 0 because 5 is not 1.
    expected.I16(-1).U8(1).U8(0).U16(300).U16(0);
    expected.U8(1).U8(1).U8(255).U8(0).U32(40);
    EXPECT_EQ(expected.Bytes(), Store(record));
    // The closing 16 are 8 bytes of settings and 8 of the time address. With the condition's 12
    // the record comes to 12 + 12 + 20 + 16 = 60.
    EXPECT_EQ(12 + record.StoredDisplayConditionSize() + 8 + 8 + 4 + 16, record.GetRecordSize());

    CTimerFileRecord loaded;
    ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    loaded.m_Anchor = record.m_Anchor; // the anchor travels in the object index
    TimerRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(524, back.m_TypeCode);
    EXPECT_EQ(-1, back.SettingA());
    EXPECT_EQ(300, back.ConstantTime());
    EXPECT_EQ(1u, back.TimeSource());
    EXPECT_EQ(0u, back.TimerOption());
    EXPECT_EQ(m_timer.TimeAddressHandle(), back.TimeAddressHandle());
    // The size is not stored; the end point is the anchor plus 20 each way, (100 + 20, 50 + 20).
    EXPECT_EQ(CPoint(120, 70), back.m_EndPoint);
}

TEST_F(TimerRecordTest, TheTimeAddressCountsAsUsedAlwaysAndAsACrossReferenceOnlyWhenItIsTheSource)
{
    m_timer.m_StartPoint = CPoint(790, 590);
    m_timer.TimeAddressHandle() = m_devices.Add(1, 0, 40, 255, "D40");
    // The source is also the number of tag uses expected: 0 for the constant, 1 for the address.
    for (uint32_t source : {0u, 1u})
    {
        m_timer.TimeSource() = source;
        CTimerFileRecord record;
        record.FromEditorObject(m_timer);
        CUsedTagSet used;
        record.CollectUsedTagRefs(used);
        EXPECT_EQ(1u, used.GetCount()) << "source " << source;
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 800;
        registry.m_ScreenSummary.ScreenHeight() = 600;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "its corner (810, 610) lies outside";
        EXPECT_EQ(source, registry.TagUses().size()) << "source " << source;
    }
}

TEST_F(TimerRecordTest, TheGeneralRowHoldsTheConstantOrTheAddressAndComesBackUnchanged)
{
    m_timer.ConstantTime() = 300;
    const std::string path = m_folder.File("rows.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        EXPECT_TRUE(m_record.ExportCsvGeneral(&m_timer, 0, out, 2));
        // The timer is changed between two exports to the same open file, so both forms of the row
        // can be compared at once. The address appears under its tag name, in the field that held
        // the constant.
        m_timer.TimeSource() = 1;
        m_timer.TimeAddressHandle() = m_devices.Add(1, 0, 40, 255, "D40");
        EXPECT_TRUE(m_record.ExportCsvGeneral(&m_timer, 0, out, 2));
    }
    const std::string rows = TempFolder::Read(path);
    EXPECT_EQ("2,T20012,Clock,T20013,T20040,T20072,300,T20073,T20191,T20077,\r\n"
              "2,T20012,Clock,T20013,T20040,T20072,D40,T20073,T20191,T20077,\r\n",
              rows);
    TimerRecord constant;
    constant.NameText() = "Clock";
    EXPECT_TRUE(Imported(rows.substr(0, rows.find("\r\n")), constant));
    EXPECT_EQ(300, constant.ConstantTime());
    TimerRecord address;
    address.NameText() = "Clock";
    // The row does not say which source it means. It has to be set beforehand, or "D40" would be
    // read as a constant.
    address.TimeSource() = 1;
    // Skips the first row with its line end of 2, and leaves out the last line end too: together
    // the 4 taken off the length.
    EXPECT_TRUE(Imported(rows.substr(rows.find("\r\n") + 2, rows.size() - rows.find("\r\n") - 4), address));
    EXPECT_EQ(m_timer.TimeAddressHandle(), address.TimeAddressHandle());
}

TEST_F(TimerRecordTest, AConstantTimeOutsideItsRangeOrAnUnknownAddressRefusesTheRow)
{
    // The constant runs from 1 to 65535, the most its 16 bits in the file can hold. A number out
    // of range, a text that is no number and a tag that is not registered each have an error of
    // their own.
    const struct
    {
        const char* time;
        uint32_t source;
        int errorId; // 0: taken
    } cases[] = {
        {"1", 0, 0}, {"65535", 0, 0}, {"0", 0, 25045}, {"70000", 0, 25045}, {"soon", 0, 25010}, {"Q9", 1, 25015},
    };
    for (const auto& c : cases)
    {
        TimerRecord read;
        read.NameText() = "Clock";
        read.TimeSource() = c.source;
        // 5 occurs in none of the rows and shows afterwards that a refused row left the constant
        // alone.
        read.ConstantTime() = 5;
        const bool taken =
            Imported(std::string("2,T20012,Clock,T20013,T20040,T20072,") + c.time + ",T20073,T20191,T20077,", read);
        EXPECT_EQ(c.errorId == 0, taken) << c.time;
        EXPECT_EQ(c.source, read.TimeSource()) << c.time << ": the row does not hold the source";
        if (c.errorId == 0)
            continue;
        EXPECT_EQ(5, read.ConstantTime()) << c.time;
        ASSERT_EQ(1u, m_errors.size()) << c.time;
        // The time is in column 6, counted from 0, whether it is a constant or an address.
        EXPECT_EQ(6, m_errors[0].m_Column) << c.time;
        EXPECT_EQ(c.errorId, m_errors[0].m_MessageId) << c.time;
    }
}
} // namespace TimerRecordTests
