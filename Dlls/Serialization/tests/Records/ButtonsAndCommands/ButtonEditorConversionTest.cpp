// The button base between the editor's button record and its stored blocks: what the blocks take
// from the editor, and an editor record that comes back from a saved and loaded record with every
// field the base stores, on an ordinary and on a library screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ArchiveImage.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"
#include "Records/PartBases/ConditionSettingFields.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "ServiceDoubles.h"
#include "TestButtonRecord.h"
#include "TriggerConditionDouble.h"

namespace ButtonEditorConversionTests
{
// The part record's own words, which the button record's label members hide.
PartsRecord& Part(ButtonPartsRecord& button)
{
    return button;
}
// Needed for the reloaded records, which the tests hold as const.
const PartsRecord& Part(const ButtonPartsRecord& button)
{
    return button;
}

class ButtonEditorConversion : public ::testing::Test
{
protected:
    ButtonEditorConversion()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        m_button.NameText() = "B1";
        m_button.m_Comment = "start the pump";
        // The corners give a geometry of 100 by 40, while the design block counts both edges and
        // stores 101 by 41.
        m_button.m_StartPoint = CPoint(10, 20);
        m_button.m_EndPoint = CPoint(110, 60);
        // Mode 2 is stored as design kind 1; the picture test below switches to mode 1, which is
        // stored as kind 3.
        m_button.m_AppearanceMode = 2;
        Part(m_button).m_DesignNumbers[0] = 7;
        Part(m_button).m_DesignNumbers[1] = 8;
        m_button.m_TextSource = 0;
        // The two texts differ in content and length, so labels that changed places would show up
        // both in the round trip and in the centring.
        m_button.m_OffStateText = "ON";
        m_button.m_OnStateText = "OFF";
        Part(m_button).WidthScale() = 2; // horizontal magnification
        Part(m_button).HeightScale() = 3;
        m_button.m_VerticalAlignment = 4; // bottom
        m_button.m_HorizontalAlignment = 5;
        // On an ordinary screen the two levels share one byte, the second in the high half: 9 and
        // 6 give 0x96. Each must therefore stay below 16 there.
        m_button.m_FirstUserGroup = 6; // levels
        m_button.m_SecondUserGroup = 9;
        // The handle means something only to the device double. The stored record keeps station 2
        // and number 300 instead, and the load has to register them to get a handle back.
        m_button.m_ReferenceHandle = m_devices.Add(1, 2, 300, 255, "D300");
        auto display = ConditionSettingFields::Display(m_button.m_Trigger);
        display.type = 7;
        display.handle = m_conditions.Store("12", 1);
    }

    // The editor record a saved and loaded copy of the record gives back.
    ButtonPartsRecord Reloaded(TestButtonRecord& saved)
    {
        // The size is compared with the bytes really written, so a field added to Serialize but
        // not to GetRecordSize is noticed in each test that reloads.
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        TestButtonRecord loaded;
        // Must come before the load: the kind decides whether the levels are read as half bytes or
        // as whole words.
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index, not in the record
        ButtonPartsRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    // The order of these members matters. The device double is built on the process object of
    // m_services, and the condition double on both, so each has to be declared after what it uses.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    ButtonPartsRecord m_button;
};

TEST_F(ButtonEditorConversion, TheBlocksTakeTheEditorsButton)
{
    TestButtonRecord record;
    record.FromEditorObject(m_button);
    EXPECT_STREQ("B1", record.m_ObjectName);
    EXPECT_STREQ("start the pump", record.m_ObjectComment);
    EXPECT_EQ(10, record.m_Anchor[0]);
    EXPECT_EQ(20, record.m_Anchor[1]);
    EXPECT_EQ(100, record.m_ButtonGeometry.m_Width);
    EXPECT_EQ(40, record.m_ButtonGeometry.m_Height);
    EXPECT_EQ(101, record.m_ButtonDesign.m_ScaledWidth);
    EXPECT_EQ(41, record.m_ButtonDesign.m_ScaledHeight);
    EXPECT_EQ(1, record.m_ButtonDesign.m_DesignKind);
    EXPECT_EQ(1, record.m_ButtonDesign.m_DesignBits & 0x01) << "a plain button";
    EXPECT_EQ(300u, record.m_ButtonAddress.m_AddressNumber);
    EXPECT_EQ(2, record.m_ButtonAddress.m_StationNumber);
    EXPECT_EQ(0x96, record.m_ButtonLabelBlock.m_Levels);
    EXPECT_EQ(CButtonFileRecord::AlignmentBits(5, 4), record.m_ButtonLabelBlock.m_AlignmentBits);
    EXPECT_EQ(3, record.m_ButtonLabelBlock.m_VerticalScale);
    EXPECT_EQ(2, record.m_ButtonLabelBlock.m_HorizontalScale);
    // "ON" and "OFF" both fill four bytes once padded, which makes the two sizes equal although
    // the texts are not.
    EXPECT_EQ(4 + 32, record.m_ButtonLabelBlock.m_Label1Size) << "padded label 1 and its head";
    EXPECT_EQ(4 + 32, record.m_ButtonLabelBlock.m_Label2Size);
    EXPECT_EQ(120, static_cast<int32_t>(record.m_DisplayCondition.m_Address.m_DeviceNumber));
    EXPECT_EQ(12, record.m_DisplayConditionSize[0]);
    // The head of the block takes 8 bytes, "B1" fills 4, and the 14 characters of "start the pump"
    // fill 16, so the length is 28.
    EXPECT_EQ(8 + 4 + 16, record.m_ButtonBlock.m_Head.m_Length) << "name and comment padded";
}

// The design option is bit 7 of the design bits both ways: a fresh record before every save kept it
// clear, so the option was lost.
TEST_F(ButtonEditorConversion, TheDesignOptionIsBit7OfTheDesignBitsBothWays)
{
    for (uint32_t option : {0u, 1u})
    {
        m_button.ButtonOption() = option;
        TestButtonRecord record;
        record.FromEditorObject(m_button);
        // Bit 0 marks the plain button and stays set in both passes; the option adds 0x80, which
        // makes 0x81.
        EXPECT_EQ(option == 1 ? 0x81 : 0x01, record.m_ButtonDesign.m_DesignBits) << "option " << option;
        ButtonPartsRecord back;
        // The target starts with the opposite value, so a conversion that leaves the field alone
        // fails in one pass as well as in the other.
        back.ButtonOption() = 1 - option;
        record.ToEditorObject(back);
        EXPECT_EQ(option, back.ButtonOption());
    }
}

TEST_F(ButtonEditorConversion, MessageNumberedLabelsStoreNoTexts)
{
    // The editor still holds "ON" and "OFF" from the constructor, so the empty texts below result
    // from the text source and not from missing input.
    m_button.m_TextSource = 1;
    TestButtonRecord record;
    record.FromEditorObject(m_button);
    EXPECT_EQ(1, record.m_ButtonLabelBlock.m_TextSource);
    EXPECT_TRUE(record.m_Label1Text.IsEmpty());
    EXPECT_TRUE(record.m_Label2Text.IsEmpty());
}

TEST_F(ButtonEditorConversion, AScaleAboveEightIsStoredAsEight)
{
    Part(m_button).WidthScale() = 12;
    // As an unsigned number this is far above eight, yet it is stored as 0 and not as 8: the scale
    // is taken as signed, and a negative one ends at the lower limit.
    Part(m_button).HeightScale() = static_cast<uint32_t>(-2);
    TestButtonRecord record;
    record.FromEditorObject(m_button);
    EXPECT_EQ(8, record.m_ButtonLabelBlock.m_HorizontalScale);
    EXPECT_EQ(0, record.m_ButtonLabelBlock.m_VerticalScale);
}

TEST_F(ButtonEditorConversion, TheEditorsButtonComesBackFromTheSavedRecordOnEachScreenKind)
{
    for (const int32_t screenKind : {0, 2})
    {
        // 200 does not fit into half a byte, so only the library pass can bring it back unchanged.
        // The ordinary pass runs first, while the level is still 6.
        if (screenKind == 2)
            m_button.m_FirstUserGroup = 200; // a library screen keeps whole words
        TestButtonRecord saved;
        saved.SetScreenKind(screenKind);
        saved.FromEditorObject(m_button);
        const ButtonPartsRecord back = Reloaded(saved);
        EXPECT_STREQ("B1", back.m_KindName) << screenKind;
        EXPECT_STREQ("start the pump", back.m_Comment) << screenKind;
        EXPECT_EQ(m_button.m_StartPoint, back.m_StartPoint) << screenKind;
        EXPECT_EQ(m_button.m_EndPoint, back.m_EndPoint) << screenKind;
        EXPECT_EQ(2, back.m_AppearanceMode) << screenKind;
        EXPECT_EQ(Part(m_button).m_DesignNumbers[0], Part(back).m_DesignNumbers[0]) << screenKind;
        EXPECT_EQ(Part(m_button).m_DesignNumbers[1], Part(back).m_DesignNumbers[1]) << screenKind;
        // The bytes hold an address and not the handle, so equal handles mean that the load
        // registered exactly the address that was saved.
        EXPECT_EQ(m_button.m_ReferenceHandle, back.m_ReferenceHandle) << "the same address registers back";
        EXPECT_STREQ("ON", back.m_OffStateText) << screenKind;
        EXPECT_STREQ("OFF", back.m_OnStateText) << screenKind;
        EXPECT_EQ(Part(m_button).m_HorizontalMagnification, Part(back).m_HorizontalMagnification) << screenKind;
        EXPECT_EQ(Part(m_button).m_VerticalMagnification, Part(back).m_VerticalMagnification) << screenKind;
        EXPECT_EQ(m_button.m_VerticalAlignment, back.m_VerticalAlignment) << screenKind;
        EXPECT_EQ(m_button.m_HorizontalAlignment, back.m_HorizontalAlignment) << screenKind;
        EXPECT_EQ(m_button.m_FirstUserGroup, back.m_FirstUserGroup) << screenKind;
        EXPECT_EQ(m_button.m_SecondUserGroup, back.m_SecondUserGroup) << screenKind;
        EXPECT_EQ(7u, back.m_Trigger.m_ConditionKind) << screenKind;
        EXPECT_EQ(65u, back.m_Trigger.m_SecondConditionKind) << "no operation condition";
    }
}

TEST_F(ButtonEditorConversion, APictureDesignStoresThePicturesFileNumbers)
{
    // Has to live until the reload is done, since it answers both ways: numbers 7 and 8 become the
    // file numbers 107 and 108 on saving, and these become 7 and 8 again on loading.
    DesignDoubles designs(m_services.m_process);
    m_button.m_AppearanceMode = 1;
    TestButtonRecord saved;
    saved.FromEditorObject(m_button);
    EXPECT_EQ(3, saved.m_ButtonDesign.m_DesignKind);
    EXPECT_EQ(107, saved.m_ButtonDesign.m_DesignNumber1);
    EXPECT_EQ(108, saved.m_ButtonDesign.m_DesignNumber2);
    const ButtonPartsRecord back = Reloaded(saved);
    EXPECT_EQ(1, back.m_AppearanceMode);
    EXPECT_EQ(7u, Part(back).m_DesignNumbers[0]);
    EXPECT_EQ(8u, Part(back).m_DesignNumbers[1]);
}

// The code and value of the geometry are the options page's timed operation and its time.
TEST_F(ButtonEditorConversion, OptionsAndTheTimedOperationComeBack)
{
    Part(m_button).OptionsCheckFlag() = 1; // option 1: the input option
    Part(m_button).m_MessageOption = 1; // option 2
    // The qualified name picks the member of that base class, and the check after the reload has
    // to name the same one.
    Part(m_button).PartAppearanceRecord::m_CommonAddressMode = 2; // the button's own address
    Part(m_button).m_NumberEnabled = 1;
    Part(m_button).m_Number = 600;
    TestButtonRecord saved;
    saved.FromEditorObject(m_button);
    // Together 0x51. The timed operation is not among these bits; it has the code and value
    // checked next, 1 and 600.
    EXPECT_EQ(0x01 | 0x10 | 0x40, saved.m_ButtonGeometry.m_OptionBits);
    EXPECT_EQ(1, saved.m_ButtonGeometry.m_Code);
    EXPECT_EQ(600, saved.m_ButtonGeometry.m_Value);
    const ButtonPartsRecord back = Reloaded(saved);
    EXPECT_EQ(1u, Part(back).OptionsCheckFlag());
    EXPECT_EQ(1u, Part(back).m_MessageOption);
    EXPECT_EQ(2, Part(back).PartAppearanceRecord::m_CommonAddressMode);
    EXPECT_EQ(1u, Part(back).m_NumberEnabled);
    EXPECT_EQ(600, Part(back).m_Number);
}

TEST_F(ButtonEditorConversion, MessageTextsTakeTheModelsFontKindAndScalesFollowAConversion)
{
    m_button.m_TextSource = 1; // texts from message numbers
    for (const int flag : {1, 0})
    {
        // The script answers a single message, by writing the flag through lParam and returning 1,
        // and gives 0 for anything else. The flag is captured by value because the last script
        // stays installed after the loop, when the loop variable is gone.
        m_services.m_database.SetScript(
            [flag](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_TEXT_KIND)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = flag;
                return 1;
            });
        TestButtonRecord saved;
        saved.FromEditorObject(m_button);
        // Flag 1 gives font kind 1, and flag 0 gives kind 2.
        EXPECT_EQ(flag == 1 ? 1 : 2, saved.m_ButtonLabelBlock.m_FontKind) << flag;
    }
    // Set only after the loop, as it changes the scales of the saves that follow. Scale 0 stands
    // for a half, so doubling it gives 1 and not 0, while 3 becomes 6.
    m_services.m_conversionScaleMode = 3;
    Part(m_button).WidthScale() = 0; // horizontal: a half, doubled to 1
    Part(m_button).HeightScale() = 3; // vertical 3, doubled to 6
    TestButtonRecord scaled;
    scaled.FromEditorObject(m_button);
    EXPECT_EQ(1, scaled.m_ButtonLabelBlock.m_HorizontalScale);
    EXPECT_EQ(6, scaled.m_ButtonLabelBlock.m_VerticalScale);
}

TEST_F(ButtonEditorConversion, TheLabelIsPlacedByItsCodesAndCentredByItsSize)
{
    // Describes one font of 8 by 16 dots whatever number is asked for, so the expected positions
    // depend only on the codes, the scales and the text.
    m_services.m_fonts.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_FONT_DESCRIBE_FONT_TYPE)
                return 0;
            PanelFontDescription font;
            font.width = 8;
            font.height = 16;
            PanelFontRequest::WriteDescription(*reinterpret_cast<ScreenRecord*>(lParam), font);
            return 1;
        });
    // In the 100 by 40 button the first three rows store a point on the margin or in the middle: 2
    // and 98 = 100 - 2 across, 2 and 38 = 40 - 2 down, 50 and 20 between. The last row stores the
    // corner of the centred text, 50 - 24 = 26 and 20 - 8 = 12, measured on the longer label.
    const struct
    {
        uint32_t horizontal;
        uint32_t vertical;
        uint16_t x;
        uint16_t y;
    } cases[] = {
        {0, 3, 2, 2},   {1, 1, 50, 20}, {2, 4, 98, 38},
        {5, 8, 50 - 3 * 8 * 2 / 2, 20 - 16 * 1 / 2}, // "OFF" at scale 2 wide, one line at scale 1 high
    };
    // Replaces the scales 2 and 3 of the constructor, so that the height in the last row is a
    // single plain line.
    Part(m_button).WidthScale() = 2;
    Part(m_button).HeightScale() = 1;
    for (const auto& c : cases)
    {
        m_button.m_HorizontalAlignment = c.horizontal;
        m_button.m_VerticalAlignment = c.vertical;
        TestButtonRecord saved;
        saved.FromEditorObject(m_button);
        EXPECT_EQ(c.x, saved.m_ButtonLabelBlock.m_TextX) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(c.y, saved.m_ButtonLabelBlock.m_TextY) << c.horizontal << "/" << c.vertical;
    }
}

// Three panel fonts the font manager describes: its code and type byte, and the way back by type and
// the code as stored (8 as 2); fonts 12 and 14 share their type.
LRESULT TwoPanelFonts(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Fonts 12 and 14 have the same type but different codes, so a way back by type alone would
    // always end at 12 and lose 14.
    const struct
    {
        int32_t number;
        uint8_t code;
        uint8_t type;
    } fonts[] = {{12, 8, 4}, {13, 16, 5}, {14, 0x22, 4}};
    for (const auto& font : fonts)
    {
        // The way out: the caller's record holds the font number, and the description and the type
        // byte are written into that same record.
        if (message == WM_FONT_DESCRIBE_FONT_TYPE &&
            PanelFontRequest::FontNumber(*reinterpret_cast<ScreenRecord*>(lParam)) == font.number)
        {
            PanelFontDescription description;
            description.code = font.code;
            description.width = 8;
            description.height = 16;
            PanelFontRequest::WriteDescription(*reinterpret_cast<ScreenRecord*>(lParam), description);
            PanelFontRequest::WriteFontType(*reinterpret_cast<ScreenRecord*>(lParam), font.type);
            return 1;
        }
        // The way back: wParam packs the type with the code as stored, so font 12 is found under
        // type 4 with code 2, not 8, and font 14 under type 4 with code 0x22.
        if (message == WM_FONT_FIND_NUMBER_OF_TYPE && wParam == FontTypeAndCode(font.type, StoredFontCode(font.code)))
        {
            *reinterpret_cast<int32_t*>(lParam) = font.number;
            return 1;
        }
    }
    // Neither a known font nor a known message: 0 tells the caller that nothing was written
    // through lParam.
    return 0;
}

// Label bytes 11 to 13 of every button kind: the code (8 stored as 2) and the kind of the panel font
// the font manager describes, and the style as the type code (2 and 3 stored as 1 and 2, any other as
// 0); loaded, the kind and the code name the font again, also one whose kind another font shares, and
// the type code gives the style (0 reads as 1).
TEST_F(ButtonEditorConversion, EveryButtonKindStoresItsPanelFontsBytesAndReadsThemBack)
{
    m_services.m_fonts.SetScript(&TwoPanelFonts);
    // Each row pairs a file record with the editor record of the same kind. They are made by
    // functions because a new pair is needed for each case, with nothing left over from the one
    // before.
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<CButtonFileRecord>()> record;
        std::function<std::unique_ptr<ButtonPartsRecord>()> editor;
    } kinds[] = {
        {"bit button", [] { return std::make_unique<CBitButtonFileRecord>(); },
         [] { return std::make_unique<BitButtonRecord>(); }},
        {"word button", [] { return std::make_unique<CWordButtonFileRecord>(); },
         [] { return std::make_unique<WordButtonRecord>(); }},
        {"screen button", [] { return std::make_unique<CScreenButtonFileRecord>(); },
         [] { return std::make_unique<ScreenButtonRecord>(); }},
        {"key button", [] { return std::make_unique<CKeyButtonFileRecord>(); },
         [] { return std::make_unique<KeyButtonRecord>(); }},
        {"print button", [] { return std::make_unique<CPrintButtonFileRecord>(); },
         [] { return std::make_unique<PrintButtonRecord>(); }},
        {"script button", [] { return std::make_unique<CScriptButtonFileRecord>(); },
         [] { return std::make_unique<ScriptButtonRecord>(); }},
    };
    // The columns run from the editor's font and style through the three stored bytes to the style
    // read back. Style 3 is stored as 2 and returns as 3; style 7 is stored as 0 and so returns as
    // 1, the one change a round trip makes here.
    const struct
    {
        uint32_t font;
        uint32_t style;
        uint8_t fontCode, kind, typeCode;
        uint32_t styleBack;
    } cases[] = {{12, 2, 2, 4, 1, 2}, {12, 3, 2, 4, 2, 3}, {13, 1, 16, 5, 0, 1}, {13, 7, 16, 5, 0, 1}, {14, 2, 0x22, 4, 1, 2}};
    for (const auto& kind : kinds)
        for (const auto& c : cases)
        {
            std::unique_ptr<ButtonPartsRecord> editor = kind.editor();
            Part(*editor).PanelFontNumber() = c.font;
            Part(*editor).TextAttribute() = c.style;
            // Held by the base class, so one loop body serves all the kinds and reaches the label
            // block that the base stores.
            std::unique_ptr<CButtonFileRecord> saved = kind.record();
            saved->FromEditorObject(*editor);
            const ButtonLabelBlock& labels = saved->m_ButtonLabelBlock;
            EXPECT_EQ(c.fontCode, labels.m_FontNumber) << kind.name << " font " << c.font;
            EXPECT_EQ(c.kind, labels.m_FontKind) << kind.name << " font " << c.font;
            EXPECT_EQ(c.typeCode, labels.m_FontTypeCode) << kind.name << " style " << c.style;

            // Goes through real bytes instead of converting the saved record straight back, so a
            // font byte that Serialize left out would be missing here.
            const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved->Serialize(ar); });
            std::unique_ptr<CButtonFileRecord> loaded = kind.record();
            ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
            std::unique_ptr<ButtonPartsRecord> back = kind.editor();
            loaded->ToEditorObject(*back);
            EXPECT_EQ(c.font, Part(*back).PanelFontNumber()) << kind.name << " font " << c.font;
            EXPECT_EQ(c.styleBack, Part(*back).TextAttribute()) << kind.name << " style " << c.style;
        }
}

// The stored label block of a button in panel font 13 in the bold style: bytes 11 to 13 where the
// layout puts them, after the button block with its name and comment, the geometry, the address and
// the design.
TEST_F(ButtonEditorConversion, ThePanelFontsBytesStandAtElevenToThirteenOfTheLabelBlock)
{
    m_services.m_fonts.SetScript(&TwoPanelFonts);
    Part(m_button).PanelFontNumber() = 13;
    Part(m_button).TextAttribute() = 3;
    TestButtonRecord saved;
    saved.FromEditorObject(m_button);
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
    // The button block takes 8 + 4 + 16 bytes, the geometry 16, the address 8 and the design 12,
    // which puts the label block at byte 64. The first three numbers change with the name and
    // comment of the fixture.
    const size_t labelBlock = 8 + 4 + 16 + 16 + 8 + 12; // "B1", "start the pump", no design lists
    // Makes sure that the whole 32-byte head of the labels is there; substr would throw on a start
    // beyond the end.
    ASSERT_GT(bytes.size(), labelBlock + 32);
    // Code 16 and type 5 of font 13, then style 3 stored as 2.
    EXPECT_EQ(std::string("\x10\x05\x02", 3), bytes.substr(labelBlock + 11, 3));
    // The length is given because the first byte is zero; without it the string would end before
    // it began.
    EXPECT_EQ(std::string("\x00\x96", 2), bytes.substr(labelBlock + 20, 2))
        << "text source 0, levels 6 and 9";
}
} // namespace ButtonEditorConversionTests
