// The format-4.10 lamp against bytes built from its layout table: the command head and trigger block,
// block 3 with the lamp number, the name and comment, block 6 with the tag and pictures, block 9 with
// the label settings, the library screen's reference number and the two labels; the reference number's
// low byte elsewhere, labels from messages stored empty, a Windows-font label rendered once a save, the
// index entry past the trigger block and the rows of the three CSV flavours.
#include "Format410/Records/CLampFileRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "LampAndMessageParts410Goldens.h"
#include "PictureNumberAnswers.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "ServiceDoubles.h"

namespace Lamp410Tests
{
using Lamp = ser410::CLampFileRecord;
// The code of panel font 3, apart from its cell of 8 dots (which the byte does not hold).
constexpr uint8_t kFontCode = 0x22;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

size_t PaddedSize(const std::string& text)
{
    return ExpectedBytes().PaddedText(text).Bytes().size();
}

// Counts the label renderings of a lamp.
class CountingLamp : public Lamp
{
public:
    BOOL MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                          CByteArray& bitmap) override
    {
        ++m_renderings;
        return Lamp::MeasureLabelFont(font, text, faceName, bitmap);
    }
    int m_renderings = 0;
};

class Lamp410 : public ::testing::Test
{
protected:
    Lamp410()
    {
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_services.m_typeOfFont = {{3, 5}, {8, 16}};
        m_services.m_fontOfType = {{5, 3}, {16, 8}};
        m_services.m_codeOfFont = {{3, kFontCode}};
        m_lamp.NameText() = "Pilot";
        m_lamp.m_Comment = "red";
        m_lamp.m_CommentFlag = 1;
        m_lamp.m_StartPoint = CPoint(10, 20);
        m_lamp.m_EndPoint = CPoint(50, 39);
        m_lamp.LampKind() = 2;
        m_lamp.m_ReferenceHandle = m_devices.Add(1, 0, 200, 255, "D200");
        m_lamp.m_PartsOption1 = 1;
        m_lamp.LabelOptionFlag() = 1;
        m_lamp.DesignKind() = 1;
        m_lamp.FirstDesignNumber() = 1;
        m_lamp.SecondDesignNumber() = 2;
        m_lamp.m_ButtonColour = 0x040404;
        m_lamp.m_OnStateColour = 0x050505;
        m_lamp.PanelFontNumber() = 3;
        m_lamp.TextAttribute() = 2;
        m_lamp.WidthScale() = 3;
        m_lamp.HeightScale() = 0;
        m_lamp.m_HorizontalAlignment = 1;
        m_lamp.m_VerticalAlignment = 1;
        m_lamp.m_FirstUserGroup = 300;
        m_lamp.FirstStateMessageNumber() = 5;
        m_lamp.SecondStateMessageNumber() = 6;
        m_lamp.m_OffStateText = "On";
        m_lamp.m_OnStateText = "Off\r\nnow";
    }

    // The lamp's bytes up to the label texts; block 9's reference byte and message numbers as given.
    // The panel font number is the code the font manager describes font 3 by, the number its font of
    // that kind and code is found by again; labels from messages store 0.
    static ExpectedBytes HeadTo9(uint8_t referenceByte, uint16_t secondSection, uint8_t fontKind = 5,
                                 uint8_t textSource = 0)
    {
        golden410::LampFields fields;
        fields.referenceByte = referenceByte;
        fields.secondSection = static_cast<int16_t>(secondSection);
        fields.fontKind = fontKind;
        fields.textSource = textSource;
        fields.panelFont = textSource == 0 ? kFontCode : 0;
        return ExpectedBytes().Raw(golden410::LampHead(fields));
    }

    Lamp Saved(int screenKind)
    {
        Lamp lamp;
        lamp.SetScreenKind(screenKind);
        lamp.ResetObjectNumbers();
        lamp.FromEditorObject(m_lamp);
        lamp.AssignObjectNumber();
        return lamp;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    RecordingWindow m_pictures{AnswerPictureNumbers};
    LampRecord m_lamp;
};

TEST_F(Lamp410, StoresItsBlocksOnBaseAndPopupScreensAndReadsThemBack)
{
    for (int screenKind : {0, 1})
    {
        Lamp lamp = Saved(screenKind);
        ExpectedBytes expected = HeadTo9(300 & 0xFF, static_cast<uint16_t>(PaddedSize("On")));
        expected.PaddedText("On").PaddedText("Off\r\nnow");
        const std::string stored = Store(lamp);
        EXPECT_EQ(expected.Bytes(), stored) << screenKind;
        EXPECT_EQ(stored.size(), lamp.GetRecordSize());

        Lamp loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(stored, Store(loaded));
        LampRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(509, back.m_TypeCode);
        // the position is the screen's: the rectangle comes back over it
        EXPECT_EQ(CPoint(40, 19), CPoint(back.m_EndPoint) - CPoint(back.m_StartPoint));
        EXPECT_EQ(2u, back.LampKind());
        EXPECT_EQ(m_lamp.m_ReferenceHandle, back.m_ReferenceHandle);
        EXPECT_EQ(1u, back.DesignKind());
        EXPECT_EQ(1u, back.FirstDesignNumber());
        EXPECT_EQ(2u, back.SecondDesignNumber());
        EXPECT_EQ(3u, back.WidthScale());
        EXPECT_EQ(0u, back.HeightScale());
        EXPECT_EQ(2u, back.TextAttribute());
        EXPECT_EQ(44u, back.m_FirstUserGroup);
        EXPECT_EQ(CString("Off\r\nnow"), back.m_OnStateText);
    }
}

TEST_F(Lamp410, ALibraryScreenStoresTheWholeReferenceNumberAfterBlockNine)
{
    Lamp lamp = Saved(2);
    ExpectedBytes expected = HeadTo9(0, static_cast<uint16_t>(PaddedSize("On")));
    expected.I32(300).U32(0).PaddedText("On").PaddedText("Off\r\nnow");
    const std::string stored = Store(lamp);
    EXPECT_EQ(expected.Bytes(), stored);
    EXPECT_EQ(stored.size(), lamp.GetRecordSize());
    Lamp loaded;
    loaded.SetScreenKind(2);
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    LampRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(300u, back.m_FirstUserGroup);
}

TEST_F(Lamp410, ANegativeReferenceNumberStoresZeroAndMessageLabelsStoreNoTexts)
{
    m_lamp.m_FirstUserGroup = static_cast<uint32_t>(-5);
    m_lamp.MessageTextFlag() = 1;
    Lamp lamp = Saved(0);
    const std::string stored = Store(lamp);
    // the font kind of message labels comes from the project's text kind: none answered keeps 1
    ExpectedBytes expected = HeadTo9(0, static_cast<uint16_t>(PaddedSize("On")), 1, 1);
    expected.PaddedText("").PaddedText("");
    EXPECT_EQ(expected.Bytes(), stored);
    Lamp loaded;
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    LampRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(5u, back.FirstStateMessageNumber());
    EXPECT_EQ(6u, back.SecondStateMessageNumber());
    EXPECT_EQ(1u, back.MessageTextFlag());
}

TEST_F(Lamp410, AWindowsFontLabelIsRenderedOnceASaveAndWritesTheCountItsSectionLengthHolds)
{
    m_lamp.PanelFontNumber() = 8;
    m_lamp.SystemFontFlag() = 1;
    CountingLamp lamp;
    lamp.ResetObjectNumbers();
    lamp.FromEditorObject(m_lamp);
    lamp.AssignObjectNumber();
    const std::string stored = Store(lamp);
    EXPECT_EQ(2, lamp.m_renderings);
    EXPECT_EQ(stored.size(), lamp.GetRecordSize());

    // the first label's header follows block 9: its byte count, then the bitmap, font and text
    const size_t firstLabel = HeadTo9(44, 0).Bytes().size();
    ASSERT_GT(stored.size(), firstLabel + 12);
    int32_t byteCount = 0;
    memcpy(&byteCount, stored.data() + firstLabel, sizeof byteCount);
    EXPECT_GT(byteCount, 0);
    uint16_t secondSection = 0;
    memcpy(&secondSection, stored.data() + firstLabel - 2, sizeof secondSection);
    EXPECT_EQ(32u + byteCount + PaddedSize(std::string(lamp.m_Label1FaceName)) + PaddedSize("On"),
              secondSection);
    EXPECT_EQ(std::string("On", 2), stored.substr(firstLabel + 32 + byteCount, 2));

    Lamp loaded;
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored, Store(loaded));
    LampRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(1u, back.SystemFontFlag());
    EXPECT_GT(back.m_ButtonSize.cx, 0);
    EXPECT_EQ(std::max(loaded.m_Label1BitmapSize[1], loaded.m_Label2BitmapSize[1]), back.m_ButtonSize.cy);
}

TEST_F(Lamp410, ItsIndexEntryPointsPastTheTriggerBlockAndItsTableMakesIt)
{
    Lamp lamp = Saved(0);
    lamp.m_Anchor = {10, 20};
    ObjectIndexEntry entry{};
    lamp.FillIndexEntry(entry, 1000);
    EXPECT_EQ(16, entry.m_Family.m_Code);
    EXPECT_EQ(2, entry.m_Family.m_Category);
    EXPECT_EQ(1000u, entry.m_Family.m_Position);
    EXPECT_EQ(48, entry.m_Class.m_Code);
    EXPECT_EQ(12, entry.m_Class.m_Category);
    EXPECT_EQ(1, entry.m_Class.m_Number);
    EXPECT_EQ(1000u + 12u + 12u, entry.m_Class.m_Position);

    for (int32_t kind : {0, 1, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(kind == 0 || kind == 1 || kind == 2 || kind == 6, lamp.IsSupportedType(kind) != FALSE) << kind;
    std::unique_ptr<CFileRecord> made(ser410::CRecordFactory::Format410().CreateRecord(509, 0));
    EXPECT_NE(nullptr, dynamic_cast<Lamp*>(made.get()));
}

TEST_F(Lamp410, ItsGeneralTextAndDesignRowsReadBack)
{
    m_services.m_colourTexts = {{0, "Black"}, {4, "Red"}, {5, "Green"}, {255, "White"}};
    Lamp lamp = Saved(0);

    LampRecord general = m_lamp;
    general.m_ReferenceHandle = 0;
    EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(lamp, m_lamp, general, CsvRowRoundTrip410::kGeneralRow));
    EXPECT_EQ(m_lamp.m_ReferenceHandle, general.m_ReferenceHandle);

    LampRecord texts = m_lamp;
    texts.m_OffStateText = texts.m_OnStateText = "";
    texts.m_ButtonColour = texts.m_OnStateColour = 0;
    EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(lamp, m_lamp, texts, CsvRowRoundTrip410::kTextsRow));
    EXPECT_EQ(m_lamp.m_OffStateText, texts.m_OffStateText);
    EXPECT_EQ(m_lamp.m_OnStateText, texts.m_OnStateText);
    EXPECT_EQ(m_lamp.m_OnStateColour, texts.m_OnStateColour);

    LampRecord design = m_lamp;
    design.m_EndPoint = CPoint(0, 0);
    design.FirstDesignNumber() = design.SecondDesignNumber() = 0;
    EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(lamp, m_lamp, design, CsvRowRoundTrip410::kDesignRow));
    EXPECT_EQ(CPoint(m_lamp.m_EndPoint), CPoint(design.m_EndPoint));
    EXPECT_EQ(1u, design.FirstDesignNumber());
    EXPECT_EQ(2u, design.SecondDesignNumber());
}

TEST_F(Lamp410, ADesignCountBeyondItsListFailsTheLoadAndTheSave)
{
    Lamp lamp = Saved(0);
    std::string stored = Store(lamp);
    // block 6 ends 28 bytes past the 12-byte head, trigger block, block 3, name and comment
    const size_t firstCount = 12 + 12 + 8 + PaddedSize("Pilot") + PaddedSize("red") + 30;
    for (size_t at : {firstCount, firstCount + 1})
    {
        // with bytes enough behind it, only the list's bound can refuse the count
        std::string damaged = stored + std::string(200, '\0');
        damaged[at] = 21;
        Lamp loaded;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(damaged, [&](CArchive& ar) { loaded.Serialize(ar); }); }, -1))
            << at;
    }
    lamp.m_State.m_CountA = 21;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Store(lamp); }, -1));
}
} // namespace Lamp410Tests
