// The scripts through the installed Lobi 2.60 library: the binary script file in the layout its table
// gives (golden from the table), saved in ascending script number, "Script.dat" with the count "SC" in
// "SSG" and each section the script of its place; a loaded text takes the later formats' names ("TN"
// as "TC", or, in a text without one, "CN" as "CC"); a damaged code file loads nothing; the function
// catalog.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "DataFiles410Goldens.h"
#include "ExpectedBytes.h"
#include "LostScriptSection.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Scripts/ScriptCatalog.h"
#include "Records/Scripts/ScriptItemList.h"
#include "ScriptRecords410.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace
{
using ScriptValues = golden410::ScriptGolden;

// The zero byte and padding of a stored text of the length: 1 + (3 - n mod 4).
size_t TextEnd(size_t length)
{
    return 1 + (3 - length % 4);
}

// One body of the binary script file, field by field as its body table lays it out: the offset word
// (16 + the code length + the stored source text), the address size (4 + 8 per address), the code block
// (length, 0, the bytes 2 and 0, the stored data type code), the code, the source length and a reserved
// word, the padded source, the addresses, a reserved word, the kept value 0 and the padded name.
std::string ScriptBody(const ScriptValues& script)
{
    const std::string text = script.text, name = script.name;
    const size_t storedText = text.size() + TextEnd(text.size());
    ExpectedBytes body;
    body.U32(static_cast<uint32_t>(16 + script.code.size() + storedText))
        .U32(static_cast<uint32_t>(4 + 8 * (script.addresses.size() / 8)));
    body.I32(static_cast<int32_t>(script.code.size())).I32(0).U8(2).U8(0).U16(script.storedCode).Raw(script.code);
    body.I16(static_cast<int16_t>(text.size())).I16(0).Raw(text).Raw(std::string(TextEnd(text.size()), '\0'));
    body.Raw(script.addresses).I32(0).U32(0).Raw(name).Raw(std::string(TextEnd(name.size()), '\0'));
    return body.Bytes();
}

// The binary script file: the header size 4 + 8N, one table entry a script (the low 16 bits of its
// number, a zero word, its body's offset from the end of the table), then the bodies in table order.
std::string ScriptFile(const std::vector<ScriptValues>& scripts)
{
    ExpectedBytes file;
    file.U32(static_cast<uint32_t>(4 + 8 * scripts.size()));
    std::string bodies;
    for (const ScriptValues& script : scripts)
    {
        file.I16(static_cast<int16_t>(script.number)).I16(0).I32(static_cast<int32_t>(bodies.size()));
        bodies += ScriptBody(script);
    }
    return file.Raw(bodies).Bytes();
}

// The body size the table gives: L + T + n + 8A + 40 - (T mod 4) - (n mod 4).
size_t BodySize(const ScriptValues& script)
{
    const size_t text = std::string(script.text).size(), name = std::string(script.name).size();
    return script.code.size() + text + name + script.addresses.size() + 40 - text % 4 - name % 4;
}

const ScriptValues kTimer = {2, "Timer", 1, 3, std::string("\x10\x20", 2), "TN1=CN2"};
const ScriptValues kCounter = {5, "Count", 4, 1, std::string("\x01", 1), "CN3=1"};
const ScriptValues kPlain = {9, "Plain", 6, 13, std::string(), "A=1"};

// A compile that finds the addresses of these handles in every script, as uses of that kind (1: words).
RecordingWindow::Script CompileFinding(std::vector<uint32_t> handles, uint32_t kind = 1)
{
    return [handles, kind](UINT message, WPARAM, LPARAM lParam) -> LRESULT
    {
        if (message != WM_SCRIPT_COMPILE)
            return 0;
        auto& script = *reinterpret_cast<DataBlockRecord*>(lParam);
        for (uint32_t handle : handles)
        {
            NamedArrayRecord entry;
            entry.m_AddressHandle = handle;
            entry.m_Kind = kind;
            script.m_FirstArray.Add(entry);
        }
        return 1;
    };
}

class ScriptFiles260Test : public DataFiles410Fixture
{
protected:
    ScriptFiles260Test() : DataFiles410Fixture("Lobi\\LobiSerialization_260.dll")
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
        m_compiler.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_SCRIPT_COMPILE ? 1 : 0; });
        m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_compiler.Handle());
    }
    ~ScriptFiles260Test() override { Unregister(SLOT_SCRIPT_MANAGER); }

    std::string StorePath() const { return File("PRJ.scp"); }

    RecordingWindow m_compiler;
};

TEST_F(ScriptFiles260Test, TheCodeFileKeepsItsLayoutAndALoadedTextTakesTheLaterNames)
{
    ScriptItemList list;
    for (const ScriptValues& values : {kCounter, kTimer, kPlain})
        list.Add(TakeOwnership(NewScriptRecord(values)));
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    const std::string saved = TempFolder::Read(StorePath());
    EXPECT_EQ(saved, ScriptFile({kTimer, kCounter, kPlain}));
    EXPECT_EQ(saved.size(), 4 + 8 * 3 + BodySize(kTimer) + BodySize(kCounter) + BodySize(kPlain));
    EXPECT_EQ(list.At(0).m_ScriptNumber, 2u) << "saving sorts the caller's list by number";
    {
        CIniFile data(File("Script.dat").c_str(), "SSG", 1);
        data.SetWholeFileMode(TRUE);
        ASSERT_TRUE(data.LoadWholeFile(FALSE));
        EXPECT_EQ(data.GetInt("SC", -1, "SSG"), 3);
        EXPECT_EQ(data.GetString("SID", "", "S2"), "5") << "the section of the second place";
    }

    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 3);
    EXPECT_EQ(read.At(0).m_SourceText, "TC1=CN2") << "TN renamed, CN then kept";
    EXPECT_EQ(read.At(1).m_SourceText, "CC3=1") << "without TN, CN renamed";
    EXPECT_EQ(read.At(2).m_SourceText, "A=1");
    EXPECT_EQ(read.At(1).m_DataType, 4u);
    EXPECT_EQ(read.At(1).GetCompiledFlag(), 1u);
    EXPECT_EQ(TempFolder::Read(StorePath()), ScriptFile({kTimer, kCounter, kPlain}))
        << "a load writes nothing";
}

// An empty list is a file of its header size 4 alone and a count of 0; it loads as no script.
TEST_F(ScriptFiles260Test, AnEmptyListIsAFileOfItsHeaderSizeAlone)
{
    ScriptItemList none;
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &none), 1);
    EXPECT_EQ(TempFolder::Read(StorePath()), ExpectedBytes().U32(4).Bytes());
    {
        CIniFile data(File("Script.dat").c_str(), "SSG", 1);
        data.SetWholeFileMode(TRUE);
        ASSERT_TRUE(data.LoadWholeFile(FALSE));
        EXPECT_EQ(data.GetInt("SC", -1, "SSG"), 0);
    }
    ScriptItemList read;
    EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    EXPECT_EQ(read.GetCount(), 0);
}

// A loaded text goes to the hub, which converts the old special-register prefixes in place (here "SD"
// to "D", as for the older controllers), before "TN" takes its later name.
TEST_F(ScriptFiles260Test, ALoadedTextHasItsSpecialAddressesConvertedByTheHubFirst)
{
    ScriptItemList list;
    list.Add(TakeOwnership(NewScriptRecord({2, "Timer", 1, 3, std::string(), "SD5=TN1"})));
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    const RecordingWindow::Script base = m_hub.GetScript();
    m_hub.SetScript(
        [base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_HUB_CONVERT_SPECIAL_ADDRESS)
                return base(message, wParam, lParam);
            reinterpret_cast<CString*>(wParam)->Replace("SD", "D");
            return 0;
        });
    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.At(0).m_SourceText, "D5=TC1");
    EXPECT_EQ(m_hub.Count(WM_HUB_CONVERT_SPECIAL_ADDRESS), 2) << "the check of the stored addresses, then the list";
}

namespace
{
std::string StoredAddress(uint8_t device, uint32_t address, uint8_t bit = 255)
{
    return ExpectedBytes().U8(device).U8(0).U8(bit).U8(0).U32(address).Bytes();
}
} // namespace

// The compile finds the addresses of handles 1 and 2 (word uses). Where the devices now make another
// number of them valid than the file holds (device 200 has no device flag), the load writes the code
// file again from the compiled scripts, their texts as stored and only the valid addresses, and reads
// the list from it, the later names taken once; where the numbers agree the file stays as it was.
TEST_F(ScriptFiles260Test, AScriptWhoseValidAddressesChangedIsWrittenAgainBeforeItIsRead)
{
    struct Case
    {
        uint8_t secondDevice;
        bool rewritten;
    };
    const std::string first = StoredAddress(1, 100);
    for (const Case& row : {Case{2, false}, Case{200, true}})
    {
        ScriptValues stored = kTimer;
        stored.addresses = first + StoredAddress(row.secondDevice, 5);
        const std::string file = ScriptFile({stored});
        std::ofstream(StorePath(), std::ios::binary | std::ios::trunc) << file;
        m_compiler.SetScript(CompileFinding({1, 2}));
        const uint8_t secondDevice = row.secondDevice;
        const RecordingWindow::Script base = m_devices.GetScript();
        m_devices.SetScript(
            [base, secondDevice](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_GET_ADDRESS)
                    return base(message, wParam, lParam);
                auto& address = *reinterpret_cast<DeviceAddress*>(lParam);
                address.m_DeviceNumber = wParam == 1 ? 1 : secondDevice;
                address.m_AddressNumber = wParam == 1 ? 100 : 5;
                address.m_BitNumber = 255;
                return 1;
            });

        ScriptItemList read;
        ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1) << int(secondDevice);
        ASSERT_EQ(read.GetCount(), 1);
        EXPECT_EQ(read.At(0).m_SourceText, "TC1=CN2");
        ScriptValues rewritten = kTimer;
        rewritten.addresses = StoredAddress(1, 100, 0); // a device without the flag: its words as bit 0
        EXPECT_EQ(TempFolder::Read(StorePath()), row.rewritten ? ScriptFile({rewritten}) : file)
            << int(secondDevice);
        m_devices.SetScript(base);
    }
}

// After the compile, each address it found takes its handle's current text where the text names it as
// the device manager formats it ("D100" becomes the tag "Level"); an address whose texts agree changes
// nothing.
TEST_F(ScriptFiles260Test, ALoadedTextTakesTheCurrentTextsOfTheAddressesItUses)
{
    ScriptItemList list;
    list.Add(TakeOwnership(NewScriptRecord({2, "Timer", 1, 3, std::string(), "D100=D200+1"})));
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    m_compiler.SetScript(CompileFinding({100, 200}));
    const RecordingWindow::Script base = m_devices.GetScript();
    m_devices.SetScript(
        [base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_GET_ADDRESS)
                reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber = static_cast<uint32_t>(wParam);
            else if (message == WM_DM_FORMAT_ADDRESS_TEXT)
                reinterpret_cast<CString*>(lParam)->Format(
                    "D%u", reinterpret_cast<DeviceAddress*>(wParam)->m_AddressNumber);
            else if (message == WM_DM_GET_ADDRESS_TEXT)
                *reinterpret_cast<CString*>(lParam) = wParam == 100 ? "Level" : "D200";
            else
                return base(message, wParam, lParam);
            return 1;
        });
    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.At(0).m_SourceText, "Level=D200+1");
}

// Format 2.60's device lines are "device,address,bit,text", the text taking every comma after the
// third; they read back into the script's device list, each address registered.
TEST_F(ScriptFiles260Test, ScriptDatKeepsTheDeviceLinesInTheFormatsFourFields)
{
    ScriptItemList list;
    list.Add(TakeOwnership(NewScriptRecord(kTimer)));
    NamedArrayRecord device;
    device.m_Address.m_Station = 3; // no room in the line
    device.m_Address.m_Device = 1;
    device.m_Address.m_Address = 300;
    device.m_Address.m_Bit = 4;
    device.m_Kind = 1;
    device.m_WordCount = 2;
    device.m_Name = "Level, tank";
    list.At(0).m_FirstArray.Add(device);
    list.At(0).AddUse(1, 12, 3, "Lamp A");
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    {
        CIniFile data(File("Script.dat").c_str(), "SSG", 1);
        data.SetWholeFileMode(TRUE);
        ASSERT_TRUE(data.LoadWholeFile(FALSE));
        EXPECT_EQ(data.GetInt("DC", -1, "S1"), 1);
        EXPECT_EQ(data.GetString("DEV1", "", "S1"), "1,300,4,Level, tank");
        EXPECT_EQ(data.GetString("1", "", "S1"), "7,12,0,0,3,Lamp A");
    }
    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 1);
    ASSERT_EQ(read.At(0).m_FirstArray.GetSize(), 1);
    const NamedArrayRecord& back = read.At(0).m_FirstArray[0];
    EXPECT_EQ(back.m_Address.m_Device, 1);
    EXPECT_EQ(back.m_Address.m_Station, 0);
    EXPECT_EQ(back.m_Address.m_Address, 300u);
    EXPECT_EQ(back.m_Address.m_Bit, 4);
    EXPECT_EQ(back.m_Name, "Level, tank");
    EXPECT_EQ(m_devices.Count(WM_DM_REGISTER_ADDRESS), 1) << "registered with the device manager";
    EXPECT_EQ(read.At(0).m_Uses.GetSize(), 1);
}

// A code file whose table runs past its end, one cut short, or whose header size is below 4 or not 4
// and whole table entries: the load answers 0, appends nothing, and neither file changes.
TEST_F(ScriptFiles260Test, ADamagedCodeFileLoadsNothing)
{
    const std::string entry = ScriptBody(kTimer);
    const std::string cases[] = {
        ExpectedBytes().U32(4 + 8 * 1000).U16(2).U16(0).U32(0).Bytes(),
        ExpectedBytes().U32(12).U16(2).U16(0).U32(0).Raw(entry.substr(0, 20)).Bytes(),
        ExpectedBytes().U32(2).U32(0).Bytes(),
        ExpectedBytes().U32(13).U16(2).U16(0).U32(0).U8(0).Raw(entry).Bytes(),
    };
    for (const std::string& damaged : cases)
    {
        std::ofstream(StorePath(), std::ios::binary | std::ios::trunc) << damaged;
        ScriptItemList read;
        EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 0) << damaged.size();
        EXPECT_EQ(read.GetCount(), 0) << damaged.size();
        EXPECT_EQ(TempFolder::Read(StorePath()), damaged) << damaged.size();
    }
}

TEST_F(ScriptFiles260Test, TheCatalogGivesCategoriesAndFunctionCodes)
{
    std::ofstream(File("Functions.ini"), std::ios::binary)
        << "[CATEGORIES]\r\nITEMS=1\r\n1=Math\r\n"
           "[CATEGORY_Math]\r\nITEMS=1\r\n1=ADD\r\n"
           "[FUNCTION_ADD]\r\nNO_OF_LINES_DESCRIPTION=1\r\nDESCRIPTION_1=Adds\r\n"
           "NO_OF_LINES_FORMAT=1\r\nFORMAT_1=ADD(a,b)\r\n"
           "[ADD]\r\nDATA_TYPE=Bin16(+),bcd8,Word\r\nCODE=0x1A\r\nNO_PARAMETER=1,3\r\n";
    ScriptCatalog catalog;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, nullptr, &catalog), 1);
    const ScriptCategory* math = catalog.m_Categories.Find("Math");
    ASSERT_NE(math, nullptr);
    const ScriptFunctionEntry* add = math->m_Functions.Find("ADD");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->m_FormatLines[0], "ADD(a,b)");

    ScriptFunctionEntry function;
    function.m_Name = "ADD";
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG, nullptr, &function), 1);
    EXPECT_EQ(function.m_Code, 26);
    EXPECT_EQ(function.m_MinParameters, 1);
    EXPECT_EQ(function.m_MaxParameters, 3);
    ASSERT_EQ(function.m_DataTypes.GetSize(), 3);
    EXPECT_EQ(function.m_DataTypes[1], 5) << "BCD8, whatever its case";
    EXPECT_EQ(function.m_DataTypes[2], 0xFFFF) << "a name the table does not list";
}

// A script section lost whole, or its number, or one of its address lines: the section is read in its
// place (without uses or addresses; with its own; the line before in place of the lost one), and the
// script after it keeps its own.
TEST_F(ScriptFiles260Test, ALostMiddleSectionIsReadInItsPlace)
{
    LostScriptSection::ExpectEveryLossInPlace(
        File("Script.dat"), "SSG", "SC", LostScriptSection::DeviceLine::Four,
        [this](UINT request, ScriptItemList& list) { return Ask(request, nullptr, &list); });
}
} // namespace
