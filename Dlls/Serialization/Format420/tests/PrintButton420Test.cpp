// The format-4.20 print button against bytes built from its layout: the print operation's head, the
// part's second common text and an empty text in place of the name and comment, then the print
// settings; a loaded record keeps the first text and drops the second. The Seva factory makes it, the
// Rask factory the 4.10 record.
#include "Format420/Records/CPrintButtonFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format420/Serializer420Builds.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

namespace PrintButton420Test
{
using Button = ser420::CPrintButtonFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

class PrintButton420 : public ::testing::Test
{
protected:
    PrintButton420()
    {
        m_button.m_TypeCode = 526;
        m_button.NameText() = "abc";
        m_button.m_Comment = "abcd";
        m_button.m_StartPoint = CPoint(10, 20);
        m_button.m_EndPoint = CPoint(109, 59);
        m_button.PrintMode() = 2;
        m_button.FirstPrintOption() = 1;
        m_record.SetScreenKind(0);
        m_record.ResetObjectNumbers();
    }

    // The bytes after the button part: the operation head of the texts' length, the two texts, the
    // print settings of the fixture's button.
    static std::string Operation(const char* first, const char* second, uint8_t length)
    {
        ExpectedBytes expected;
        expected.U8(length).U8(72).U16(1).U32(0).PaddedText(first).PaddedText(second);
        expected.U8(0x80).U8(0).U16(0).U8(1).U8(0).U8(0).U8(0);
        return expected.Bytes();
    }

    ServiceDoubles m_services;
    PrintButtonRecord m_button;
    Button m_record;
};

TEST_F(PrintButton420, StoresTheSecondTextAndAnEmptyTextInPlaceOfTheNameAndComment)
{
    m_record.FromEditorObject(m_button);
    m_record.AssignObjectNumber();
    const std::string stored = Store(m_record);
    const size_t buttonPart = m_record.ser410::CButtonFileRecord::GetRecordSize();
    EXPECT_EQ(Operation("", "", 8 + 4 + 4), stored.substr(buttonPart));
    EXPECT_EQ(stored.size(), m_record.GetRecordSize());

    Button loaded;
    loaded.SetScreenKind(0);
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    PrintButtonRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(2u, back.PrintMode());
    EXPECT_EQ(1u, back.FirstPrintOption());
    EXPECT_EQ("", back.m_Comment);
    EXPECT_EQ(526, back.m_TypeCode);
}

TEST_F(PrintButton420, ALoadKeepsTheFirstTextAndDropsTheSecond)
{
    m_record.FromEditorObject(m_button);
    m_record.AssignObjectNumber();
    const std::string stored = Store(m_record);
    const size_t buttonPart = m_record.ser410::CButtonFileRecord::GetRecordSize();
    const std::string written = stored.substr(0, buttonPart) + Operation("XY", "dropped", 8 + 4 + 8);
    Button loaded;
    loaded.SetScreenKind(0);
    ArchiveImage::Load(written, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ("XY", loaded.m_ExtraText);
    const std::string again = Store(loaded);
    EXPECT_EQ(Operation("XY", "", 8 + 4 + 8), again.substr(buttonPart));
    EXPECT_EQ(again.size(), loaded.GetRecordSize());
}

TEST(PrintButtonFactories420, TheSevaFactoryMakesThe420RecordAndTheRaskFactoryThe410One)
{
    std::unique_ptr<CFileRecord> seva(ser420::Format420Records(kSevaSerializerSeries).CreateRecord(526, 0));
    std::unique_ptr<CFileRecord> rask(ser420::Format420Records(kRaskSerializerSeries).CreateRecord(526, 0));
    EXPECT_NE(dynamic_cast<Button*>(seva.get()), nullptr);
    ASSERT_NE(dynamic_cast<ser410::CPrintButtonFileRecord*>(rask.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Button*>(rask.get()), nullptr);
}
} // namespace PrintButton420Test
