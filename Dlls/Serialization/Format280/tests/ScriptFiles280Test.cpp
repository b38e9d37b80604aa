// The scripts of format 2.80 through each installed 2.80 library: the 4.10 code file with "Script.dat"
// in the 4.10 keys (the count "SSG" in section "SC"), each section the script of its place; a loaded
// text stays as stored, and a save writes the file back in the same keys.
#include <gtest/gtest.h>

#include <string>

#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "DataFiles410Goldens.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SectionKeyImage.h"
#include "SlotTable.h"

namespace
{
// Drain (2) and Tank (7), in the code file's number order; Tank's text names a timer and a counter.
const golden410::ScriptGolden kDrain = {2, "Drain", 4, 1, std::string(), "A=1"};
const golden410::ScriptGolden kTank = {7, "Tank", 3, 11, std::string("\x10\x20", 2), "TN1=TN2+CN1"};

// "Script.dat" of the two scripts as a 2.80 project holds it: a use of Drain on base screen 4 and its
// address of kind 1 with its word count, Tank's two addresses of kind 2 (word count 0, the second a
// bit).
const SectionKeys kScriptDat = {
    {"SC", {{"SSG", "2"}}},
    {"S1", {{"SID", "2"}, {"OC", "1"}, {"1", "1,4,0,0,8,Lamp TN"}, {"DC", "1"}, {"DEV1", "1,2,300,255,4,D300,1"}}},
    {"S2", {{"SID", "7"}, {"OC", "0"}, {"DC", "2"}, {"DEV1", "0,1,5,255,0,M5,2"}, {"DEV2", "0,1,6,3,0,M6,2"}}},
};

class ScriptFiles280 : public DataFiles410Fixture, public ::testing::WithParamInterface<const char*>
{
protected:
    ScriptFiles280() : DataFiles410Fixture(GetParam())
    {
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_SCRIPT_FILE_EXTENSION)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "scp";
                return 1;
            });
        HandOutAddressHandles();
        m_compiler.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_SCRIPT_COMPILE; });
        m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_compiler.Handle());
    }
    ~ScriptFiles280() override { Unregister(SLOT_SCRIPT_MANAGER); }

    RecordingWindow m_compiler;
};

TEST_P(ScriptFiles280, ScriptDatInThe410KeysIsReadByPlaceAndWrittenBackInThem)
{
    m_folder.Write("PRJ.scp", golden410::ScriptCodeFile({kDrain, kTank}));
    ASSERT_TRUE(WriteSectionKeys(File("Script.dat"), kScriptDat, true));

    ScriptItemList read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 2);
    ASSERT_EQ(read.At(0).m_Uses.GetSize(), 1) << "the first section's use";
    const auto& use = *static_cast<IndexedTextRecord*>(read.At(0).m_Uses[0]);
    EXPECT_EQ(use.m_Index, 0) << "code 1: a base screen";
    EXPECT_EQ(use.m_ScreenNumber, 4u);
    EXPECT_EQ(use.m_Text, "Lamp TN");
    ASSERT_EQ(read.At(0).m_FirstArray.GetSize(), 1);
    EXPECT_EQ(read.At(0).m_FirstArray[0].m_Address.m_Address, 300u);
    EXPECT_EQ(read.At(0).m_FirstArray[0].m_WordCount, 4u);
    EXPECT_EQ(read.At(0).m_FirstArray[0].m_AddressHandle, 101u) << "registered with the device manager";
    ASSERT_EQ(read.At(1).m_FirstArray.GetSize(), 2) << "the second section's addresses";
    EXPECT_EQ(read.At(1).m_FirstArray[1].m_Address.m_Bit, 3u);
    EXPECT_EQ(read.At(1).m_FirstArray[1].m_Kind, 2u);
    EXPECT_EQ(read.At(1).m_SourceText, "TN1=TN2+CN1") << "the text as stored: no timer or counter renamed";

    ASSERT_EQ(::DeleteFileA(File("Script.dat").c_str()), TRUE);
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &read), 1);
    EXPECT_EQ(ReadSectionKeys(File("Script.dat"), true), kScriptDat);
}

INSTANTIATE_TEST_SUITE_P(Series, ScriptFiles280,
                         ::testing::Values("Mivo\\MivoSerialization_280.dll", "Lobi\\LobiSerialization_280.dll",
                                           "Cimo\\CimoSerialization_280.dll", "Brax\\BraxSerialization_280.dll"));
} // namespace
