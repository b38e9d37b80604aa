// The scripts through the installed format-4.10 serializer: the binary code file (the later format's
// layout, its bytes built here from the layout table), "Script.dat" in the 4.10 keys with each section
// the script of its place, damaged code files, the script texts and the function catalog; and every
// library's "Script.dat" written in portions of 75 scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "LostScriptSection.h"
#include "DataFiles410Goldens.h"
#include "ExpectedBytes.h"
#include "SeededMutation.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Scripts/ScriptCatalog.h"
#include "Records/Scripts/ScriptItemList.h"
#include "ScriptRecords410.h"
#include "ScriptDeviceEntries.h"
#include "SectionFileImage.h"
#include "SideFiles/ScriptDataFile.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace
{
using ScriptValues = golden410::ScriptGolden;

// Source lengths 4 and 3: four zero bytes after the one, one after the other.
const ScriptValues kPump = {7, "Pump", 3, 11, std::string("\x10\x20\x30", 3), "A=11"};
const ScriptValues kHigh = {40000, "Fill", 6, 13, std::string("\x01", 1), "B=2"};
const ScriptValues kDrain = {2, "Drain", 4, 1, std::string(), ""};

std::string EntryBytes(const ScriptValues& values)
{
    return golden410::ScriptEntry(values);
}

class ScriptFiles410Test : public DataFiles410Fixture
{
protected:
    explicit ScriptFiles410Test(const char* library = "Rask\\RaskSerialization_410.dll") : DataFiles410Fixture(library)
    {
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_SCRIPT_FILE_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "scp";
                else if (message == WM_PDB_GET_SCRIPT_CATALOG_FILE)
                    *reinterpret_cast<CString*>(lParam) = File("Functions.ini").c_str();
                else
                    return 0;
                return 1;
            });
        HandOutAddressHandles();
        // The compiler accepts every script but "Drain".
        m_compiler.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SCRIPT_COMPILE)
                    return 0;
                return reinterpret_cast<DataBlockRecord*>(lParam)->m_Name == "Drain" ? 0 : 1;
            });
        m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_compiler.Handle());
    }
    ~ScriptFiles410Test() override { Unregister(SLOT_SCRIPT_MANAGER); }

    std::string StorePath() const { return File("PRJ.scp"); }

    RecordingWindow m_compiler;
};

TEST_F(ScriptFiles410Test, TheCodeFileKeepsItsLayoutAndComesBackByteForByte)
{
    ScriptItemList list;
    for (const ScriptValues& values : {kPump, kHigh, kDrain})
        list.Add(TakeOwnership(NewScriptRecord(values)));
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);

    const std::string written = TempFolder::Read(StorePath());
    ASSERT_EQ(written, golden410::ScriptCodeFile({kDrain, kPump, kHigh}));
    EXPECT_EQ(list.At(0).m_ScriptNumber, 2u) << "saving sorts the caller's list by number";

    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 3);
    EXPECT_EQ(read.At(0).m_Name, "Drain");
    EXPECT_EQ(read.At(0).m_DataType, 4u);
    EXPECT_EQ(read.At(0).GetCompiledFlag(), 0u);
    EXPECT_EQ(read.At(1).m_SourceText, "A=11");
    EXPECT_EQ(read.At(1).m_DataType, 3u);
    EXPECT_EQ(read.At(1).GetCompiledFlag(), 1u);
    EXPECT_EQ(read.At(2).m_ScriptNumber, static_cast<uint32_t>(-25536)) << "16 bits, sign-extended";
    EXPECT_EQ(read.At(2).m_DataType, 6u);

    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &read), 1);
    EXPECT_EQ(TempFolder::Read(StorePath()), written);
}

TEST_F(ScriptFiles410Test, AnEmptyListWritesOnlyTheCountsAndReadsBackAsNothing)
{
    ScriptItemList list;
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    EXPECT_EQ(TempFolder::Read(StorePath()), golden410::EmptyScriptCodeFile());
    {
        CIniFile data(File("Script.dat").c_str(), "SC", 1);
        data.SetWholeFileMode(TRUE);
        ASSERT_TRUE(data.LoadWholeFile(FALSE));
        EXPECT_EQ(data.GetInt("SSG", -1, "SC"), 0);
        EXPECT_EQ(data.GetString("SID", "none", "S1"), "none");
    }

    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &list), 1);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(ScriptFiles410Test, ScriptDatHoldsTheUsesAndDevicesInTheFormatsKeys)
{
    ScriptItemList list;
    list.Add(TakeOwnership(NewScriptRecord(kPump)));
    list.Add(TakeOwnership(NewScriptRecord(kDrain)));
    list.At(0).AddUse(1, 12, 3, "Lamp A");
    list.At(0).AddUse(-1, 0, 9, "Project");
    list.At(0).m_FirstArray.Add(DeviceEntry(1, 2, 300, 255, 4, "D300", 1));
    list.At(0).m_FirstArray.Add(DeviceEntry(0, 1, 5, 255, 7, "M5", 2));
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    {
        // Held open, the file could not be read by the serializer.
        CIniFile data(File("Script.dat").c_str(), "SC", 1);
        data.SetWholeFileMode(TRUE);
        ASSERT_TRUE(data.LoadWholeFile(FALSE));
        EXPECT_EQ(data.GetInt("SSG", 0, "SC"), 2);
        // Sorted by number: "Drain" (2) first, then "Pump" (7).
        EXPECT_EQ(data.GetInt("SID", 0, "S1"), 2);
        EXPECT_EQ(data.GetInt("OC", -1, "S1"), 0);
        EXPECT_EQ(data.GetInt("SID", 0, "S2"), 7);
        EXPECT_EQ(data.GetInt("OC", 0, "S2"), 2);
        EXPECT_EQ(data.GetString("1", "", "S2"), "7,12,0,0,3,Lamp A");
        EXPECT_EQ(data.GetString("2", "", "S2"), "0,0,0,0,9,Project");
        EXPECT_EQ(data.GetInt("DC", 0, "S2"), 2);
        EXPECT_EQ(data.GetString("DEV1", "", "S2"), "1,2,300,255,4,D300,1");
        EXPECT_EQ(data.GetString("DEV2", "", "S2"), "0,1,5,255,0,M5,2") << "only kind 1 keeps its word count";
        EXPECT_EQ(::GetFileAttributesA(File("Script.dat.new").c_str()), INVALID_FILE_ATTRIBUTES);
    }

    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 2);
    ASSERT_EQ(read.At(1).m_Uses.GetSize(), 2);
    const auto& use = *static_cast<IndexedTextRecord*>(read.At(1).m_Uses[0]);
    EXPECT_EQ(use.m_Index, 1);
    EXPECT_EQ(use.m_ScreenNumber, 12u);
    EXPECT_EQ(use.m_ObjectNumber, 3u);
    EXPECT_EQ(use.m_Text, "Lamp A");
    ASSERT_EQ(read.At(1).m_FirstArray.GetSize(), 2);
    EXPECT_EQ(read.At(1).m_FirstArray[0].m_WordCount, 4u);
    EXPECT_EQ(read.At(1).m_FirstArray[1].m_Kind, 2u);
    EXPECT_EQ(read.At(1).m_FirstArray[1].m_AddressHandle, 102u) << "registered with the device manager";
    EXPECT_EQ(read.At(0).m_Uses.GetSize(), 0);
}

// More than one batch of 75 scripts: every script's keys come back to it.
TEST_F(ScriptFiles410Test, ManyScriptsComeBackAcrossTheWriteBatches)
{
    ScriptItemList list;
    for (uint32_t n = 1; n <= 160; ++n)
    {
        ScriptValues values = kDrain;
        values.number = n;
        list.Add(TakeOwnership(NewScriptRecord(values)));
        CString text;
        text.Format("Part %u", n);
        list.At(static_cast<int>(n - 1)).AddUse(0, n, n + 1, text);
        list.At(static_cast<int>(n - 1)).m_FirstArray.Add(DeviceEntry(0, 1, n, 255, 1, "D", 1));
    }
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 160);
    for (int i : {0, 74, 75, 76, 150, 159})
    {
        ASSERT_EQ(read.At(i).m_Uses.GetSize(), 1) << i;
        EXPECT_EQ(static_cast<IndexedTextRecord*>(read.At(i).m_Uses[0])->m_ObjectNumber,
                  static_cast<uint32_t>(i + 2));
        ASSERT_EQ(read.At(i).m_FirstArray.GetSize(), 1) << i;
        EXPECT_EQ(read.At(i).m_FirstArray[0].m_Address.m_Address, static_cast<uint32_t>(i + 1));
    }
}

// While a library screen is open the library project's files are read; a save names its folder.
TEST_F(ScriptFiles410Test, ALoadInsideALibraryScreenReadsTheLibraryProjectsFiles)
{
    TempFolder library;
    const CString libraryFolder = library.Path().c_str();
    ScriptItemList list;
    list.Add(TakeOwnership(NewScriptRecord(kPump)));
    list.At(0).AddUse(0, 5, 6, "Library part");
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, &libraryFolder, &list), 1);
    EXPECT_EQ(TempFolder::Read(library.File("PRJ.scp")).size(), 4 + 8 + EntryBytes(kPump).size());
    EXPECT_EQ(::GetFileAttributesA(StorePath().c_str()), INVALID_FILE_ATTRIBUTES);

    ProjectSettings libraryProject;
    libraryProject.m_ProjectFolder = libraryFolder;
    libraryProject.m_ProjectName = "PRJ";
    ASSERT_EQ(Ask(WM_SER_ENTER_LIBRARY_SCREEN, reinterpret_cast<void*>(2), &libraryProject), 1);
    ScriptItemList inside;
    EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &inside), 1);
    ASSERT_EQ(inside.GetCount(), 1);
    ASSERT_EQ(inside.At(0).m_Uses.GetSize(), 1);
    EXPECT_EQ(static_cast<IndexedTextRecord*>(inside.At(0).m_Uses[0])->m_Text, "Library part");
    ASSERT_EQ(Ask(WM_SER_LEAVE_LIBRARY_SCREEN, reinterpret_cast<void*>(2), nullptr), 1);
    ScriptItemList outside;
    EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &outside), 0) << "the project has no code file";
    EXPECT_EQ(outside.GetCount(), 0);
}

// Damaged code files: the load answers 0, appends nothing and leaves "Script.dat" unread.
TEST_F(ScriptFiles410Test, ADamagedCodeFileLoadsNothing)
{
    const std::string entry = EntryBytes(kPump);
    ExpectedBytes longCode;
    longCode.Raw(entry.substr(0, 8)).I32(0x7FFFFFF0).Raw(entry.substr(12));
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"table size below 4", ExpectedBytes().U32(2).Bytes()},
        {"more entries than the file holds", ExpectedBytes().U32(4 + 8 * 1000).U16(7).U16(0).U32(0).Bytes()},
        {"code length past the end",
         ExpectedBytes().U32(12).U16(7).U16(0).U32(0).Raw(longCode.Bytes()).Bytes()},
        {"entry cut short", ExpectedBytes().U32(12).U16(7).U16(0).U32(0).Raw(entry.substr(0, 30)).Bytes()},
        {"empty file", std::string()},
    };
    for (const auto& damaged : cases)
    {
        std::ofstream(StorePath(), std::ios::binary | std::ios::trunc) << damaged.bytes;
        ScriptItemList read;
        EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 0) << damaged.what;
        EXPECT_EQ(read.GetCount(), 0) << damaged.what;
        EXPECT_EQ(TempFolder::Read(StorePath()), damaged.bytes) << damaged.what;
    }
    ::DeleteFileA(StorePath().c_str());
    ScriptItemList read;
    EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 0) << "a missing code file";
}

// Damaged copies of a stored code file: each load answers 0 and appends nothing, or reads no more
// scripts than the file has index entries for; the file itself stays as it was.
TEST_F(ScriptFiles410Test, MutatedCodeFilesLoadWholeOrNotAtAll)
{
    ScriptItemList list;
    for (const ScriptValues& values : {kPump, kHigh, kDrain})
        list.Add(TakeOwnership(NewScriptRecord(values)));
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    const std::string golden = TempFolder::Read(StorePath());
    // Without "Script.dat" the answer is the code file's alone.
    ASSERT_TRUE(::DeleteFileA(File("Script.dat").c_str()));
    std::mt19937 random(1061);
    for (int i = 0; i < 300; ++i)
    {
        const std::string mutant = Mutate(golden, random);
        m_folder.Write("PRJ.scp", mutant);
        ScriptItemList read;
        const LRESULT answer = Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read);
        ASSERT_TRUE(answer == 0 || answer == 1) << i;
        if (answer == 0)
            ASSERT_EQ(read.GetCount(), 0) << i;
        else
            ASSERT_LE(static_cast<size_t>(read.GetCount()) * 8, mutant.size()) << i;
        ASSERT_EQ(TempFolder::Read(StorePath()), mutant) << i;
    }
}

// The script editor's text import and export: CR LF the only line end, a final one or none alike.
TEST_F(ScriptFiles410Test, ScriptTextsAreWrittenAsTheyStandAndReadWithCrLf)
{
    const CString path = File("Export.txt").c_str();
    CString text = "A=1\r\nB=2";
    ASSERT_EQ(Ask(WM_SER_SAVE_TEXT_FILE, &text, &path), 1);
    EXPECT_EQ(TempFolder::Read(File("Export.txt")), "A=1\r\nB=2");
    for (const char* stored : {"A=1\nB=2", "A=1\r\nB=2\r\n"})
    {
        std::ofstream(File("Export.txt"), std::ios::binary | std::ios::trunc) << stored;
        CString read = "old";
        ASSERT_EQ(Ask(WM_SER_LOAD_TEXT_FILE, &read, &path), 1);
        EXPECT_EQ(read, "A=1\r\nB=2") << stored;
    }
}

TEST_F(ScriptFiles410Test, TheCatalogGivesCategoriesAndFunctionCodes)
{
    std::ofstream(File("Functions.ini"), std::ios::binary)
        << "[CATEGORIES]\r\nITEMS=2\r\n1=Math\r\n2=Broken\r\n"
           "[CATEGORY_Math]\r\nITEMS=2\r\n1=ADD\r\n2=SUB\r\n"
           "[CATEGORY_Broken]\r\nITEMS=2\r\n1=ADD\r\n2=\r\n"
           "[FUNCTION_ADD]\r\nNO_OF_LINES_DESCRIPTION=2\r\nDESCRIPTION_1=Adds\r\nDESCRIPTION_2=two\r\n"
           "NO_OF_LINES_FORMAT=1\r\nFORMAT_1=ADD(a,b)\r\n"
           "[ADD]\r\nDATA_TYPE=Bin16(+),bcd8,Word\r\nCODE=0x1A\r\nNO_PARAMETER=1,3\r\n"
           "[SUB]\r\nDATA_TYPE=Bin16(+), BCD8\r\nCODE=1a\r\nNO_PARAMETER=2\r\n"
           "[MUL]\r\nCODE=x1A\r\n[DIV]\r\nCODE=1G\r\n";
    ScriptCatalog catalog;
    EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, nullptr, &catalog), 0)
        << "the last category stopped at an empty name";
    ASSERT_EQ(catalog.m_Categories.GetCount(), 1);
    const ScriptCategory* math = catalog.m_Categories.Find("Math");
    ASSERT_NE(math, nullptr);
    const ScriptFunctionEntry* add = math->m_Functions.Find("ADD");
    ASSERT_NE(add, nullptr);
    ASSERT_EQ(add->m_DescriptionLines.GetSize(), 2);
    EXPECT_EQ(add->m_DescriptionLines[1], "two");
    EXPECT_EQ(add->m_FormatLines[0], "ADD(a,b)");

    const struct
    {
        const char* name;
        uint16_t code;
        uint16_t minimum, maximum;
        std::vector<uint16_t> types;
    } functions[] = {
        {"ADD", 26, 1, 3, {0, 5, 0xFFFF}},
        {"SUB", 26, 2, 2, {0, 0xFFFF}},
        {"MUL", 26, 0, 0, {0xFFFF}},
        {"DIV", 0, 0, 0, {0xFFFF}},
    };
    for (const auto& expected : functions)
    {
        ScriptFunctionEntry function;
        function.m_Name = expected.name;
        ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG, nullptr, &function), 1);
        EXPECT_EQ(function.m_Code, expected.code) << expected.name;
        EXPECT_EQ(function.m_MinParameters, expected.minimum) << expected.name;
        EXPECT_EQ(function.m_MaxParameters, expected.maximum) << expected.name;
        ASSERT_EQ(function.m_DataTypes.GetSize(), static_cast<int>(expected.types.size())) << expected.name;
        for (size_t i = 0; i < expected.types.size(); ++i)
            EXPECT_EQ(function.m_DataTypes[static_cast<int>(i)], expected.types[i]) << expected.name;
    }
}

// A tag renamed since the script was written (the device manager now names handle 7 "NewTag", its
// address text "T40"): the code file keeps the script's text and its tag list as the script manager
// holds them, and the text comes back as it was written.
TEST_F(ScriptFiles410Test, ARenamedTagLeavesTheStoredTextAsWritten)
{
    constexpr uint32_t kRenamedTag = 7;
    m_devices.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            switch (message)
            {
            case WM_DM_GET_ADDRESS:
            {
                auto* address = reinterpret_cast<DeviceAddress*>(lParam);
                address->m_DeviceNumber = 5;
                address->m_AddressNumber = 40;
                address->m_AddressKind = wParam == kRenamedTag ? 2 : 0;
                return 1;
            }
            case WM_DM_FORMAT_ADDRESS_TEXT:
                *reinterpret_cast<CString*>(lParam) = "T40";
                return 1;
            case WM_DM_GET_ADDRESS_TEXT:
                *reinterpret_cast<CString*>(lParam) = wParam == kRenamedTag ? "NewTag" : "T40";
                return 1;
            case WM_DM_GET_DEVICE_UNIT:
            case WM_DM_GET_DEVICE_ADDRESS_KIND:
                *reinterpret_cast<int32_t*>(lParam) = 0;
                return 1;
            default:
                return 0;
            }
        });
    const char* const written[] = {"[OldTag]=[OldTag]+1", "OldTag=5"};
    ScriptItemList list;
    for (uint32_t i = 0; i < 2; ++i)
    {
        ScriptValues values = kPump;
        values.number = i + 1;
        values.text = written[i];
        list.Add(TakeOwnership(NewScriptRecord(values)));
        NamedArrayRecord tag;
        tag.m_AddressHandle = kRenamedTag;
        tag.m_Name = i == 0 ? "[OldTag]" : "OldTag=5";
        tag.m_Kind = 1;
        tag.m_WordCount = 1;
        list.At(static_cast<int>(i)).m_FirstArray.Add(tag);
    }
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    const std::string stored = TempFolder::Read(StorePath());
    EXPECT_EQ(stored.find("NewTag"), std::string::npos);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_NE(stored.find(written[i]), std::string::npos) << i;
        EXPECT_EQ(list.At(i).m_SourceText, written[i]) << i;
        EXPECT_EQ(list.At(i).m_FirstArray[0].m_Name, i == 0 ? "[OldTag]" : "OldTag=5") << i;
    }

    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(read.At(i).m_SourceText, written[i]) << i;
}

// The used addresses of a script's code-file entry as the device manager gives them: a word address
// of a device whose numbers stand in the upper word keeps its number (two words for data type 3), and
// a bit use beyond bit 15 of a flagged device of double-word addresses is not stored.
TEST_F(ScriptFiles410Test, UsedAddressesAreStoredAsTheDeviceManagerGivesThem)
{
    constexpr uint32_t kWordAddress = 21;
    constexpr uint32_t kHighBit = 22;
    m_devices.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            switch (message)
            {
            case WM_DM_GET_ADDRESS:
            {
                auto* address = reinterpret_cast<DeviceAddress*>(lParam);
                address->m_DeviceNumber = wParam == kWordAddress ? 5 : 130;
                address->m_StationNumber = wParam == kWordAddress ? 0 : 1;
                address->m_AddressNumber = wParam == kWordAddress ? 40 : 7;
                address->m_BitNumber = wParam == kWordAddress ? 255 : 20;
                return 1;
            }
            case WM_DM_GET_DEVICE_UNIT: // the device flag
                *reinterpret_cast<int32_t*>(lParam) = wParam == 130 ? 1 : 0;
                return 1;
            case WM_DM_GET_DEVICE_ADDRESS_KIND: // upper-word numbers on 5, double words on 130
                *reinterpret_cast<int32_t*>(lParam) = wParam == 130 ? 3 : 2;
                return 1;
            case WM_DM_NEXT_ADDRESS:
                ++reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber;
                return 1;
            default:
                return 0;
            }
        });
    ScriptItemList list;
    list.Add(TakeOwnership(NewScriptRecord(kPump)));
    for (const auto& [handle, accessMode] : {std::pair<uint32_t, uint32_t>{kWordAddress, 1}, {kHighBit, 0}})
    {
        NamedArrayRecord tag;
        tag.m_AddressHandle = handle;
        tag.m_Kind = accessMode;
        tag.m_WordCount = 1;
        list.At(0).m_FirstArray.Add(tag);
    }
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);

    // The entry of the layout table: head size 17 + 3 + 4 + 3, the reference block of two entries
    // (device 5, station 0, bit 0, addresses 40 and 41), the zero, the reserved value and the name.
    ExpectedBytes golden;
    golden.U32(12).U16(7).U16(0).U32(0);
    golden.U32(17 + 3 + 4 + 3).U32(8 * 2 + 4).I32(3).U32(0).U8(2).U8(0).U16(11).Raw(std::string("\x10\x20\x30", 3));
    golden.U16(4).U16(0).Raw("A=11").Raw(std::string(4, '\0'));
    for (uint32_t address : {40u, 41u})
        golden.U8(5).U8(0).U8(0).U8(0).U32(address);
    golden.U32(0).U32(0).Raw("Pump").Raw(std::string(4, '\0'));
    EXPECT_EQ(TempFolder::Read(StorePath()), golden.Bytes());
}

// A script section lost whole, or its number, or one of its address lines: the section is read in its
// place (a section without its number by its place rather than by number; without uses or addresses; with its
// own; the line before in place of the lost one), and the script after it keeps its own.
TEST_F(ScriptFiles410Test, ALostMiddleSectionIsReadInItsPlace)
{
    LostScriptSection::ExpectEveryLossInPlace(
        File("Script.dat"), "SC", "SSG", LostScriptSection::DeviceLine::Seven,
        [this](UINT request, ScriptItemList& list) { return Ask(request, nullptr, &list); });
}

// The script-file requests of the 4.10, 3.30 and 2.80 libraries: a section goes to the script at its
// place in the list whatever its "SID" says, and a count above the list ends the reading at the list's
// last script, the sections up to it applied. The 2.80 library answers them with the 4.10 handlers.
struct ScriptDatLibrary
{
    const char* file;
    const char* countSection;
    const char* countKey;
};

class ScriptDatByPlaceTest : public ScriptFiles410Test, public ::testing::WithParamInterface<ScriptDatLibrary>
{
protected:
    ScriptDatByPlaceTest() : ScriptFiles410Test(GetParam().file) {}

    // "Script.dat" of `count` sections, naming Fill (40000) first, Pump (7) second and Drain (2) third.
    bool WriteExchangedSections(int count)
    {
        CIniFile data(File("Script.dat").c_str(), GetParam().countSection, 1);
        data.SetWholeFileMode(TRUE);
        if (!data.Open(TRUE))
            return false;
        data.WriteInt(GetParam().countKey, count, GetParam().countSection);
        const std::tuple<const char*, int, const char*> sections[] = {
            {"S1", 40000, "First section"}, {"S2", 7, "Second section"}, {"S3", 2, "Third section"}};
        for (int i = 0; i < count; ++i)
        {
            const auto& [section, number, text] = sections[i];
            data.WriteInt("SID", number, section);
            data.WriteInt("OC", 1, section);
            data.WriteString("1", CString("1,4,0,0,8,") + text, section);
            data.WriteInt("DC", 0, section);
        }
        return data.Save() != FALSE;
    }
};

TEST_P(ScriptDatByPlaceTest, SectionsGoToTheScriptsAtTheirPlacesAndACountAboveTheListEndsAtItsLast)
{
    ScriptItemList list;
    list.Add(TakeOwnership(NewScriptRecord(kPump)));
    list.Add(TakeOwnership(NewScriptRecord(kHigh)));
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    for (int count : {2, 3})
    {
        ASSERT_TRUE(WriteExchangedSections(count));
        ScriptItemList read;
        ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1) << "a count of " << count;
        ASSERT_EQ(read.GetCount(), 2);
        EXPECT_EQ(read.At(0).m_ScriptNumber, 7u) << "the code file's first script";
        for (int i : {0, 1})
        {
            ASSERT_EQ(read.At(i).m_Uses.GetSize(), 1) << "a count of " << count << ", script " << i;
            EXPECT_STREQ(static_cast<IndexedTextRecord*>(read.At(i).m_Uses[0])->m_Text,
                         i == 0 ? "First section" : "Second section")
                << "a count of " << count;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ScriptDatByPlaceTest,
                         ::testing::Values(ScriptDatLibrary{"Rask\\RaskSerialization_410.dll", "SC", "SSG"},
                                           ScriptDatLibrary{"Lobi\\LobiSerialization_330.dll", "SC", "SSG"},
                                           ScriptDatLibrary{"Lobi\\LobiSerialization_280.dll", "SC", "SSG"}));

// Every older library's writer (the current ones' through the serializer tests' two slots) saves the
// scripts in portions of 75: the first holds the count, the first 75 sections whole and the 76th
// script's "SID" and "OC"; the next a second copy of the 76th section with its use line, "DC" and its
// address line, and the sections after it. A load joins the two copies.
class ScriptDatPortionsTest : public ScriptFiles410Test, public ::testing::WithParamInterface<ScriptDatLibrary>
{
protected:
    ScriptDatPortionsTest() : ScriptFiles410Test(GetParam().file) {}

    static constexpr int kScripts = 80;
    static constexpr int kSplit = 76;

    static std::string SectionOf(int position) { return "S" + std::to_string(position); }
};

TEST_P(ScriptDatPortionsTest, The76thScriptsSectionIsWrittenInTwoPortionsAndReadBackJoined)
{
    ScriptItemList list;
    for (uint32_t n = 1; n <= kScripts; ++n)
    {
        ScriptValues values = kDrain;
        values.number = n;
        list.Add(TakeOwnership(NewScriptRecord(values)));
        list.At(static_cast<int>(n - 1)).AddUse(0, n, n + 1, CString("Part ") + std::to_string(n).c_str());
        list.At(static_cast<int>(n - 1)).m_FirstArray.Add(DeviceEntry(0, 1, n, 255, 2, "D", 1));
    }
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);

    const SectionFileImage image(File("Script.dat"));
    EXPECT_EQ(image.m_repeated, std::set<std::string>{SectionOf(kSplit)});
    std::vector<size_t> copiesOfSplit;
    size_t lastOfFirstPortion = 0, firstOfSecondPortion = image.m_copies.size();
    for (size_t i = 0; i < image.m_copies.size(); ++i)
    {
        const std::string& name = image.m_copies[i].first;
        if (name == SectionOf(kSplit))
            copiesOfSplit.push_back(i);
        else if (name == GetParam().countSection || std::stoi(name.substr(1)) < kSplit)
            lastOfFirstPortion = std::max(lastOfFirstPortion, i);
        else
            firstOfSecondPortion = std::min(firstOfSecondPortion, i);
    }
    ASSERT_EQ(copiesOfSplit.size(), 2u);
    EXPECT_EQ(image.m_copies[copiesOfSplit[0]].second, (std::set<std::string>{"SID", "OC"}));
    EXPECT_EQ(image.m_copies[copiesOfSplit[1]].second, (std::set<std::string>{"1", "DC", "DEV1"}));
    EXPECT_LT(lastOfFirstPortion, copiesOfSplit[1]) << "the first portion ends before the second copy";
    EXPECT_LT(copiesOfSplit[0], firstOfSecondPortion) << "the first copy is in the first portion";
    const SectionFileImage::Keys& split = image.m_sections.at(SectionOf(kSplit));
    EXPECT_EQ(split.at("SID"), "76");
    EXPECT_EQ(split.at("OC"), "1");
    EXPECT_EQ(split.at("1"), "1,76,0,0,77,Part 76");
    EXPECT_EQ(split.at("DC"), "1");
    EXPECT_EQ(image.m_sections.at(GetParam().countSection).at(GetParam().countKey), "80");

    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), kScripts);
    for (int i : {kSplit - 2, kSplit - 1, kSplit})
    {
        ASSERT_EQ(read.At(i).m_Uses.GetSize(), 1) << "script " << i + 1;
        EXPECT_EQ(static_cast<IndexedTextRecord*>(read.At(i).m_Uses[0])->m_ObjectNumber,
                  static_cast<uint32_t>(i + 2));
        ASSERT_EQ(read.At(i).m_FirstArray.GetSize(), 1) << "script " << i + 1;
        EXPECT_EQ(read.At(i).m_FirstArray[0].m_Address.m_Address, static_cast<uint32_t>(i + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ScriptDatPortionsTest,
                         ::testing::Values(ScriptDatLibrary{"Rask\\RaskSerialization_450.dll", "SSG", "SC"},
                                           ScriptDatLibrary{"Rask\\RaskSerialization_410.dll", "SC", "SSG"},
                                           ScriptDatLibrary{"Lobi\\LobiSerialization_330.dll", "SC", "SSG"},
                                           ScriptDatLibrary{"Tavo\\TavoSerialization_310.dll", "SSG", "SC"},
                                           ScriptDatLibrary{"Mivo\\MivoSerialization_290.dll", "SSG", "SC"},
                                           ScriptDatLibrary{"Lobi\\LobiSerialization_280.dll", "SC", "SSG"},
                                           ScriptDatLibrary{"Lobi\\LobiSerialization_270.dll", "SSG", "SC"},
                                           ScriptDatLibrary{"Lobi\\LobiSerialization_260.dll", "SSG", "SC"}));
} // namespace
