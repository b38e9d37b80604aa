// The stored script record: its image built from the layout, the data-type flags both ways, the
// image read back, its conversions from and to the script manager's record and the script order.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "ExpectedBytes.h"
#include "RecordingWindow.h"
#include "Records/SideFileRecords/CStoredScript.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SerializerSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace CStoredScriptTests
{
class CStoredScriptTest : public ::testing::Test
{
protected:
    CStoredScriptTest()
    {
        m_devices.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_GET_DEVICE_UNIT && message != WM_DM_GET_DEVICE_ADDRESS_KIND)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 0;
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }

    SlotTableProcess m_process;
    RecordingWindow m_devices;
};

TEST_F(CStoredScriptTest, ImageFollowsTheLayout)
{
    CStoredScript script;
    CByteArray code;
    for (uint8_t byte : {0xC0, 0x01, 0x02})
        code.Add(byte);
    script.SetCode(code);
    script.m_DataTypeFlags = CStoredScript::FlagsOfDataType(2);
    script.m_ScriptText = "A=1;";
    script.m_Value = 0x11223344;
    script.m_Name = "Start";
    UsedTagEntry tag;
    tag.m_DeviceNumber = 3;
    tag.m_AddressNumber = 100;
    tag.m_BitNumber = 0;
    script.UsedTags().Add(tag, 1, 1);
    ASSERT_EQ(script.UsedTags().GetCount(), 1u);

    ExpectedBytes expected;
    expected.U32(12 + 3 + 4 + 8).U32(8 + 4);
    expected.U32(3).U32(0).U8(2).U8(0).U16(0xA);
    expected.U8(0xC0).U8(0x01).U8(0x02);
    expected.U16(4).U16(0).Raw(std::string("A=1;\0\0\0\0", 8));
    expected.U8(3).U8(0).U8(0).U8(0).U32(100);
    expected.U32(0).U32(0x11223344);
    expected.Raw(std::string("Start\0\0\0", 8));
    const std::string image = ArchiveImage::Store([&](CArchive& ar) { script.Serialize(ar); });
    EXPECT_EQ(image, expected.Bytes());
    EXPECT_EQ(script.GetStoredSize(), image.size());

    CStoredScript loaded;
    ArchiveImage::Load(image, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_CodeLength, 3u);
    ASSERT_EQ(loaded.m_Code.GetSize(), 3);
    EXPECT_EQ(loaded.m_Code[0], 0xC0);
    EXPECT_EQ(loaded.m_ScriptText, "A=1;");
    EXPECT_EQ(loaded.m_Value, 0x11223344u);
    EXPECT_EQ(loaded.m_Name, "Start");
    EXPECT_EQ(CStoredScript::DataTypeOfFlags(loaded.m_DataTypeFlags), 2);
}

TEST_F(CStoredScriptTest, DataTypeFlagsBothWays)
{
    const uint16_t flags[] = {0x2, 0x3, 0xA, 0xB, 0x1, 0x9, 0xD};
    for (int32_t type = 0; type < 7; ++type)
    {
        EXPECT_EQ(CStoredScript::FlagsOfDataType(type), flags[type]) << type;
        EXPECT_EQ(CStoredScript::DataTypeOfFlags(flags[type]), type) << type;
    }
    EXPECT_EQ(CStoredScript::FlagsOfDataType(7), 0);
    EXPECT_EQ(CStoredScript::DataTypeOfFlags(0), -1);
    EXPECT_EQ(CStoredScript::DataTypeOfFlags(0x1D), 6) << "only the low four bits count";
    EXPECT_EQ(CStoredScript::StoredTextSize("ABCD"), 8u);
    EXPECT_EQ(CStoredScript::StoredTextSize(""), 4u);
}

TEST_F(CStoredScriptTest, ShortImageThrowsTheArchiveError)
{
    CStoredScript script;
    script.m_Name = "Stop";
    const std::string image = ArchiveImage::Store([&](CArchive& ar) { script.Serialize(ar); });
    CStoredScript loaded;
    bool thrown = false;
    try
    {
        ArchiveImage::Load(image.substr(0, image.size() - 6), [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        thrown = true;
        error->Delete();
    }
    EXPECT_TRUE(thrown);
}

constexpr uint32_t kRenamedTag = 7;  // a controller tag now called "NewTag"
constexpr uint32_t kPlainAddress = 8; // a device address whose text is its registered text

// A device manager that knows the two handles and steps multi-word uses, and a script manager that
// compiles what it is asked to with the answer the test sets.
class ScriptRecordConversionTest : public ::testing::Test
{
protected:
    ScriptRecordConversionTest()
        : m_devices(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  switch (message)
                  {
                  case WM_DM_GET_ADDRESS:
                  {
                      auto* address = reinterpret_cast<DeviceAddress*>(lParam);
                      address->m_DeviceNumber = wParam == kRenamedTag ? 5 : 3;
                      address->m_AddressNumber = wParam == kRenamedTag ? 40 : 100;
                      address->m_AddressKind = wParam == kRenamedTag ? 2 : 0;
                      return 1;
                  }
                  case WM_DM_FORMAT_ADDRESS_TEXT:
                      *reinterpret_cast<CString*>(lParam) =
                          reinterpret_cast<DeviceAddress*>(wParam)->m_AddressKind == 2 ? "T40" : "D100";
                      return 1;
                  case WM_DM_GET_ADDRESS_TEXT:
                      *reinterpret_cast<CString*>(lParam) = wParam == kRenamedTag ? "NewTag" : "D100";
                      return 1;
                  case WM_DM_NEXT_ADDRESS:
                      ++reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber;
                      return 1;
                  case WM_DM_GET_DEVICE_UNIT:
                  case WM_DM_GET_DEVICE_ADDRESS_KIND:
                      *reinterpret_cast<int32_t*>(lParam) = 0;
                      return 1;
                  default:
                      return 0;
                  }
              }),
          m_scripts(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_SCRIPT_COMPILE)
                      return 0;
                  m_compiledText = reinterpret_cast<DataBlockRecord*>(lParam)->GetSource();
                  return m_compileAnswer;
              })
    {
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
        m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_scripts.Handle());
    }

    static DataBlockRecord Script(const char* text, uint32_t dataType)
    {
        DataBlockRecord script;
        script.m_ScriptNumber = 12;
        script.m_Name = "Mixer";
        script.m_DataType = dataType;
        script.m_SourceText = text;
        for (uint8_t byte : {0x10, 0x20})
            script.m_Bytes.Add(byte);
        return script;
    }
    static void AddTag(DataBlockRecord& script, uint32_t handle, const char* text, uint32_t words = 1)
    {
        NamedArrayRecord entry;
        entry.m_AddressHandle = handle;
        entry.m_Name = text;
        entry.m_Kind = 1;
        entry.m_WordCount = words;
        script.m_FirstArray.Add(entry);
    }

    SlotTableProcess m_process;
    LRESULT m_compileAnswer = 1;
    CString m_compiledText;
    RecordingWindow m_devices;
    RecordingWindow m_scripts;
};

TEST_F(ScriptRecordConversionTest, ARenamedTagIsStoredUnderItsNewNameInTheTextAndTheTagList)
{
    DataBlockRecord script = Script("[OldTag]=[OldTag]+D100;", 2);
    AddTag(script, kRenamedTag, "[OldTag]");
    AddTag(script, kPlainAddress, "D100");
    CStoredScript stored;
    stored.FromScriptRecord(script);
    EXPECT_EQ(stored.m_ScriptText, "[NewTag]=[NewTag]+D100;");
    EXPECT_EQ(script.m_FirstArray[0].m_Name, "[NewTag]");
    EXPECT_EQ(script.m_FirstArray[1].m_Name, "D100") << "an address that kept its text is left";
    EXPECT_EQ(stored.m_Name, "Mixer");
    EXPECT_EQ(stored.m_DataTypeFlags, 0xA);
    ASSERT_EQ(stored.m_CodeLength, 2u);
    EXPECT_EQ(stored.m_Code[1], 0x20);
    EXPECT_EQ(stored.UsedTags().GetCount(), 4u) << "data type 2 uses two words of each address";
    EXPECT_EQ(stored.GetBlockSize(), 12u + 2u + 4u + CStoredScript::StoredTextSize(stored.m_ScriptText));
}

// The series' rules of the later formats' script file: the Seva scripts take the tags' current names,
// the Rask ones keep the text and the names as the script manager holds them.
TEST_F(ScriptRecordConversionTest, EachSeriesKeepsOrRenamesTheTagsOfTheText)
{
    const struct
    {
        const SerializerSeries* series;
        const char* text;
        const char* name;
    } rows[] = {{&kSevaSerializerSeries, "[NewTag]=[NewTag]+D100;", "[NewTag]"},
                {&kRaskSerializerSeries, "[OldTag]=[OldTag]+D100;", "[OldTag]"}};
    for (const auto& row : rows)
    {
        DataBlockRecord script = Script("[OldTag]=[OldTag]+D100;", 2);
        AddTag(script, kRenamedTag, "[OldTag]");
        AddTag(script, kPlainAddress, "D100");
        CStoredScript stored;
        stored.FromScriptRecord(script, StoredScriptRules::OfSeries(*row.series));
        EXPECT_EQ(stored.m_ScriptText, row.text) << row.series->name;
        EXPECT_EQ(script.m_FirstArray[0].m_Name, row.name) << row.series->name;
        EXPECT_EQ(stored.UsedTags().GetCount(), 4u) << row.series->name;
    }
}

TEST_F(ScriptRecordConversionTest, AScriptThatIsOnlyTheTagsAssignmentGetsTheBracketedNameInFront)
{
    DataBlockRecord script = Script("oldtag=5", 0);
    AddTag(script, kRenamedTag, "OldTag=5", 3);
    CStoredScript stored;
    stored.FromScriptRecord(script);
    EXPECT_EQ(stored.m_ScriptText, "[NewTag]=5");
    EXPECT_EQ(script.m_FirstArray[0].m_Name, "[NewTag]");
    EXPECT_EQ(stored.UsedTags().GetCount(), 3u) << "the entry's own word count";

    DataBlockRecord other = Script("A=1", 0);
    AddTag(other, kRenamedTag, "[Missing]");
    CStoredScript unchanged;
    unchanged.FromScriptRecord(other);
    EXPECT_EQ(unchanged.m_ScriptText, "A=1");
    EXPECT_EQ(other.m_FirstArray[0].m_Name, "[Missing]");
}

TEST_F(ScriptRecordConversionTest, TheScriptRecordComesBackAndIsCompiled)
{
    DataBlockRecord original = Script("X=1;", 5);
    CStoredScript stored;
    stored.FromScriptRecord(original);
    CStoredScript loaded;
    ArchiveImage::Load(ArchiveImage::Store([&](CArchive& ar) { stored.Serialize(ar); }),
                       [&](CArchive& ar) { loaded.Serialize(ar); });
    for (LRESULT answer : {1, 0})
    {
        m_compileAnswer = answer;
        DataBlockRecord back;
        back.SetCompiledFlag(7);
        loaded.ToScriptRecord(back);
        EXPECT_EQ(back.m_Name, "Mixer");
        EXPECT_EQ(back.m_DataType, 5u);
        EXPECT_EQ(back.m_SourceText, "X=1;");
        EXPECT_EQ(back.m_Bytes.GetSize(), 2);
        EXPECT_EQ(m_compiledText, "X=1;") << "the record is compiled filled";
        EXPECT_EQ(back.GetCompiledFlag(), answer == 1 ? 1u : 0u);
    }
    DataBlockRecord typeSeven = Script("", 7);
    CStoredScript unknownType;
    unknownType.FromScriptRecord(typeSeven);
    DataBlockRecord back;
    unknownType.ToScriptRecord(back);
    EXPECT_EQ(unknownType.m_DataTypeFlags, 0);
    EXPECT_EQ(static_cast<int32_t>(back.m_DataType), -1);
}

TEST(StoredScriptOrder, ScriptsAreSortedByNumber)
{
    const struct
    {
        std::vector<uint32_t> numbers, sorted;
    } cases[] = {{{5, 2, 9}, {2, 5, 9}}, {{}, {}}, {{4}, {4}}, {{3, 3, 1, 8, 0}, {0, 1, 3, 3, 8}}};
    for (const auto& c : cases)
    {
        ScriptItemList list;
        for (uint32_t number : c.numbers)
        {
            auto* script = new ScriptItemRecord;
            script->m_ScriptNumber = number;
            list.Add(TakeOwnership(script));
        }
        CStoredScript::SortScriptsByNumber(list);
        std::vector<uint32_t> order;
        for (int i = 0; i < list.GetCount(); ++i)
            order.push_back(list.At(i).m_ScriptNumber);
        EXPECT_EQ(order, c.sorted);
    }
}
// Scripts sharing a number stand in the file where the code file has always put them, which is not
// the order they were listed in: a save of the same list writes the same bytes.
TEST(StoredScriptOrder, ScriptsSharingANumberKeepTheirPlacesInTheFile)
{
    const uint32_t numbers[] = {0, 1, 0, 0, 2, 2, 0, 3};
    ScriptItemList list;
    for (size_t i = 0; i < std::size(numbers); ++i)
    {
        auto* script = new ScriptItemRecord;
        script->m_ScriptNumber = numbers[i];
        script->m_Name.Format("%c", static_cast<int>('a' + i));
        list.Add(TakeOwnership(script));
    }
    CStoredScript::SortScriptsByNumber(list);
    CString order;
    for (int i = 0; i < list.GetCount(); ++i)
        order += list.At(i).m_Name;
    EXPECT_EQ(order, "acdgbfeh");
}
} // namespace CStoredScriptTests
