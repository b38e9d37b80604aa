// The format-4.10 multi lamp against bytes built from its layout table: the extended head, the lamp's
// head, name and comment, the state block, the monitored address, the display block, the library
// screen's group number, the state offset table and the states with exactly the design entries they
// count; a lamp without states, more than 16 states refused on save and on load, a state's offset
// that does not match its place, a Windows-font label rendered once a save, and the index entry; the
// colours a state without a design loads with.
#include "Format410/Records/CMultiLampFileRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "CsvRowRoundTrip410.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Parts410Goldens.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBoxAnswerer.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "ServiceDoubles.h"

namespace MultiLamp410Tests
{
using MultiLamp = ser410::CMultiLampFileRecord;
using namespace MultiLampEditorFields;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

class CountingMultiLamp : public MultiLamp
{
public:
    BOOL MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                          CByteArray& bitmap) override
    {
        ++m_renderings;
        return MultiLamp::MeasureLabelFont(font, text, faceName, bitmap);
    }
    int m_renderings = 0;
};

class MultiLamp410 : public ::testing::Test
{
protected:
    MultiLamp410()
    {
        m_services.m_typeOfFont = {{3, 5}, {8, 16}};
        m_services.m_fontOfType = {{5, 3}, {16, 8}};
        m_services.m_codeOfFont = {{3, 2}}; // the code byte 51 keeps
        m_lamp.NameText() = "Multi";
        m_lamp.m_StartPoint = CPoint(0, 0);
        m_lamp.m_EndPoint = CPoint(99, 39);
        MonitorAddressHandle(m_lamp) = m_devices.Add(1, 0, 300, 255, "D300");
        TextFontNumber(m_lamp) = 3;
        m_lamp.TextAttribute() = 3;
        m_lamp.HeightScale() = 2;
        m_lamp.WidthScale() = 5; // not a code: stored as 1
        HorizontalAlignment(m_lamp) = 1;
        VerticalAlignment(m_lamp) = 1;
        m_lamp.m_ApplyToFollowing = 1;
        SetStates({"Off", "On\r\nnow"});
    }

    void SetStates(const std::vector<const char*>& texts)
    {
        m_lamp.m_StateTexts.RemoveAll();
        for (size_t i = 0; i < texts.size(); ++i)
        {
            LampStateRecord state;
            StateText(state) = texts[i];
            StateTextNumber(state) = static_cast<uint32_t>(7 + i);
            StateTextColour(state) = static_cast<uint32_t>(4 + i) * 0x010101u;
            m_lamp.m_StateTexts.Add(state);
        }
        m_lamp.m_StateCount = static_cast<uint16_t>(texts.size());
    }

    MultiLamp Saved(int screenKind)
    {
        MultiLamp lamp;
        lamp.SetScreenKind(screenKind);
        lamp.ResetObjectNumbers();
        lamp.FromEditorObject(m_lamp);
        lamp.AssignObjectNumber();
        return lamp;
    }

    // The bytes up to the offset table: the monitored word 300, the font type 5 of panel font 3.
    static ExpectedBytes HeadToDisplay(uint8_t states, uint8_t groupByte)
    {
        return ExpectedBytes().Raw(golden410::MultiLampHead(states, groupByte, 300, 5));
    }

    static ExpectedBytes& State(ExpectedBytes& bytes, uint16_t message, uint8_t colour, const std::string& text)
    {
        return bytes.Raw(golden410::MultiLampState(message, colour, text));
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    MultiLampRecord m_lamp;
};

TEST_F(MultiLamp410, StoresTwoStatesBehindTheirOffsetTableOnEveryScreenKind)
{
    for (int screenKind : {0, 1, 2})
    {
        NumericEditorFields::LevelB(m_lamp) = 9;
        MultiLamp lamp = Saved(screenKind);
        ExpectedBytes expected = HeadToDisplay(2, screenKind == 2 ? 0 : 9);
        if (screenKind == 2)
            expected.I32(9).I32(0);
        const uint32_t first = 8 + 4; // "Off" padded
        expected.U16(8).U16(0).U16(static_cast<uint16_t>(8 + first)).U16(0);
        State(expected, 7, 4, "Off");
        State(expected, 8, 5, "On\nnow"); // texts are stored without carriage returns
        const std::string stored = Store(lamp);
        EXPECT_EQ(expected.Bytes(), stored) << screenKind;
        EXPECT_EQ(stored.size(), lamp.GetRecordSize());

        MultiLamp loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
        MultiLampRecord back;
        back.m_DefaultStateEdited = 1;
        loaded.ToEditorObject(back);
        EXPECT_EQ(stored, Store(loaded)) << screenKind;
        ASSERT_EQ(2, back.m_StateTexts.GetSize());
        EXPECT_EQ(CString("On\r\nnow"), StateText(back.m_StateTexts[1]));
        EXPECT_EQ(8u, StateTextNumber(back.m_StateTexts[1]));
        EXPECT_EQ(5u * 0x010101u, StateTextColour(back.m_StateTexts[1]));
        EXPECT_EQ(2, back.StateCount());
        EXPECT_EQ(m_lamp.m_ReferenceHandle, back.m_ReferenceHandle);
        EXPECT_EQ(MonitorAddressHandle(m_lamp), MonitorAddressHandle(back));
        EXPECT_EQ(3u, back.TextAttribute());
        EXPECT_EQ(2u, back.HeightScale());
        EXPECT_EQ(1u, back.WidthScale());
        EXPECT_EQ(1u, back.m_ApplyToFollowing);
        EXPECT_EQ(1u, back.m_DefaultStateEdited) << "format 4.10 keeps no third display flag";
        EXPECT_EQ(9, NumericEditorFields::LevelB(back));
        EXPECT_EQ(CPoint(99, 39), CPoint(back.m_EndPoint) - CPoint(back.m_StartPoint));
    }
}

// A state stores its colours only in the design entries it counts, and one without a design counts
// none: it loads with the colours its design data leave in a new lamp (the representation manager
// knows no design 0), never with a new editor state's, which follow the panel's colour choice; the
// lamp's own colours are its first state's. The only state of a lamp takes the colours of the
// kind's default design the lamp draws in.
TEST_F(MultiLamp410, AStateWithoutADesignLoadsWithTheColoursANewLampsDesignGivesIt)
{
    m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PDB_IS_COLOUR_DISPLAY)
            return false;
        *reinterpret_cast<int32_t*>(lParam) = 1; // a new state takes the colour panel's green
        return (answer = 1) != 0;
    };
    RecordingWindow designs([](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                            {
                                if (message != WM_REP_APPLY_DEFAULT_DESIGN)
                                    return 0;
                                auto& lamp = *reinterpret_cast<MultiLampRecord*>(lParam);
                                DesignFirstColour(lamp) = 0x102030;
                                DesignSecondColour(lamp) = 0x405060;
                                DesignPattern(lamp) = 2;
                                return 1;
                            });
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, designs.Handle());
    ASSERT_EQ(0x00FF00u, LampStateRecord().Foreground());
    const struct
    {
        std::vector<const char*> states;
        uint32_t first, second, pattern;
    } cases[] = {{{"Off", "On"}, 0xFFFFFF, 0, 1}, {{"Only"}, 0x102030, 0x405060, 2}};
    for (const auto& c : cases)
    {
        SetStates(c.states);
        MultiLamp lamp = Saved(0);
        MultiLamp loaded;
        ArchiveImage::Load(Store(lamp), [&](CArchive& ar) { loaded.Serialize(ar); });
        MultiLampRecord back;
        loaded.ToEditorObject(back);
        ASSERT_EQ(static_cast<int>(c.states.size()), back.m_StateTexts.GetSize());
        for (int i = 0; i < back.m_StateTexts.GetSize(); ++i)
        {
            LampStateRecord& state = back.m_StateTexts.ElementAt(i);
            EXPECT_EQ(c.first, state.Foreground()) << c.states[i];
            EXPECT_EQ(c.second, state.Background()) << c.states[i];
            EXPECT_EQ(c.pattern, state.Pattern()) << c.states[i];
        }
        EXPECT_EQ(c.first, DesignFirstColour(back));
        EXPECT_EQ(c.second, DesignSecondColour(back));
        EXPECT_EQ(c.pattern, DesignPattern(back));
    }
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, nullptr);
}

TEST_F(MultiLamp410, ALampWithoutStatesStoresNoOffsetTable)
{
    SetStates({});
    MultiLamp lamp = Saved(0);
    const std::string stored = Store(lamp);
    ExpectedBytes expected = HeadToDisplay(0, 0);
    // no label lines: the centred label stands in the middle of the part
    EXPECT_EQ(expected.Bytes().size(), stored.size());
    EXPECT_EQ(stored.size(), lamp.GetRecordSize());
    MultiLamp loaded;
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored, Store(loaded));
}

TEST_F(MultiLamp410, MoreThanSixteenStatesAreRefusedOnSaveAndFailTheLoad)
{
    SetStates(std::vector<const char*>(17, "S"));
    MultiLamp refused;
    {
        MessageBoxAnswerer boxes;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { refused.FromEditorObject(m_lamp); }, -1));
        EXPECT_EQ(1u, boxes.Count()) << "the refusal names the part";
    }

    SetStates({"Off", "On"});
    MultiLamp lamp = Saved(0);
    const std::string stored = Store(lamp);
    const size_t countAt = HeadToDisplay(2, 0).Bytes().size() - 64 - 8 - 4;
    std::string damaged = stored + std::string(400, '\0');
    damaged[countAt] = 17;
    MultiLamp loaded;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(damaged, [&](CArchive& ar) { loaded.Serialize(ar); }); }, -1));

    // a state's offset that is not its place fails the load too
    std::string shifted = stored;
    shifted[HeadToDisplay(2, 0).Bytes().size() + 4] += 4;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(shifted, [&](CArchive& ar) { loaded.Serialize(ar); }); }, -1));
}

TEST_F(MultiLamp410, AWindowsFontLabelIsRenderedOnceAStateAndStoredWithItsFaceName)
{
    TextFontNumber(m_lamp) = 8;
    LabelFontFlag(m_lamp) = 1;
    CountingMultiLamp lamp;
    lamp.ResetObjectNumbers();
    lamp.FromEditorObject(m_lamp);
    lamp.AssignObjectNumber();
    const int filled = lamp.m_renderings;
    const std::string stored = Store(lamp);
    EXPECT_EQ(filled, lamp.m_renderings) << "the save writes the bitmaps rendered when filled";
    EXPECT_EQ(stored.size(), lamp.GetRecordSize());
    EXPECT_EQ(16, static_cast<uint8_t>(stored[HeadToDisplay(2, 0).Bytes().size() - 64 + 52]));

    // the first state's label header follows its 8 bytes: its byte count, then bitmap, font and text
    const size_t firstState = HeadToDisplay(2, 0).Bytes().size() + 8;
    int32_t byteCount = 0;
    memcpy(&byteCount, stored.data() + firstState + 8, sizeof byteCount);
    EXPECT_GT(byteCount, 0);
    EXPECT_EQ(std::string("Off"), stored.substr(firstState + 8 + 32 + byteCount, 3));
    uint32_t secondOffset = 0;
    memcpy(&secondOffset, stored.data() + firstState - 4, sizeof secondOffset);
    EXPECT_EQ(8u + 8u + 32u + byteCount + 4u + ExpectedBytes().PaddedText(std::string(lamp.m_StateFaceNames[0])).Bytes().size(),
              secondOffset);

    MultiLamp loaded;
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    MultiLampRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(stored, Store(loaded));
    EXPECT_EQ(1u, LabelFontFlag(back));
    ASSERT_EQ(2, back.m_StateTexts.GetSize());
    EXPECT_EQ(CString("On\r\nnow"), StateText(back.m_StateTexts[1]));
}

// A rebuild's pass over a screen checks the lamp's extent (its anchor and stored size, 100 by 40)
// against the screen's, files the monitored word in the second map or counts a lamp without one
// under its name, and adds its security group when it has one.
TEST_F(MultiLamp410, ItsExtentIsCheckedItsWordFiledAndItsGroupUsed)
{
    struct Case
    {
        std::array<int32_t, 2> anchor;
        bool addressed;
        int32_t level;
        uint32_t outside, secondWords, unaddressed;
        size_t groupUses;
    };
    const Case cases[] = {
        {{221, 201}, true, 0, 0, 1, 0, 0}, // its corner 320, 240 is the screen's own
        {{234, 132}, true, 0, 1, 1, 0, 0}, // 234 + 99 is past 320
        {{10, 202}, true, 4, 1, 1, 0, 1},  // 202 + 39 is past 240
        {{10, 20}, false, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        MonitorAddressHandle(m_lamp) = c.addressed ? m_devices.Add(1, 0, 300, 255, "D300") : 0;
        NumericEditorFields::LevelB(m_lamp) = c.level; // the display group
        MultiLamp lamp = Saved(0);
        lamp.m_Anchor = c.anchor;
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        EXPECT_TRUE(lamp.AddCrossReferences(0, registry));
        EXPECT_EQ(c.outside, registry.m_ScreenSummary.OutsideCount()) << c.anchor[0] << ", " << c.anchor[1];
        EXPECT_EQ(static_cast<int>(c.secondWords), registry.m_ScreenSummary.m_SecondAddresses.GetCount());
        EXPECT_EQ(c.unaddressed, registry.m_ScreenSummary.AddressProblemCount());
        EXPECT_EQ(CString(c.unaddressed != 0 ? "Multi" : ""), registry.m_ScreenSummary.FirstProblemName());
        EXPECT_EQ(c.groupUses, registry.SecurityUses().size());
    }
}

TEST_F(MultiLamp410, ItsIndexEntryPointsPastTheExtendedHeadAndItsTableMakesIt)
{
    MultiLamp lamp = Saved(0);
    lamp.m_Anchor = {10, 20};
    ObjectIndexEntry entry{};
    lamp.FillIndexEntry(entry, 1000);
    EXPECT_EQ(16, entry.m_Family.m_Code);
    EXPECT_EQ(2, entry.m_Family.m_Category);
    EXPECT_EQ(48, entry.m_Class.m_Code);
    EXPECT_EQ(32, entry.m_Class.m_Category);
    EXPECT_EQ(1, entry.m_Class.m_Number);
    EXPECT_EQ(1000u + 24u, entry.m_Class.m_Position);
    std::unique_ptr<CFileRecord> made(ser410::CRecordFactory::Format410().CreateRecord(534, 0));
    EXPECT_NE(nullptr, dynamic_cast<MultiLamp*>(made.get()));
}

TEST_F(MultiLamp410, ItsGeneralAndTextRowsReadBack)
{
    m_services.m_colourTexts = {{0, "Black"}, {4, "Red"}, {5, "Green"}, {255, "White"}};
    MultiLamp lamp = Saved(0);

    MultiLampRecord general = m_lamp;
    MonitorAddressHandle(general) = 0;
    EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(lamp, m_lamp, general, CsvRowRoundTrip410::kGeneralRow));
    EXPECT_EQ(MonitorAddressHandle(m_lamp), MonitorAddressHandle(general));

    MultiLampRecord texts = m_lamp;
    StateText(texts.m_StateTexts[1]) = "";
    StateTextColour(texts.m_StateTexts[1]) = 0;
    EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(lamp, m_lamp, texts, CsvRowRoundTrip410::kTextsRow));
    EXPECT_EQ(CString("On\r\nnow"), StateText(texts.m_StateTexts[1]));
    EXPECT_EQ(5u * 0x010101u, StateTextColour(texts.m_StateTexts[1]));

    // a row of another number of states than the lamp's fails before any state is read
    MultiLampRecord fewer = m_lamp;
    fewer.m_StateCount = 1;
    EXPECT_EQ(25047u, CsvRowRoundTrip410::WriteAndRead(lamp, m_lamp, fewer, CsvRowRoundTrip410::kTextsRow));
}
} // namespace MultiLamp410Tests
