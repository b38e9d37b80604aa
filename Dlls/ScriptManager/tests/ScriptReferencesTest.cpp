// The device references of the scripts through slot 23: the load modes' rework, the handle remap,
// the tag refresh, the word count and the address collection, with the series builds' differences as
// a table of cases; and the bracket references themselves.
#include "BracketReferences.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageBoxAnswerer.h"
#include "TempFolder.h"
#include "Records/Devices/AddressHandleMap.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "ScriptManagerHost.h"

namespace
{
using ScriptReferencesTest = ScriptManagerHost;

// A script whose reference to D100 of device 1 was written under an old name, beside a longer
// address and a comment that hold the same text.
ScriptItemRecord* RenamedDeviceScript()
{
    ScriptItemRecord* script = NewScript(3, "Renamed", "[OLD:D100] = [OLD:D1000] + 1; // OLD:D100 stays");
    // The old name and the address differ: device 1 with address 100 is written PLC1:D100. A
    // rewrite that goes by the address therefore gives a text that can be told from the old one.
    script->m_FirstArray.Add(Reference(0, "OLD:D100", 1, 100));
    script->m_FirstArray.Add(Reference(0, "OLD:D1000", 0, 1000)); // device 0 is not accepted
    return script;
}

// What one series build is expected to do: the text of script 3 after a load with
// SCRIPT_LOAD_REWRITE, whether a load refreshes tag names, and whether the address collection, its
// count and the compile of the whole table are answered.
struct SeriesCase
{
    const char* series;
    const char* loadedWithMode47;
    bool refreshesTags;
    bool keepsAddressList;
};

const SeriesCase kSeries[] = {
    {"Seva", "[PLC1:D100] = [OLD:D1000] + 1; // OLD:D100 stays", true, true},
    {"Rask", "[PLC1:D100] = [OLD:D1000] + 1; // OLD:D100 stays", true, true},
    {"Tavo", "[OLD:D100] = [OLD:D1000] + 1; // OLD:D100 stays", false, false},
    {"Cimo", "[OLD:D100] = [OLD:D1000] + 1; // OLD:D100 stays", false, false},
};

TEST_F(ScriptReferencesTest, EachSeriesBuildReworksAndRefreshesAsItsTableSays)
{
    for (const SeriesCase& c : kSeries)
    {
        SCOPED_TRACE(c.series);
        Load(c.series);
        // Script 4 is stored without a reference list. The load has to build the list from the
        // text in each series, including those that leave the old name in script 3.
        SetScriptFile({RenamedDeviceScript(), NewScript(4, "Plain", "[PLC1:D7] = 1;")});
        ASSERT_EQ(LoadScripts(SCRIPT_LOAD_REWRITE), 1);
        EXPECT_STREQ(Script(3).m_SourceText, c.loadedWithMode47) << "only the whole reference to D100 changes";
        const DataBlockRecord plain = Script(4);
        EXPECT_STREQ(plain.m_SourceText, "[PLC1:D7] = 1;");
        ASSERT_EQ(plain.m_FirstArray.GetSize(), 1) << "a missing reference list is read from the text";
        EXPECT_STREQ(plain.m_FirstArray[0].m_Name, "PLC1:D7");

        // A tag whose registered text is its current name: the refresh writes it into the script.
        AddAddress(50, 1, 50, 2);
        // The last argument separates the two addresses: handle 50 with 2 is refreshed to its
        // current name, while handle 51 with 0 keeps the name Other.
        AddAddress(51, 1, 51, 0);
        // OldTag2 begins with OldTag, so a plain text replacement would damage it. The refresh has
        // to match the whole bracket group.
        ScriptItemRecord* tagged = NewScript(5, "Tagged", "[OldTag] = [OldTag2] + [Other];");
        tagged->m_FirstArray.Add(Reference(50, "OldTag", 1, 50));
        tagged->m_FirstArray.Add(Reference(51, "Other", 1, 51));
        SetScriptFile({tagged});
        ASSERT_EQ(LoadScripts(), 1);
        const DataBlockRecord refreshed = Script(5);
        EXPECT_STREQ(refreshed.m_SourceText, c.refreshesTags ? "[PLC1:D50] = [OldTag2] + [Other];"
                                                         : "[OldTag] = [OldTag2] + [Other];");
        EXPECT_STREQ(refreshed.m_FirstArray[1].m_Name, "Other") << "an address that is no tag stays";

        // The -1 survives in the series that do not answer the count. Where it is answered the
        // count is 0, although script 5 has addresses, because this test sets up no trigger entry
        // that names the script.
        int count = -1;
        EXPECT_EQ(AskScripts(WM_SCRIPT_COLLECT_ADDRESSES, 0, nullptr), c.keepsAddressList ? 1 : 0);
        EXPECT_EQ(AskScripts(WM_SCRIPT_GET_ADDRESS_COUNT, 0, &count), c.keepsAddressList ? 1 : 0);
        EXPECT_EQ(count, c.keepsAddressList ? 0 : -1);
        EXPECT_EQ(AskScripts(WM_SCRIPT_COMPILE_ALL, 0, nullptr), c.keepsAddressList ? 1 : 0);
    }
}

TEST_F(ScriptReferencesTest, TagConversionMakesReferencesOfTheGroupsTheDeviceManagerAccepts)
{
    m_devices.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // The added mark shows the order of the steps. Validation accepts just "Speed#", so a
            // group that reached it without first passing through the notation conversion would be
            // refused and left as it was.
            if (message == WM_DM_FROM_DISPLAY_NOTATION)
                *reinterpret_cast<CString*>(lParam) += "#";
            if (message == WM_DM_VALIDATE_ADDRESS)
            {
                auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
                if (request->m_AddressText != "Speed#")
                    return 0;
                // These two numbers are what the formatted text is made from: device 2 and address
                // 50 turn [Speed] into [PLC2:D50]. "Unknown#" gets 0 from the validation, so its
                // group keeps the original text without the mark.
                request->m_Address.m_DeviceNumber = 2;
                request->m_Address.m_AddressNumber = 50;
                return 1;
            }
            if (message == WM_DM_FORMAT_ADDRESS)
                *reinterpret_cast<CString*>(lParam) =
                    FormatAddress(*reinterpret_cast<const DeviceAddress*>(wParam));
            return message == WM_DM_CHECK_ADDRESS_DEVICE ? 1 : 0;
        });
    SetScriptFile({NewScript(6, "Tags", "[Speed] = [Unknown];")});
    ASSERT_EQ(LoadScripts(SCRIPT_LOAD_CONVERT_TAGS), 1);
    const DataBlockRecord converted = Script(6);
    EXPECT_STREQ(converted.m_SourceText, "[PLC2:D50] = [Unknown];");
    // The text has two groups, yet the project setting is asked for once.
    EXPECT_EQ(m_projects.Count(WM_PM_GET_PROJECT_SETTING_A), 1);
}

// A reference's device and station, the first and last station allowed, and the text expected
// after the load.
struct StationCase
{
    uint8_t device;
    uint8_t station;
    std::pair<uint16_t, uint16_t> limits;
    const char* written;
};

TEST_F(ScriptReferencesTest, StationLimitsClearTheStationsOfAddressesOutsideThem)
{
    // Station 5 lies within 1 to 9 and is written as PLC1.5, but it is beyond 1 to 3 and is
    // dropped there, which leaves PLC1. For device 120 it is dropped even though 5 is within the
    // limits. In the last row the text does not change at all, because the reference is not
    // accepted.
    const StationCase cases[] = {
        {1, 5, {1, 9}, "[PLC1.5:D100] = 1;"},
        {1, 5, {1, 3}, "[PLC1:D100] = 1;"},
        {120, 5, {1, 9}, "[PLC120:D100] = 1;"}, // neither external nor the panel's own
        {0, 5, {6, 9}, "[OLD] = 1;"}, // the panel's device keeps its station, and is not accepted here
    };
    for (const StationCase& c : cases)
    {
        // The limits have to be in place before the load, since it is the load mode that applies
        // them.
        m_stations = c.limits;
        ScriptItemRecord* script = NewScript(3, "Stations", "[OLD] = 1;");
        script->m_FirstArray.Add(Reference(0, "OLD", c.device, 100));
        script->m_FirstArray[0].m_Address.m_Station = c.station;
        SetScriptFile({script});
        ASSERT_EQ(LoadScripts(SCRIPT_LOAD_STATION_LIMITS), 1);
        EXPECT_STREQ(Script(3).m_SourceText, c.written) << "device " << int(c.device);
    }
}

TEST(ScriptManagerLibraryTest, WithoutTheScriptCompilerTheLibraryDoesNotLoad)
{
    // The slot table is declared first and so outlives the temporary folder and the load attempt.
    // It is still there when the slot is read below.
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder installation;
    const std::string series = installation.Path() + "Seva";
    ASSERT_TRUE(CreateDirectoryA(series.c_str(), nullptr));
    // The copy keeps the series folder level, so the compiler would be looked for beside that
    // folder, inside the temporary installation, and not in the real one.
    const std::string copy = series + "\\SevaScriptManager.dll";
    ASSERT_TRUE(CopyFileA(ScriptManagerPath("Seva").c_str(), copy.c_str(), FALSE));
    HINSTANCE library = AfxLoadLibrary(copy.c_str());
    EXPECT_EQ(library, nullptr) << "no PLUGINS\\Quillet.dll beside the series folder";
    // A load that fails must not leave a window behind in the slot.
    EXPECT_EQ(GetSlotWindow(SLOT_SCRIPT_MANAGER), nullptr);
    // This runs just when the expectation above has failed. Windows keeps the file of a loaded
    // library locked, so the temporary folder could not be removed without the release.
    if (library != nullptr)
        AfxFreeLibrary(library);
}

TEST_F(ScriptReferencesTest, ARemappedHandleRewritesItsReferenceOnlyAndMarksTheScriptsModified)
{
    AddAddress(40, 1, 100);
    AddAddress(41, 1, 200);
    // D1000 begins with the text of the remapped reference. It has no entry in the list and must
    // stay as it is.
    ScriptItemRecord* script = NewScript(3, "Moved", "[PLC1:D100] = [PLC1:D1000];");
    script->m_FirstArray.Add(Reference(40, "PLC1:D100", 1, 100));
    SetScriptFile({script});
    ASSERT_EQ(LoadScripts(), 1);
    // Loading sets the modified flag by itself, so it is cleared here. Otherwise the check after
    // the remap would pass without the remap doing anything.
    ClearModified();
    DeviceReplacementNotice request;
    // The map goes from the old handle to the new one, so the reference at D100 has to end at
    // address 200.
    request.m_Handles[40] = 41;
    EXPECT_EQ(AskScripts(WM_SCRIPT_REMAP_ADDRESSES, 0, &request), 1);
    const DataBlockRecord moved = Script(3);
    EXPECT_STREQ(moved.m_SourceText, "[PLC1:D200] = [PLC1:D1000];");
    EXPECT_EQ(moved.m_FirstArray[0].m_Address.m_Address, 200u)
        << "the file keeps the reference by its address";
    EXPECT_EQ(moved.GetCompiledFlag(), 1u);
    EXPECT_EQ(Modified(), 1);
    // The reregistration goes by the handle now in the script: 41 is withdrawn and registered, and
    // 40 no longer appears.
    ASSERT_EQ(AskScripts(WM_SCRIPT_REREGISTER_ADDRESSES, 0, nullptr), 1);
    EXPECT_EQ(Withdrawn(), std::vector<WPARAM>{41});
    EXPECT_EQ(Registered(), std::vector<WPARAM>{41});

    // A source that writes the reference in the address's registered text is rewritten there.
    AddAddress(42, 1, 300, 0, "D 00300");
    AddAddress(43, 1, 310, 0, "D 00310");
    ScriptItemRecord* written = NewScript(4, "Written", "[D 00300] = 1;");
    written->m_FirstArray.Add(Reference(42, "D300", 1, 300));
    SetScriptFile({written});
    ASSERT_EQ(LoadScripts(), 1);
    // The entry from 40 to 41 is still in the request. It has nothing to act on, because the
    // second load replaced the script that used handle 41.
    request.m_Handles[42] = 43;
    EXPECT_EQ(AskScripts(WM_SCRIPT_REMAP_ADDRESSES, 0, &request), 1);
    EXPECT_STREQ(Script(4).m_SourceText, "[D 00310] = 1;");
}

TEST_F(ScriptReferencesTest, TheWordCountAddsTheWordsOfExternalReferencesByTheirDataType)
{
    AddAddress(1, 1, 10);   // external: 2 words for data type 2
    AddAddress(2, 5, 20);   // external with its own word count 4
    AddAddress(3, 0, 30);   // the panel's own device
    AddAddress(4, 120, 40); // neither
    ScriptItemRecord* script = NewScript(3, "Words", "");
    // The script's data type gives the words for a reference without a word count of its own. The
    // sum is 2 for the first reference and 4 for the second, with nothing for the other three,
    // hence 6.
    script->m_DataType = 2;
    script->m_FirstArray.Add(Reference(1, "a", 1, 10));
    script->m_FirstArray.Add(Reference(2, "b", 5, 20));
    script->m_FirstArray[1].m_WordCount = 4;
    script->m_FirstArray.Add(Reference(3, "c", 0, 30));
    script->m_FirstArray.Add(Reference(4, "d", 120, 40));
    script->m_FirstArray.Add(Reference(1, "e", 1, 10));
    // This reference shares handle 1 with the first, so counting it would give 8. Its kind alone
    // keeps it out.
    script->m_FirstArray[4].m_Kind = 0; // another reference kind
    SetScriptFile({script});
    ASSERT_EQ(LoadScripts(), 1);
    int words = -1;
    // The result pointer travels in wParam and the script number in lParam, the reverse of the
    // other requests here, so the message is sent without the AskScripts helper.
    EXPECT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COUNT_WORDS, reinterpret_cast<WPARAM>(&words), 3), 1);
    EXPECT_EQ(words, 6);
    words = -1;
    // An unknown script is answered with 0 and the caller's variable is left untouched.
    EXPECT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COUNT_WORDS, reinterpret_cast<WPARAM>(&words), 99),
              0);
    EXPECT_EQ(words, -1);
}

TEST_F(ScriptReferencesTest, TheCollectionListsEachExternalAddressOnceAndStopsPastTheLimit)
{
    RecordingWindow triggers(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_TRIG_GET_CONDITION || wParam != 77)
                return 0;
            // Condition 77 consists of one entry that names address handle 900. The address is
            // found just by asking this window, since neither script refers to it.
            TextValuesEntry entry;
            entry.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
            entry.m_Values[1] = 900;
            reinterpret_cast<FigureTextRecord*>(lParam)->m_FirstTexts.Add(entry);
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_TRIGGER_CONDITIONS, triggers.Handle());
    AddAddress(900, 3, 9000);
    ScriptItemRecord* few = NewScript(3, "Few", "");
    AddAddress(1, 1, 10);
    // Handle 2 is a copy of handle 1 with a bit number added. Two handles then lead to the same
    // word, which has to be listed once.
    m_addresses[2] = m_addresses[1];
    m_addresses[2].m_BitNumber = 3; // the same word read by one bit
    few->m_FirstArray.Add(Reference(1, "a", 1, 10));
    few->m_FirstArray.Add(Reference(2, "b", 1, 10));
    ScriptItemRecord* many = NewScript(4, "Many", "");
    // This makes 300 different addresses, handles 100 to 399, enough to pass the limit. Script 4
    // adds none of them to the first collection, because no trigger entry names it yet.
    for (uint32_t handle = 100; handle < 400; ++handle)
    {
        AddAddress(handle, 2, handle);
        many->m_FirstArray.Add(Reference(handle, "x", 2, handle));
    }
    SetScriptFile({few, many});
    ASSERT_EQ(LoadScripts(), 1);
    m_settings.m_TriggerTable.m_Entries[0].m_ScriptNumber = 3;
    m_settings.m_TriggerTable.m_Entries[0].m_EnableFlag = 1;
    m_settings.m_TriggerTable.m_Entries[0].m_EntryNumber = 1;
    m_settings.m_TriggerTable.m_Entries[0].m_Condition.m_ConditionNumbers[0] = 77;
    // An entry that names an absent script brings up one message box, yet the collection still
    // answers 1 and keeps the addresses from the other entry.
    m_settings.m_TriggerTable.m_Entries[1].m_ScriptNumber = 8; // a script the project lacks
    m_settings.m_TriggerTable.m_Entries[1].m_EnableFlag = 1;
    m_settings.m_TriggerTable.m_Entries[1].m_EntryNumber = 2;
    int count = -1;
    {
        MessageBoxAnswerer boxes;
        ASSERT_EQ(AskScripts(WM_SCRIPT_COLLECT_ADDRESSES, 0, nullptr), 1);
        EXPECT_EQ(AskScripts(WM_SCRIPT_GET_ADDRESS_COUNT, 0, &count), 1);
        EXPECT_EQ(count, 2) << "one for the word read twice, one for the trigger";
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Last().text, "298");
    }
    // Entry 1 now names the large script, so 302 different addresses are on offer: 300 from script
    // 4, one word from script 3 and one from the trigger condition. The count must stop at 257.
    m_settings.m_TriggerTable.m_Entries[1].m_ScriptNumber = 4;
    m_settings.m_TriggerTable.m_Entries[1].m_EnableFlag = 1;
    m_settings.m_TriggerTable.m_Entries[1].m_EntryNumber = 2;
    // Script 3 is named a second time, after the entry that passes the limit.
    m_settings.m_TriggerTable.m_Entries[2].m_ScriptNumber = 3;
    m_settings.m_TriggerTable.m_Entries[2].m_EnableFlag = 1;
    m_settings.m_TriggerTable.m_Entries[2].m_EntryNumber = 3;
    ASSERT_EQ(AskScripts(WM_SCRIPT_COLLECT_ADDRESSES, 0, nullptr), 1);
    AskScripts(WM_SCRIPT_GET_ADDRESS_COUNT, 0, &count);
    EXPECT_EQ(count, 257);
}

// A source with the text to find and its replacement, the source expected afterwards, and the
// number of replacements that Replace returns.
struct ReplaceCase
{
    const char* source;
    const char* from;
    const char* to;
    const char* result;
    int replaced;
};

TEST(BracketReferences, ReplacesOnlyWholeGroupsThatHoldTheTextExactly)
{
    // The match is case-sensitive and takes in the whole group, so [D1000], [d100] and the comment
    // stay. With doubled brackets just the inner text changes. An unclosed group is no group, and
    // an empty search text matches nothing, not even [].
    const ReplaceCase cases[] = {
        {"[D100] = [D1000] + [d100]; // D100", "D100", "D200", "[D200] = [D1000] + [d100]; // D100", 1},
        {"[D100][D100]", "D100", "X", "[X][X]", 2},
        {"[[D100]] = 1;", "D100", "D2", "[[D2]] = 1;", 1},
        {"[D100 = 1;", "D100", "D2", "[D100 = 1;", 0},
        {"[] = [D1];", "", "D2", "[] = [D1];", 0},
    };
    for (const ReplaceCase& c : cases)
    {
        CString source = c.source;
        EXPECT_EQ(BracketReferences::Replace(source, c.from, c.to), c.replaced) << c.source;
        EXPECT_STREQ(source, c.result) << c.source;
    }
    // The groups come back in text order. The doubled brackets give one entry, C, and the unclosed
    // [D gives none, so three remain.
    const std::vector<CString> groups = BracketReferences::Groups("[A][B] + [[C]] + [D");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_STREQ(groups[1], "B");
    EXPECT_STREQ(groups[2], "C");
    EXPECT_STREQ(BracketReferences::Bare("[[PLC1:D100]]"), "PLC1:D100");
}
} // namespace
