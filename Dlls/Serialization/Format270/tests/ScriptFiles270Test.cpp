// The format-2.70 script files through the installed Cimo 2.70 library: "Script.dat" keeps its count
// under "SC" in section "SSG", as the later formats do (format 4.10 the other way round), each section
// is the script of its place in the list, and a device line is five fields, "station,device,address,
// bit,text"; a loaded text takes the later formats' names ("TN" as "TC", or, in a text without one, "CN"
// as "CC").
#include "CIniFile.h"
#include "LostScriptSection.h"
#include "ScriptDeviceLineFiles.h"

namespace
{
class ScriptFiles270Test : public ScriptDeviceLineFiles
{
protected:
    ScriptFiles270Test() : ScriptDeviceLineFiles("Cimo\\CimoSerialization_270.dll") {}
};

TEST_F(ScriptFiles270Test, ScriptDatKeepsItsCountInTheLaterFormatsKeysAndReadsBack)
{
    ScriptItemList list;
    ExpectTheLaterKeysWrittenAndReadBack(list);

    // A section past the scripts the code file gave has no script to go to: the reading ends at the
    // list's last script.
    {
        CIniFile data(File("Script.dat").c_str(), "SSG", 1);
        data.WriteInt("SC", 1, "SSG");
        data.WriteInt("SID", 7, "S1");
        data.WriteInt("OC", 0, "S1");
    }
    EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &list), 1);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(ScriptFiles270Test, ALoadedTextTakesTheLaterNamesOfTimersElseOfCounters)
{
    struct Case
    {
        const char* stored;
        const char* loaded;
    };
    const Case cases[] = {{"TN1=CN2+TN3", "TC1=CN2+TC3"}, {"CN3=CN4", "CC3=CC4"}, {"A=1", "A=1"}};
    ScriptItemList list;
    uint32_t number = 1;
    for (const Case& c : cases)
    {
        auto* script = new ScriptItemRecord;
        script->m_ScriptNumber = number++;
        script->m_Name = "S";
        script->m_SourceText = c.stored;
        list.Add(TakeOwnership(script));
    }
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);

    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.At(i).m_SourceText, cases[i].loaded) << cases[i].stored;
}

TEST_F(ScriptFiles270Test, ADeviceLineIsFiveFieldsTheStationFirst)
{
    ExpectStationFirstFiveFieldLines();
}

// A script section lost whole, or its number, or one of its address lines: the section is read in its
// place and the script after it keeps its own.
TEST_F(ScriptFiles270Test, ALostMiddleSectionIsReadInItsPlace)
{
    LostScriptSection::ExpectEveryLossInPlace(
        File("Script.dat"), "SSG", "SC", LostScriptSection::DeviceLine::Five,
        [this](UINT request, ScriptItemList& list) { return Ask(request, nullptr, &list); });
}
} // namespace
