// The device manager with each installed library that records address uses with it: the script,
// protocol and message managers and the project manager's settings. Each use arrives filed as the
// sender meant it: usage kind, sub-kind, number and index; its withdrawal takes away that use.
#include "InstalledPair.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Communication/UserCommSetting.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Scripts/ScriptItemList.h"

namespace AddressUsesTests
{
class AddressUses : public InstalledPair
{
protected:
    void SetUp() override
    {
        Load({"Seva\\SevaDeviceManager.dll"});
        OpenDeviceType();
        m_first = RegisterAddress("D100");
        m_second = RegisterAddress("D200");
        ASSERT_NE(m_first, 0u);
        ASSERT_NE(m_second, 0u);
    }
    uint32_t m_first = 0;
    uint32_t m_second = 0;
};

TEST_F(AddressUses, TheScriptManagersReferencesAreFiledUnderItsOwnKind)
{
    Load({"Seva\\SevaScriptManager.dll"});
    RecordingWindow serializer(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SER_LOAD_SCRIPT_FILE)
                return 0;
            auto* script = new ScriptItemRecord;
            script->m_ScriptNumber = 3;
            script->m_Name = "Counter";
            script->m_SourceText = "[D100] = [D100] + 1;";
            NamedArrayRecord reference;
            reference.m_AddressHandle = m_first;
            reference.m_Name = "D100";
            script->m_FirstArray.Add(reference);
            reinterpret_cast<ScriptItemList*>(lParam)->Add(TakeOwnership(script));
            return 1;
        });
    Stand(SLOT_CURRENT_SERIALIZER, serializer);
    ASSERT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE, SCRIPT_LOAD_PLAIN, 0), 1);

    ASSERT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_REREGISTER_ADDRESSES, 0, 0), 1);
    EXPECT_EQ(FiledUses(m_first), (std::vector<FiledUse>{{6, 6, 0, 0}}));
    ASSERT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_REREGISTER_ADDRESSES, 0, 0), 1);
    EXPECT_EQ(FiledUses(m_first), (std::vector<FiledUse>{{6, 6, 0, 0}})) << "withdrawn before it is registered again";
}

TEST_F(AddressUses, TheProtocolManagersCommandAddressesAreFiledUnderItsOwnKind)
{
    Load({"Seva\\SevaProtocolManager.dll"});
    ProjectArraySetting table;
    auto* protocol = new CommInterfaceSetting;
    auto* command = new UserCommSetting;
    command->m_CommandAddress1 = m_first;
    command->m_CommandAddress2 = m_second;
    protocol->m_UserComms.Add(TakeOwnership(command));
    table.m_Interfaces.Add(TakeOwnership(protocol));

    ASSERT_EQ(SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_REPLACE_TABLE, reinterpret_cast<WPARAM>(&table), 0), 1);
    EXPECT_EQ(FiledUses(m_first), (std::vector<FiledUse>{{9, 9, 0, 0}}));
    EXPECT_EQ(FiledUses(m_second), (std::vector<FiledUse>{{9, 9, 0, 0}}));
    ProjectArraySetting empty;
    ASSERT_EQ(SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_REPLACE_TABLE, reinterpret_cast<WPARAM>(&empty), 0), 1);
    EXPECT_TRUE(FiledUses(m_first).empty()) << "the old table's uses are withdrawn";
    EXPECT_TRUE(FiledUses(m_second).empty());
}

TEST_F(AddressUses, TheMessageManagersLanguageDeviceIsFiledUnderItsOwnKind)
{
    Load({"Seva\\SevaMessageManager.dll"});
    CMessageTextList languages;
    ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&languages), 0), 1);
    languages.m_SwitchAddress = m_first;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&languages), 0);
    EXPECT_EQ(FiledUses(m_first), (std::vector<FiledUse>{{7, 7, 0, 0}}));

    EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_REFRESH_LANGUAGE_DEVICE, 0, 0), 1)
        << "the withdrawal found the use it files";
    EXPECT_EQ(FiledUses(m_first), (std::vector<FiledUse>{{7, 7, 0, 0}}));
    languages.m_SwitchAddress = m_second;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&languages), 0);
    EXPECT_TRUE(FiledUses(m_first).empty());
    EXPECT_EQ(FiledUses(m_second), (std::vector<FiledUse>{{7, 7, 0, 0}}));
}

TEST_F(AddressUses, TheProjectManagersAlarmLogAddressesAreFiledByAreaRowAndColumn)
{
    Load({"Seva\\SevaProjectManager.dll"});
    uint32_t control = 0;
    uint32_t cell = 0;
    RecordingWindow dialogs(
        [&control, &cell](UINT, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto& alarms = *reinterpret_cast<CellTableSetting*>(lParam);
            alarms.RowsInUse() = 2;
            alarms.m_SingleChannelAddress = 0; // bit channels: an address a cell
            alarms.m_AlarmTag1 = control;
            alarms.m_Cells[static_cast<int>(alarms.m_ColumnCount + 2)].AddressHandle() = cell; // row 1, column 2
            return IDOK;
        });
    Stand(SLOT_DIALOG_LOADER, dialogs);

    control = m_first;
    cell = m_second;
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, 0), IDOK);
    EXPECT_EQ(FiledUses(m_first), (std::vector<FiledUse>{{17, 17, 0, 0}}));
    EXPECT_EQ(FiledUses(m_second), (std::vector<FiledUse>{{18, 18, 2, 2}}));
    control = 0;
    cell = 0;
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, 0), IDOK);
    EXPECT_TRUE(FiledUses(m_first).empty());
    EXPECT_TRUE(FiledUses(m_second).empty());
}
} // namespace AddressUsesTests
