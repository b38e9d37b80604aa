// "Script.dat" through the installed Mivo 2.90 library: a device line is six fields, "station,device,
// address,bit,value,text", with no kind after the text, so the text runs to the line's end and keeps its
// commas; the value is written only for an entry that carries one. Reading places each field by its
// position: a field that is no number gives 0, a shorter line leaves the members it lacks as a new entry
// has them, and the kind (the value flag) is not read back. Each entry read is registered with the
// device manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LostScriptSection.h"
#include "ScriptDeviceLineFiles.h"

namespace ScriptFiles290Test
{
class ScriptFiles290 : public ScriptDeviceLineFiles
{
protected:
    ScriptFiles290() : ScriptDeviceLineFiles("Mivo\\MivoSerialization_290.dll") {}
};

TEST_F(ScriptFiles290, ADeviceLineIsSixFieldsAndItsTextKeepsItsCommas)
{
    SaveWith({DeviceEntry(3, 1, 300, 4, 2, "Level, tank, 2", 1), DeviceEntry(0, 1, 40, 255, 5, "Pump", 0)});
    EXPECT_EQ(DeviceLine(1), "3,1,300,4,2,Level, tank, 2");
    EXPECT_EQ(DeviceLine(2), "0,1,40,255,0,Pump") << "an entry without the value flag writes 0";

    const std::vector<NamedArrayRecord> back = ReadBack();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].m_Address.m_Station, 3);
    EXPECT_EQ(back[0].m_Address.m_Device, 1);
    EXPECT_EQ(back[0].m_Address.m_Address, 300u);
    EXPECT_EQ(back[0].m_Address.m_Bit, 4);
    EXPECT_EQ(back[0].m_WordCount, 2u);
    EXPECT_STREQ(back[0].m_Name, "Level, tank, 2") << "the name is not cut at its commas";
    EXPECT_STREQ(back[1].m_Name, "Pump");
    EXPECT_EQ(back[1].m_Kind, NamedArrayRecord().m_Kind) << "the value flag is not read back";
    ASSERT_EQ(m_registered.size(), 2u);
    EXPECT_EQ(m_registered[0].m_StationNumber, 3);
    EXPECT_EQ(m_registered[0].m_AddressNumber, 300u);
    EXPECT_EQ(m_registered[0].m_BitNumber, 4);
    EXPECT_EQ(back[1].m_AddressHandle, 2u) << "each entry keeps the handle of its registration";
}

// Lines written by hand over a saved file: each field by its place, whatever the line holds.
TEST_F(ScriptFiles290, ALineIsReadFieldByFieldAndAShorterOneSetsOnlyItsLeadingFields)
{
    const NamedArrayRecord fresh;
    struct Case
    {
        const char* line;
        uint8_t station;
        uint32_t address;
        uint8_t bit;
        uint32_t value;
        const char* name;
    } cases[] = {
        {"2,1,100,3,9,Valve", 2, 100, 3, 9, "Valve"},
        {"2,1,100", 2, 100, fresh.m_Address.m_Bit, fresh.m_WordCount, ""},
        {"2,1,x,3,y,Valve", 2, 0, 3, 0, "Valve"},
        {"2,1,100,3,9,Valve,1", 2, 100, 3, 9, "Valve,1"},
        {"2,1,100,3,9,", 2, 100, 3, 9, ""},
    };
    for (const Case& c : cases)
    {
        SaveWith({DeviceEntry(0, 1, 0, 0, 0, "old", 1)});
        WriteFirstLine(c.line);
        m_registered.clear();
        const std::vector<NamedArrayRecord> back = ReadBack();
        ASSERT_EQ(back.size(), 1u) << c.line;
        EXPECT_EQ(back[0].m_Address.m_Station, c.station) << c.line;
        EXPECT_EQ(back[0].m_Address.m_Device, 1) << c.line;
        EXPECT_EQ(back[0].m_Address.m_Address, c.address) << c.line;
        EXPECT_EQ(back[0].m_Address.m_Bit, c.bit) << c.line;
        EXPECT_EQ(back[0].m_WordCount, c.value) << c.line;
        EXPECT_STREQ(back[0].m_Name, c.name) << c.line;
        EXPECT_EQ(m_registered.size(), 1u) << c.line;
    }
}

// A station beyond the last (15) refuses the file: the script keeps no device entry and nothing is
// registered.
TEST_F(ScriptFiles290, ALineOfAStationBeyondTheLastRefusesTheFile)
{
    SaveWith({DeviceEntry(16, 1, 300, 4, 2, "Far", 1)});
    EXPECT_EQ(DeviceLine(1), "16,1,300,4,2,Far");
    EXPECT_TRUE(ReadBack(0).empty());
    EXPECT_TRUE(m_registered.empty());
}

// A script section lost whole, or its number, or one of its address lines: the section is read in its
// place (without uses or addresses; with its own; the line before in place of the lost one), and the
// script after it keeps its own.
TEST_F(ScriptFiles290, ALostMiddleSectionIsReadInItsPlace)
{
    LostScriptSection::ExpectEveryLossInPlace(
        File("Script.dat"), "SSG", "SC", LostScriptSection::DeviceLine::Six,
        [this](UINT request, ScriptItemList& list) { return Ask(request, nullptr, &list); });
}
} // namespace ScriptFiles290Test
