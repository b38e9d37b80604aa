// The button base between the editor's button record and its stored blocks: what the blocks take
// from the editor, and an editor record that comes back from a saved and loaded record with every
// field the base stores, on an ordinary and on a library screen.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Records/ConditionSettingFields.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "ServiceDoubles.h"
#include "TestButtonRecord.h"
#include "TriggerConditionDouble.h"

namespace
{
// The part record's own words, which the button record's label members hide.
PartsRecord& Part(ButtonPartsRecord& button)
{
    // The conversion to the base reference makes name lookup start in PartsRecord.
    // Part(button).m_field2 is then the array of two numbers, while button.m_field2 is the text of
    // label 1. Nothing is copied, so writes through the result change the button itself.
    return button;
}
// The const overload lets the tests read the base fields of a reloaded button they hold as const.
const PartsRecord& Part(const ButtonPartsRecord& button)
{
    return button;
}

// Each test starts from one fully filled button and changes just the fields it is about. The
// doubles stand in for the services that the conversion asks, so they must be alive whenever
// FromEditorObject or ToEditorObject runs.
class ButtonEditorConversion : public ::testing::Test
{
protected:
    ButtonEditorConversion()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        m_button.m_ObjectName = "B1";
        m_button.m_Comment = "start the pump";
        // The corners give a button 100 wide and 40 high, the numbers behind the sizes and label
        // positions expected below.
        m_button.m_StartPoint = CPoint(10, 20);
        m_button.m_EndPoint = CPoint(110, 60);
        // Mode 2 is stored as design kind 1; the picture test switches to mode 1, which is stored
        // as kind 3.
        m_button.m_AppearanceMode = 2;
        Part(m_button).m_field2[0] = 7;
        Part(m_button).m_field2[1] = 8;
        // With 0 the labels carry their own texts, "ON" and "OFF"; with 1 they are taken from
        // message numbers and no text is stored.
        m_button.m_field1 = 0;
        m_button.m_field2 = "ON";
        m_button.m_field4 = "OFF";
        Part(m_button).WidthScale() = 2; // horizontal magnification
        Part(m_button).HeightScale() = 3;
        m_button.m_field17 = 4; // bottom
        m_button.m_field18 = 5;
        // Both levels fit in four bits, as an ordinary screen needs: it packs them into one byte,
        // here 0x96, with 9 in the high half and 6 in the low half.
        m_button.m_field20[2] = 6; // levels
        m_button.m_field20[3] = 9;
        // The button keeps a handle and not the address; the conversion has to resolve it through
        // the device double to reach station 2 and number 300.
        m_button.m_ReferenceHandle = m_devices.Add(1, 2, 300, 255, "D300");
        // The display fields are a view into m_Trigger, so setting them through this local changes
        // the button. The type 7 set here is what the round trip reads as m_ConditionKind.
        auto display = ConditionSettingFields::Display(m_button.m_Trigger);
        display.type = 7;
        display.handle = m_conditions.Store("12", 1);
    }

    // The editor record a saved and loaded copy of the record gives back.
    ButtonPartsRecord Reloaded(TestButtonRecord& saved)
    {
        // The size the record reports must equal the number of bytes it writes. This is checked on
        // every round trip, so a field added to Serialize but not to GetRecordSize shows up here.
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        TestButtonRecord loaded;
        // The kind is set before the load, so the bytes are read as the same kind of screen that
        // wrote them.
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index, not in the record
        // The result starts as a new record, not as a copy of m_button, so a field that the stored
        // record does not carry cannot appear to have survived.
        ButtonPartsRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    // The order of these members matters: the device double takes the process of the services, and
    // the condition double takes both. Members are built in the order of declaration and destroyed
    // in reverse, so what each one refers to outlives it.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    ButtonPartsRecord m_button;
};
} // namespace

// Runs the conversion alone, without an archive, and looks at the blocks directly. A failure here
// points to FromEditorObject, while the round trip tests also cover Serialize and ToEditorObject.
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
    // The design's size counts both edges: 110 - 10 + 1 = 101 and 60 - 20 + 1 = 41, one more than
    // the geometry's 100 and 40.
    EXPECT_EQ(101, record.m_ButtonDesign.m_ScaledWidth);
    EXPECT_EQ(41, record.m_ButtonDesign.m_ScaledHeight);
    EXPECT_EQ(1, record.m_ButtonDesign.m_DesignKind);
    // The mask leaves the other design bits out of the check.
    EXPECT_EQ(1, record.m_ButtonDesign.m_DesignBits & 0x01) << "a plain button";
    EXPECT_EQ(300u, record.m_ButtonAddress.m_AddressNumber);
    EXPECT_EQ(2, record.m_ButtonAddress.m_StationNumber);
    EXPECT_EQ(0x96, record.m_ButtonLabelBlock.m_Levels);
    // The horizontal code comes first and the vertical second, so m_field18 (5) precedes m_field17
    // (4).
    EXPECT_EQ(CButtonFileRecord::AlignmentBits(5, 4), record.m_ButtonLabelBlock.m_AlignmentBits);
    EXPECT_EQ(3, record.m_ButtonLabelBlock.m_VerticalScale);
    EXPECT_EQ(2, record.m_ButtonLabelBlock.m_HorizontalScale);
    // "ON" and "OFF" differ in length but both pad to 4 bytes, so the two labels have the same
    // size of 36.
    EXPECT_EQ(4 + 32, record.m_ButtonLabelBlock.m_Label1Size) << "padded label 1 and its head";
    EXPECT_EQ(4 + 32, record.m_ButtonLabelBlock.m_Label2Size);
    EXPECT_EQ(120, static_cast<int32_t>(record.m_DisplayCondition.m_Address.m_DeviceNumber));
    EXPECT_EQ(12, record.m_DisplayConditionSize[0]);
    // "B1" pads to 4 bytes and the 14 characters of the comment to 16; with the fixed 8 bytes the
    // length is 28.
    EXPECT_EQ(8 + 4 + 16, record.m_ButtonBlock.m_Head.m_Length) << "name and comment padded";
}

// The button still holds "ON" and "OFF" when it is converted, so the empty texts come from the
// text source and not from empty input.
TEST_F(ButtonEditorConversion, MessageNumberedLabelsStoreNoTexts)
{
    m_button.m_field1 = 1;
    TestButtonRecord record;
    record.FromEditorObject(m_button);
    EXPECT_EQ(1, record.m_ButtonLabelBlock.m_TextSource);
    EXPECT_TRUE(record.m_Label1Text.IsEmpty());
    EXPECT_TRUE(record.m_Label2Text.IsEmpty());
}

TEST_F(ButtonEditorConversion, AScaleAboveEightIsStoredAsEight)
{
    Part(m_button).WidthScale() = 12;
    // As an unsigned number this is 4294967294, which a plain upper limit would turn into 8. The
    // expected 0 shows that the scale is judged with its sign and that negative values end at 0.
    Part(m_button).HeightScale() = static_cast<uint32_t>(-2);
    TestButtonRecord record;
    record.FromEditorObject(m_button);
    EXPECT_EQ(8, record.m_ButtonLabelBlock.m_HorizontalScale);
    EXPECT_EQ(0, record.m_ButtonLabelBlock.m_VerticalScale);
}

// Both passes share m_button. The kind 2 pass must come last, because the level it sets stays in
// the button and would not fit the packed byte of kind 0.
TEST_F(ButtonEditorConversion, TheEditorsButtonComesBackFromTheSavedRecordOnEachScreenKind)
{
    for (const int32_t screenKind : {0, 2})
    {
        // The value 200 is above 15, the most a half byte holds, so it comes back whole only if
        // the library screen's wider form is both written and read.
        if (screenKind == 2)
            m_button.m_field20[2] = 200; // a library screen keeps whole words
        TestButtonRecord saved;
        // The kind is set before the conversion and the store, so both work for the same screen.
        saved.SetScreenKind(screenKind);
        saved.FromEditorObject(m_button);
        const ButtonPartsRecord back = Reloaded(saved);
        EXPECT_STREQ("B1", back.m_ObjectName) << screenKind;
        EXPECT_STREQ("start the pump", back.m_Comment) << screenKind;
        EXPECT_EQ(m_button.m_StartPoint, back.m_StartPoint) << screenKind;
        EXPECT_EQ(m_button.m_EndPoint, back.m_EndPoint) << screenKind;
        EXPECT_EQ(2, back.m_AppearanceMode) << screenKind;
        EXPECT_EQ(Part(m_button).m_field2[0], Part(back).m_field2[0]) << screenKind;
        EXPECT_EQ(Part(m_button).m_field2[1], Part(back).m_field2[1]) << screenKind;
        // ToEditorObject has only the stored address and must register it again; the double
        // answers a known address with the handle it already gave.
        EXPECT_EQ(m_button.m_ReferenceHandle, back.m_ReferenceHandle) << "the same address registers back";
        EXPECT_STREQ("ON", back.m_field2) << screenKind;
        EXPECT_STREQ("OFF", back.m_field4) << screenKind;
        EXPECT_EQ(Part(m_button).m_field3[3], Part(back).m_field3[3]) << screenKind;
        EXPECT_EQ(Part(m_button).m_field3[4], Part(back).m_field3[4]) << screenKind;
        EXPECT_EQ(m_button.m_field17, back.m_field17) << screenKind;
        EXPECT_EQ(m_button.m_field18, back.m_field18) << screenKind;
        EXPECT_EQ(m_button.m_field20[2], back.m_field20[2]) << screenKind;
        EXPECT_EQ(m_button.m_field20[3], back.m_field20[3]) << screenKind;
        EXPECT_EQ(7u, back.m_Trigger.m_ConditionKind) << screenKind;
        EXPECT_EQ(65u, back.m_Trigger.m_field5) << "no operation condition";
    }
}

// The editor's picture numbers 7 and 8 are stored as 107 and 108 and must be turned back on the
// way to the editor. The difference of 100 makes a number that was passed on unconverted visible
// in either direction.
TEST_F(ButtonEditorConversion, APictureDesignStoresThePicturesFileNumbers)
{
    // The design doubles have to live until the end of the test, since Reloaded converts the
    // numbers back.
    DesignDoubles designs(m_services.m_process);
    m_button.m_AppearanceMode = 1;
    TestButtonRecord saved;
    saved.FromEditorObject(m_button);
    EXPECT_EQ(3, saved.m_ButtonDesign.m_DesignKind);
    EXPECT_EQ(107, saved.m_ButtonDesign.m_DesignNumber1);
    EXPECT_EQ(108, saved.m_ButtonDesign.m_DesignNumber2);
    const ButtonPartsRecord back = Reloaded(saved);
    EXPECT_EQ(1, back.m_AppearanceMode);
    EXPECT_EQ(7u, Part(back).m_field2[0]);
    EXPECT_EQ(8u, Part(back).m_field2[1]);
}

TEST_F(ButtonEditorConversion, OptionsCodeAndValueComeBack)
{
    Part(m_button).m_field3[5] = 1; // option 1
    Part(m_button).m_field3[6] = 1; // option 2
    Part(m_button).PartAppearanceRecord::m_field9 = 2; // the button's own address
    Part(m_button).m_field5 = 1;    // code
    Part(m_button).m_field7 = 4321; // value
    TestButtonRecord saved;
    saved.FromEditorObject(m_button);
    // The whole value, 0x51, is compared, so a bit set beyond these three fails the test as well.
    EXPECT_EQ(0x01 | 0x10 | 0x40, saved.m_ButtonGeometry.m_OptionBits);
    EXPECT_EQ(1, saved.m_ButtonGeometry.m_Code);
    EXPECT_EQ(4321, saved.m_ButtonGeometry.m_Value);
    const ButtonPartsRecord back = Reloaded(saved);
    EXPECT_EQ(1u, Part(back).m_field3[5]);
    EXPECT_EQ(1u, Part(back).m_field3[6]);
    EXPECT_EQ(2, Part(back).PartAppearanceRecord::m_field9);
    EXPECT_EQ(1u, Part(back).m_field5);
    EXPECT_EQ(4321u, Part(back).m_field7);
}

// The font kind is asked from the project database: an answer of 1 is stored as kind 1 and an
// answer of 0 as kind 2. The second half checks the label scales under a conversion that doubles
// them.
TEST_F(ButtonEditorConversion, MessageTextsTakeTheModelsFontKindAndScalesFollowAConversion)
{
    m_button.m_field1 = 1; // texts from message numbers
    for (const int flag : {1, 0})
    {
        // The script keeps its own copy of the flag, so it does not depend on the loop variable
        // after the pass ends.
        m_services.m_database.SetScript(
            [flag](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The conversion may send the database other messages too; they are answered with
                // 0 and nothing is written through their lParam.
                if (message != WM_PDB_GET_TEXT_KIND)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = flag;
                return 1;
            });
        TestButtonRecord saved;
        saved.FromEditorObject(m_button);
        EXPECT_EQ(flag == 1 ? 1 : 2, saved.m_ButtonLabelBlock.m_FontKind) << flag;
    }
    // The mode is set after the font checks and before the last conversion, so it affects the
    // scaled record alone.
    m_services.m_conversionScaleMode = 3;
    Part(m_button).WidthScale() = 0; // horizontal: a half, doubled to 1
    Part(m_button).HeightScale() = 3; // vertical 3, doubled to 6
    TestButtonRecord scaled;
    scaled.FromEditorObject(m_button);
    EXPECT_EQ(1, scaled.m_ButtonLabelBlock.m_HorizontalScale);
    EXPECT_EQ(6, scaled.m_ButtonLabelBlock.m_VerticalScale);
}

// The positions are measured from the button's own corner: the button starts at (10, 20), yet its
// middle is at (50, 20) and not at (60, 40).
TEST_F(ButtonEditorConversion, TheLabelIsPlacedByItsCodesAndCentredByItsSize)
{
    m_services.m_fonts.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // Other font messages may carry something else in lParam, so the description is
            // written for this message alone.
            if (message != WM_FONT_GET_PANEL_FONT)
                return 0;
            PanelFontDescription font;
            font.width = 8;
            font.height = 16;
            PanelFontRequest::WriteDescription(*reinterpret_cast<ScreenRecord*>(lParam), font);
            return 1;
        });
    // On the 100 by 40 button, codes 0 and 3 leave a margin of 2 at the left and top, and codes 2
    // and 4 the same at the right and bottom: 100 - 2 = 98 and 40 - 2 = 38. Codes 1 and 1 give the
    // plain middle. Codes 5 and 8 move back by half the text: 48 wide gives 50 - 24 = 26, and 16
    // high gives 20 - 8 = 12.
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
    // The two scales differ, so using one for the other axis would change the centred position.
    Part(m_button).WidthScale() = 2;
    Part(m_button).HeightScale() = 1;
    for (const auto& c : cases)
    {
        m_button.m_field18 = c.horizontal;
        m_button.m_field17 = c.vertical;
        TestButtonRecord saved;
        saved.FromEditorObject(m_button);
        EXPECT_EQ(c.x, saved.m_ButtonLabelBlock.m_TextX) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(c.y, saved.m_ButtonLabelBlock.m_TextY) << c.horizontal << "/" << c.vertical;
    }
}
