// The installed "Brax\BraxSerialization_200.dll" beside the installed Brax device manager, screen-object
// library and representation manager, with stand-ins for the project database, the font, picture and
// project managers: a base screen of the alarm parts is read (1026) into the screen-object library, the
// representation manager takes their design layers, and each part's record there holds its addresses as
// the device manager names them, its entries and values, and its texts; a list of more entries than it
// holds refuses the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlarmGoldens200.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenFile200Golden.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace InstalledManagers200Test
{
// "D" of the Modbus definitions, which counts in decimal: the number's hexadecimal digits are its decimal
// ones, so that 0x100 is "D 00100" and a number with a digit above 9 is refused.
constexpr uint8_t kDataRegister = 0x10;

const char* const kLibraries[] = {"Brax\\BraxDeviceManager.dll", "Brax\\BraxScreenEntities.dll",
                                  "Brax\\BraxRepresentationManager.dll", "Brax\\BraxSerialization_200.dll"};

std::string AddressText(uint32_t handle)
{
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return static_cast<LPCSTR>(text);
}

AlarmGoldens200::AlarmListDisplay ListOfDataRegisters()
{
    AlarmGoldens200::AlarmListDisplay display;
    display.listAddress = {kDataRegister, 255, 0x100};
    display.entries[0].address = {kDataRegister, 255, 0x200};
    display.entries[1].address = {kDataRegister, 255, 0x300};
    return display;
}

class InstalledManagers200 : public ::testing::Test
{
protected:
    InstalledManagers200()
    {
        m_services.m_formatVersion = 2.0f;
        m_pictures.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    }
    void SetUp() override
    {
        for (const char* file : kLibraries)
        {
            HINSTANCE library = AfxLoadLibrary(InstalledFile(file).c_str());
            ASSERT_NE(library, nullptr) << file;
            m_libraries.push_back(library);
        }
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        CString designs = InstalledFile("Lib\\Parts").c_str();
        ASSERT_EQ(
            SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0), 1);
    }
    void TearDown() override
    {
        for (auto library = m_libraries.rbegin(); library != m_libraries.rend(); ++library)
            AfxFreeLibrary(*library);
    }

    LRESULT Load(ScreenFileRequest& request, const std::vector<golden200::StoredPart>& parts)
    {
        golden200::ScreenBytes screen;
        screen.parts = parts;
        request.m_ScreenKind = screen.kind;
        request.m_FilePath = m_folder.Write("S0001.scr", screen.Build()).c_str();
        request.OwnerScreenKey() = 0x0042;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
    }
    // The references of the request's objects, in order.
    static std::vector<uint32_t> References(const ScreenFileRequest& request)
    {
        std::vector<uint32_t> references;
        for (int i = 0; i < request.m_Objects.GetItemCount(); ++i)
            if (request.m_Objects.GetObjectReference(i) != 0)
                references.push_back(request.m_Objects.GetObjectReference(i));
        return references;
    }

    ServiceDoubles m_services;
    RecordingWindow m_pictures;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::vector<HINSTANCE> m_libraries;
};

TEST_F(InstalledManagers200, TheAlarmPartsReachTheScreenObjectLibraryWithTheirAddressesAndTexts)
{
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, {{AlarmGoldens200::AlarmListDisplayBytes(ListOfDataRegisters()), 2, 29, 10, 20},
                             {AlarmGoldens200::AlarmLogBytes({}), 2, 31, 30, 40}}),
              1);
    const std::vector<uint32_t> references = References(request);
    ASSERT_EQ(references.size(), 2u);

    AlarmListDisplayRecord list;
    ASSERT_EQ(
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, references[0], reinterpret_cast<LPARAM>(&list)),
        1);
    EXPECT_EQ(list.m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(list.m_EndPoint, CPoint(129, 99));
    EXPECT_EQ(AddressText(AlarmListFields::Address(list)), "D 00100");
    ASSERT_EQ(list.m_FlagTables.GetSize(), 2);
    EXPECT_EQ(AddressText(list.m_FlagTables[0].WordAddressHandle()), "D 00200");
    EXPECT_EQ(AddressText(list.m_FlagTables[1].WordAddressHandle()), "D 00300");
    EXPECT_EQ(list.m_FlagTables[0].UsedFlags()[2], 1);
    EXPECT_EQ(list.m_FlagTables[0].SecondFlags()[15], 1);
    ASSERT_EQ(list.m_Values.GetSize(), 32);
    EXPECT_EQ(list.m_Values[17], static_cast<uint32_t>(-200));

    AlarmLogRecord log;
    ASSERT_EQ(
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, references[1], reinterpret_cast<LPARAM>(&log)), 1);
    EXPECT_EQ(log.m_StartPoint, CPoint(30, 40));
    EXPECT_EQ(log.m_EndPoint, CPoint(229, 139));
    EXPECT_EQ(log.m_Columns[0].m_Title, "Date");
    EXPECT_EQ(log.m_Columns[3].m_Title, "State");
    EXPECT_EQ(log.m_Columns[0].m_Width, 3u); // the mode of group flags 0x19
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&request));
}

TEST_F(InstalledManagers200, AListOfMoreEntriesThanItHoldsRefusesTheScreen)
{
    AlarmGoldens200::AlarmListDisplay tooMany = ListOfDataRegisters();
    tooMany.entries.resize(65, tooMany.entries[0]);
    ScreenFileRequest request;
    EXPECT_EQ(Load(request, {{AlarmGoldens200::AlarmLogBytes({}), 2, 31, 30, 40},
                             {AlarmGoldens200::AlarmListDisplayBytes(tooMany), 2, 29, 10, 20}}),
              0);
    EXPECT_TRUE(References(request).empty());
}
} // namespace InstalledManagers200Test
