// The protocol manager through its slot: the built "Seva\SevaProtocolManager.dll" with recording
// stand-ins for the project database, the device manager, the trigger conditions, the hub, the dialog
// loader and the current serializer.
#include <gtest/gtest.h>

#include <string>

#include "CommandLength.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProtocolManager/ProtocolFilesDialogRecord.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Module.h"
#include "ProtocolFields.h"
#include "ProtocolFileName.h"
#include "InstallationFolder.h"
#include "RecordingWindow.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
// Each series has its own folder, and the library's name starts with the series: "Seva" gives
// "Seva\SevaProtocolManager.dll".
std::string LibraryPath(const std::string& series = "Seva")
{
    return InstalledFile(series + "\\" + series + "ProtocolManager.dll");
}

// The tests reach the manager only through its slot, so a message goes the same way as from
// another component.
LRESULT Ask(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_PROTOCOL_MANAGER, message, wParam, lParam);
}

template <class T> LPARAM Param(T& record)
{
    return reinterpret_cast<LPARAM>(&record);
}

// One protocol with one command: command handles 11 and 12, trigger condition 5 and a device-data item
// with the handles 21, 22 and 23.
CommInterfaceSetting* NewProtocol(const char* name)
{
    // The handles and the condition number all differ, so a recorded list shows which field each
    // value came from.
    auto* protocol = new CommInterfaceSetting;
    ProtocolFields::Name(*protocol) = name;
    auto* command = new UserCommSetting;
    command->m_CommandAddress1 = 11;
    command->m_CommandAddress2 = 12;
    // Not 0, so that UsesTriggerCondition holds for this command and condition 5 counts as used.
    command->m_Trigger.m_ConditionKind = 1;
    ProtocolFields::TriggerConditionNumber(*command) = 5;
    auto* item = new DeviceDataSubCommand;
    // The flags around the handles are all 1, a value that is none of the handles. A walk that
    // took a flag for a handle would show up in the recorded lists.
    item->m_DataFormat = 1;
    item->m_VariableLength = 1;
    item->m_DataAddress = 21;
    item->m_UseSecondAddress = 1;
    item->m_SecondAddress = 22;
    item->m_FormatOption = 1;
    item->m_LengthSource = 1;
    item->m_LengthAddress = 23;
    // The command owns the item and the protocol owns the command; the caller has only the
    // protocol left to hand over.
    command->m_SubCommands.Add(TakeOwnership(item));
    protocol->m_UserComms.Add(TakeOwnership(command));
    return protocol;
}

// Puts a recording window into each slot the manager talks to. Loading the library is left to the
// tests, because some must prepare scripts or other libraries first.
class ProtocolManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        // The slots are filled before any test loads the library, so that messages sent while it
        // starts up are recorded too.
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
        m_process.Table().RegisterSlot(SLOT_TRIGGER_CONDITIONS, m_triggers.Handle());
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_texts.Handle());
        m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, m_dialogs.Handle());
        m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, m_serializer.Handle());
        m_triggers.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_TRIG_GET_CONDITION)
                    return 1;
                // The condition is answered with two entries. Only the first is marked as an
                // address, so handle 31 should be found in it and the 99 of the other entry
                // ignored.
                TextValuesEntry address;
                address.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
                address.m_Values[1] = 31;
                TextValuesEntry other;
                other.m_Values[0] = 2;
                other.m_Values[1] = 99;
                reinterpret_cast<FigureTextRecord*>(lParam)->m_FirstTexts.Add(address);
                reinterpret_cast<FigureTextRecord*>(lParam)->m_FirstTexts.Add(other);
                return 1;
            });
    }
    // A separate step with a fatal assertion: without the library nothing would answer in the
    // manager's slot.
    void Load()
    {
        m_library = AfxLoadLibrary(LibraryPath().c_str());
        ASSERT_NE(m_library, nullptr) << LibraryPath();
    }
    // Runs before the fixture's members are destroyed, so the library is freed while the recording
    // windows and the slot table still exist.
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    // The device manager gets the handle in wParam, so the list of wParams is the list of handles
    // in the order they were sent.
    std::vector<WPARAM> Registered() const { return m_devices.WParamsOf(WM_DM_ADD_ADDRESS_USE); }
    std::vector<WPARAM> Withdrawn() const { return m_devices.WParamsOf(WM_DM_REMOVE_ADDRESS_USE); }

    // Declared first and so destroyed last, after the windows that are registered in its table.
    SlotTableProcess m_process;
    RecordingWindow m_database;
    RecordingWindow m_devices;
    RecordingWindow m_triggers;
    RecordingWindow m_texts;
    RecordingWindow m_dialogs;
    RecordingWindow m_serializer;
    // Stays null in a test that loads its libraries itself; TearDown then frees nothing.
    HINSTANCE m_library = nullptr;
};

TEST_F(ProtocolManagerTest, AddsTheBuiltInProtocolsThatTheInstalledDatabaseListsInTheirOrder)
{
    // Loaded before the manager, so that the manager can find the database's protocols whenever it
    // asks for them.
    HINSTANCE database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
    ASSERT_NE(database, nullptr);
    m_texts.SetScript(
        [](UINT, WPARAM number, LPARAM lParam) -> LRESULT
        {
            // The text repeats the number that was asked for, so the names below prove which
            // string numbers the manager uses.
            reinterpret_cast<CString*>(lParam)->Format("text %d", static_cast<int>(number));
            return 1;
        });
    Load();
    ASSERT_NE(GetSlotWindow(SLOT_PROTOCOL_MANAGER), nullptr);
    {
        // The inner block destroys the table and its protocols while both libraries are still
        // loaded.
        ProjectArraySetting table;
        EXPECT_EQ(Ask(WM_PROTO_GET_TABLE, 0, Param(table)), 1);
        ASSERT_EQ(table.m_Interfaces.GetSize(), 3) << "the database's protocols carry 16, 32 and 64";
        // All three share the first name, so only the second name shows that the order is kept.
        const char* secondNames[] = {"text 382", "text 383", "text 384"};
        for (int i = 0; i < 3; ++i)
        {
            auto* protocol = static_cast<CommInterfaceSetting*>(table.m_Interfaces[i]);
            EXPECT_STREQ(ProtocolFields::Name(*protocol), "text 377");
            EXPECT_STREQ(ProtocolFields::SecondName(*protocol), secondNames[i]);
        }
    }
    AfxFreeLibrary(database);
}

TEST_F(ProtocolManagerTest, EverySeriesBuildServesSlot24AndLeavesItWhenFreed)
{
    for (const char* series : {"Seva", "Rask", "Lobi", "Tavo"})
    {
        HINSTANCE library = AfxLoadLibrary(LibraryPath(series).c_str());
        ASSERT_NE(library, nullptr) << LibraryPath(series);
        {
            // The copies the library made go before the library does.
            ProjectArraySetting table;
            // The protocol carries the series' name, so a table left over from the series before
            // would be noticed.
            table.m_Interfaces.Add(TakeOwnership(NewProtocol(series)));
            EXPECT_EQ(Ask(WM_PROTO_SET_TABLE, 0, Param(table)), 1) << series;
            ProjectArraySetting copy;
            EXPECT_EQ(Ask(WM_PROTO_GET_TABLE, 0, Param(copy)), 1) << series;
            ASSERT_EQ(copy.m_Interfaces.GetSize(), 1) << series;
            EXPECT_STREQ(ProtocolFields::Name(*static_cast<CommInterfaceSetting*>(copy.m_Interfaces[0])),
                         series);
        }
        AfxFreeLibrary(library);
        // The slot must be empty again, or the next round could talk to a window whose code is
        // gone.
        EXPECT_EQ(GetSlotWindow(SLOT_PROTOCOL_MANAGER), nullptr) << series;
    }
}

TEST_F(ProtocolManagerTest, ReplacingTheTableMovesEveryHandleOnceAndSettingItMovesNone)
{
    Load();
    ProjectArraySetting table;
    table.m_Interfaces.Add(TakeOwnership(NewProtocol("P1")));
    EXPECT_EQ(Ask(WM_PROTO_SET_TABLE, 0, Param(table)), 1);
    // Setting a table stores it without telling the device manager and without reading a
    // condition; only replacing one moves the uses.
    EXPECT_TRUE(m_devices.Received().empty());
    EXPECT_EQ(m_triggers.Count(WM_TRIG_GET_CONDITION), 0);
    // A set keeps equal pairs once, so a single pair at the end means that all uses carried the
    // same kinds.
    std::set<std::pair<uint32_t, uint32_t>> kinds;
    m_devices.SetScript(
        [&kinds](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_ADD_ADDRESS_USE || message == WM_DM_REMOVE_ADDRESS_USE)
            {
                const auto* use = reinterpret_cast<const ReferenceUse*>(lParam);
                kinds.insert({use->m_UsageKind, use->m_SubKind});
            }
            return 0;
        });

    // Replacing takes the table in wParam, while setting and getting take it in lParam.
    EXPECT_EQ(Ask(WM_PROTO_REPLACE_TABLE, reinterpret_cast<WPARAM>(&table), 0), 1);
    // The order of the walk: the two command handles, the address 31 from the trigger condition,
    // then the item's three handles. The old and the new table are equal here, so the same list is
    // both withdrawn and registered.
    const std::vector<WPARAM> all = {11, 12, 31, 21, 22, 23};
    EXPECT_EQ(Withdrawn(), all);
    EXPECT_EQ(Registered(), all);
    EXPECT_EQ(kinds, (std::set<std::pair<uint32_t, uint32_t>>{{9u, 9u}}))
        << "the protocol's uses: kind and sub-kind 9";
    // The condition is given back by its own number, 5, and only once.
    EXPECT_EQ(m_triggers.WParamsOf(WM_TRIG_RELEASE_CONDITION), std::vector<WPARAM>{5});

    ProjectArraySetting copy;
    Ask(WM_PROTO_GET_TABLE, 0, Param(copy));
    ASSERT_EQ(copy.m_Interfaces.GetSize(), 1);
    EXPECT_STREQ(ProtocolFields::Name(*static_cast<CommInterfaceSetting*>(copy.m_Interfaces[0])), "P1");
}

TEST_F(ProtocolManagerTest, RemapReplacesTheTablesHandlesAndStoresTheChangedCondition)
{
    Load();
    ProjectArraySetting table;
    table.m_Interfaces.Add(TakeOwnership(NewProtocol("P1")));
    Ask(WM_PROTO_SET_TABLE, 0, Param(table));
    DeviceReplacementNotice request;
    // Three of the six handles are mapped, one from each source: the command, the item and the
    // condition. The handles 11, 21 and 23 have no entry and must stay as they are.
    request.m_Handles.SetAt(12, 112);
    request.m_Handles.SetAt(22, 122);
    request.m_Handles.SetAt(31, 131);
    EXPECT_EQ(Ask(WM_PROTO_REMAP_ADDRESSES, 0, Param(request)), 1);
    // The condition is kept by another component, so it has to be fetched, changed and stored
    // back; storing must come last.
    EXPECT_TRUE(ReceivedInOrder(m_triggers,
                                {WM_TRIG_GET_CONDITION, WM_TRIG_PREPARE_CONDITION, WM_TRIG_STORE_CONDITION}));
    // Text is asked for only once, for the condition's new handle 131. The changed handles in the
    // command and in the item need none.
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_GET_ADDRESS_TEXT), std::vector<WPARAM>{131});

    // Read back from the manager, because the table passed in above was copied and does not show
    // the change.
    ProjectArraySetting copy;
    Ask(WM_PROTO_GET_TABLE, 0, Param(copy));
    auto* command = static_cast<UserCommSetting*>(
        static_cast<CommInterfaceSetting*>(copy.m_Interfaces[0])->m_UserComms[0]);
    auto* item = static_cast<DeviceDataSubCommand*>(command->m_SubCommands[0]);
    EXPECT_EQ(command->m_CommandAddress1, 11u);
    EXPECT_EQ(command->m_CommandAddress2, 112u);
    EXPECT_EQ(item->m_DataAddress, 21u);
    EXPECT_EQ(item->m_SecondAddress, 122u);
    EXPECT_EQ(item->m_LengthAddress, 23u);
    // NewProtocol set each of the three to 1, so the sum stays 3 when none was remapped.
    EXPECT_EQ(item->m_UseSecondAddress + item->m_FormatOption + item->m_LengthSource, 3u) << "the flags are no handles";
    EXPECT_EQ(item->m_DataFormat, 1u);
    EXPECT_EQ(item->m_VariableLength, 1u);
}

// The type decides which input is used: the text for types 0, 1, 3 and 4, the number for 2, 5 and
// 6.
struct LengthCase
{
    int type;
    const char* text;
    uint16_t number;
    uint16_t expected;
};

SubCommand* NewItem(const LengthCase& c)
{
    // The item is created on the heap and returned as a plain pointer; the callers pass it to
    // TakeOwnership.
    SubCommand* item = SubCommand::Create(c.type);
    switch (c.type)
    {
    case 0:
    case 1:
        *ConstantTextOf(*item) = c.text;
        break;
    case 2:
        static_cast<DeviceDataSubCommand*>(item)->m_ItemWidth = c.number;
        // Fixed for all cases, so a width of 4 is expected to give 12 bytes.
        static_cast<DeviceDataSubCommand*>(item)->m_ItemCount = 3;
        break;
    case 3:
    case 4:
        // Written without adding a row first: a newly created table must already have one.
        static_cast<CharKeyTableSubCommand*>(item)->m_KeyTable[0].m_KeyText = c.text;
        break;
    case 5:
        static_cast<CheckCodeSubCommand*>(item)->m_CheckSize = c.number;
        break;
    default:
        static_cast<ByteCountSubCommand*>(item)->m_ByteCount = c.number;
    }
    return item;
}

TEST(CommandLength, AddsEachItemByItsType)
{
    const LengthCase cases[] = {
        {0, "ABCD", 0, 4}, {1, "ABC", 0, 2},   {1, "ABCD", 0, 2}, {2, "", 4, 12},
        {3, "xyz", 0, 3},  {4, "12345", 0, 3}, {5, "", 7, 7},     {6, "", 9, 9},
    };
    // Collects one item of each case, to show that the sum over mixed types equals the sum of the
    // single lengths: 4 + 2 + 2 + 12 + 3 + 3 + 7 + 9 = 42.
    UserCommSetting all;
    uint16_t total = 0;
    for (const LengthCase& c : cases)
    {
        UserCommSetting one;
        one.m_SubCommands.Add(TakeOwnership(NewItem(c)));
        EXPECT_EQ(CommandLength::Of(one), c.expected) << "type " << c.type << " " << c.text;
        all.m_SubCommands.Add(TakeOwnership(NewItem(c)));
        total = static_cast<uint16_t>(total + c.expected);
    }
    EXPECT_EQ(CommandLength::Of(all), total);
    EXPECT_EQ(CommandLength::Of(UserCommSetting()), 0);
    // The row the table starts with is removed, to reach the branch that answers 0 before it reads
    // the first key.
    CharKeyTableSubCommand emptyTable;
    emptyTable.m_KeyTable.RemoveAll();
    EXPECT_EQ(CommandLength::OfItem(emptyTable), 0);
}

TEST_F(ProtocolManagerTest, AnswersTheCommandLength)
{
    Load();
    UserCommSetting command;
    // Three hexadecimal digits count as two bytes, which remain part of the sum below.
    command.m_SubCommands.Add(TakeOwnership(NewItem({1, "ABC", 0, 2})));
    uint32_t length = 0;
    Ask(WM_PROTO_GET_COMMAND_LENGTH, reinterpret_cast<WPARAM>(&command), Param(length));
    EXPECT_EQ(length, 2u);
    // 65536 + 1500 bytes: a 16-bit sum would wrap to 1500 and pass the length limit.
    auto* big = new ByteCountSubCommand;
    big->m_ByteCount = 65536;
    command.m_SubCommands.Add(TakeOwnership(big));
    // 2996 digits are 1498 bytes; with the 2 bytes already there they make the 1500 above 65536.
    const std::string digits(2996, 'A');
    command.m_SubCommands.Add(TakeOwnership(NewItem({1, digits.c_str(), 0, 0})));
    Ask(WM_PROTO_GET_COMMAND_LENGTH, reinterpret_cast<WPARAM>(&command), Param(length));
    // 67036 in all, which fits only a length of more than 16 bits.
    EXPECT_EQ(length, 2u + 65536u + 1498u);
}

TEST(ProtocolFileName, RefusesNamesThatLeaveTheFolderOrNameADevice)
{
    // "My.proto" and "COMX" mark the border: a dot inside a name is allowed, and COM is reserved
    // only with a digit after it. "COM9 " already fails for its last character.
    const struct
    {
        const char* name;
        bool plain;
    } cases[] = {
        {"Protocol A", true}, {"My.proto", true}, {"", false},    {"..\\x", false}, {"..", false},
        {"a\\b", false},      {"a/b", false},     {"C:x", false}, {"CON", false},   {"con.usr", false},
        {"LPT1", false},      {"COM9 ", false},   {"COMX", true}, {"a?", false},    {"trailing.", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProtocolFileName::IsPlainFileName(c.name), c.plain) << c.name;
}

// Adds a temporary user folder and a serializer that writes no file but notes the path it was
// given. What the manager itself does on disk, such as making the folder, is real.
class ProtocolFileSaveTest : public ProtocolManagerTest
{
protected:
    void SetUp() override
    {
        ProtocolManagerTest::SetUp();
        // Only the path is set, the folder is not made: the first save has to create it.
        m_folderPath = CString(m_folder.Path().c_str()) + "Protocols";
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_USER_PROTOCOL_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_folderPath;
                else if (message == WM_PDB_GET_PROTOCOL_FILE_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "usr";
                else
                    return 0;
                return 1;
            });
        m_serializer.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_WRITE_TEMPLATE_FILE)
                    return 0;
                m_writtenPath = ProtocolFields::FilePath(*reinterpret_cast<CommInterfaceSetting*>(lParam));
                // Read at each call, so a test can switch between a failed and a successful write
                // without a new script.
                return m_writeAnswer;
            });
        Load();
    }
    // Asks the manager itself; only the answer 1 counts as found, and the record that comes back
    // is not looked at.
    bool InFileMap(const char* name)
    {
        CString key(name);
        CommInterfaceSetting found;
        return Ask(WM_PROTO_LOOKUP, reinterpret_cast<WPARAM>(&key), Param(found)) == 1;
    }

    TempFolder m_folder;
    CString m_folderPath;
    CString m_writtenPath;
    LRESULT m_writeAnswer = 1;
};

TEST_F(ProtocolFileSaveTest, WritesIntoTheFolderAndKeepsAMapEntryOnlyAfterSuccess)
{
    CommInterfaceSetting protocol;
    ProtocolFields::Name(protocol) = "Line";
    // Without this mark a save ends after the write and never reaches the file map.
    ProtocolFields::Mark(protocol) = PROTO_MARK_FROM_FILE_MAP;
    m_writeAnswer = 0;
    EXPECT_EQ(Ask(WM_PROTO_SAVE_FILE, 0, Param(protocol)), 0) << "the write failed";
    EXPECT_FALSE(InFileMap("Line"));
    // The mark is set to 0 during the save and has to be back even after a failed write.
    EXPECT_EQ(ProtocolFields::Mark(protocol), PROTO_MARK_FROM_FILE_MAP);

    m_writeAnswer = 1;
    EXPECT_EQ(Ask(WM_PROTO_SAVE_FILE, 0, Param(protocol)), 1);
    EXPECT_STREQ(m_writtenPath, m_folderPath + "\\Line.usr");
    EXPECT_TRUE(::GetFileAttributesA(m_folderPath) & FILE_ATTRIBUTE_DIRECTORY) << "the folder was made";
    EXPECT_TRUE(InFileMap("Line"));
}

TEST_F(ProtocolFileSaveTest, AFolderThatCannotBeMadeAnswersZeroAndWritesNothing)
{
    // Two parent levels are missing, and CreateDirectoryA makes only the last level of a path, so
    // the folder cannot be made.
    m_folderPath = CString(m_folder.Path().c_str()) + "missing\\deeper\\Protocols";
    CommInterfaceSetting protocol;
    ProtocolFields::Name(protocol) = "Line";
    ProtocolFields::Mark(protocol) = PROTO_MARK_FROM_FILE_MAP;
    EXPECT_EQ(Ask(WM_PROTO_SAVE_FILE, 0, Param(protocol)), 0);
    // The folder is checked before the serializer is asked, so no write may have been tried.
    EXPECT_EQ(m_serializer.Count(WM_SER_WRITE_TEMPLATE_FILE), 0);
    EXPECT_FALSE(InFileMap("Line"));
}

TEST_F(ProtocolFileSaveTest, NamesThatAreNoPlainFileNameAreRefusedBeforeAnyWrite)
{
    // One name for each way to be refused: going up, a drive, a subfolder and a reserved device.
    for (const char* name : {"..\\..\\evil", "C:evil", "sub\\evil", "NUL"})
    {
        CommInterfaceSetting protocol;
        ProtocolFields::Name(protocol) = name;
        EXPECT_EQ(Ask(WM_PROTO_SAVE_FILE, 0, Param(protocol)), 0) << name;
    }
    EXPECT_EQ(m_serializer.Count(WM_SER_WRITE_TEMPLATE_FILE), 0);
}

TEST_F(ProtocolFileSaveTest, AnExistingFileAsksAgainWhenTheRenameGoesBack)
{
    ::CreateDirectoryA(m_folderPath, nullptr);
    int existsQuestions = 0;
    // Says that every path exists, which leads to the overwrite question. It never fills in the
    // folder answer, so the folder made above is accepted through its file attributes.
    RecordingWindow hub([](UINT message, WPARAM, LPARAM) -> LRESULT
                        { return message == WM_HUB_PATH_EXISTS ? 1 : 0; });
    m_process.Table().RegisterSlot(SLOT_HUB, hub.Handle());
    m_dialogs.SetScript(
        [&](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            auto* entry = reinterpret_cast<CommInterfaceSetting*>(lParam);
            EXPECT_EQ(ProtocolFields::StateFlags(*entry), ProtocolFields::STATE_IN_FILE_DIALOG);
            if (code == DLG_PROTOCOL_FILE_EXISTS)
            {
                ++existsQuestions;
                // The first question is answered with 0, rename, and the second with 1, overwrite.
                ProtocolFields::StateFlags(*entry) = existsQuestions == 1 ? 0 : 1;
                return 1;
            }
            return 2; // the rename dialog goes back
        });
    CommInterfaceSetting protocol;
    ProtocolFields::Name(protocol) = "Line";
    EXPECT_EQ(Ask(WM_PROTO_SAVE_FILE, 0, Param(protocol)), 1);
    // The local window is destroyed at the end of this test, so the slot gets its former window
    // back first.
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
    EXPECT_EQ(existsQuestions, 2);
    // Going back from the rename leads to the first question again, not to a cancelled save.
    EXPECT_EQ(
        m_dialogs.WParamsOf(WM_DLGLOADER_RUN_DIALOG),
        (std::vector<WPARAM>{DLG_PROTOCOL_FILE_EXISTS, DLG_PROTOCOL_FILE_RENAME, DLG_PROTOCOL_FILE_EXISTS}));
}

TEST_F(ProtocolFileSaveTest, TheFilesDialogAddsChangesAndDeletesAndAppendsTheChosen)
{
    // Saved through the manager, because the map gets its entries only from a save or from the
    // dialog. No file is written here, so deleting the entry finds none to remove.
    CommInterfaceSetting saved;
    ProtocolFields::Name(saved) = "Old";
    ProtocolFields::Mark(saved) = PROTO_MARK_FROM_FILE_MAP;
    ASSERT_EQ(Ask(WM_PROTO_SAVE_FILE, 0, Param(saved)), 1);
    m_dialogs.SetScript(
        [](UINT, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* dialog = reinterpret_cast<ProtocolFilesDialogRecord*>(lParam);
            void* old = nullptr;
            EXPECT_TRUE(dialog->m_Entries.Lookup("Old", old));
            ProtocolFields::StateFlags(*static_cast<CommInterfaceSetting*>(old)) =
                ProtocolFields::STATE_DELETED;
            auto* added = new CommInterfaceSetting;
            ProtocolFields::Name(*added) = "New";
            ProtocolFields::StateFlags(*added) = ProtocolFields::STATE_NEW;
            dialog->m_Entries.SetAt("New", added);
            // The order matters: "New" is found and appended first, then "Old" fails because its
            // deletion has already been applied.
            dialog->m_ChosenNames.Add("New");
            dialog->m_ChosenNames.Add("Old");
            return 1;
        });
    ProtocolChoiceRecord choice;
    EXPECT_EQ(Ask(WM_PROTO_EDIT, PROTO_EDIT_CHOOSE_SEVERAL, Param(choice)), 0) << "a chosen name was deleted";
    ASSERT_EQ(choice.m_Protocols.GetSize(), 1) << "the entries appended so far stay";
    // The dialog marked the entry as new; the map's copy, and so the chosen one, must carry no
    // state.
    EXPECT_EQ(ProtocolFields::StateFlags(*static_cast<CommInterfaceSetting*>(choice.m_Protocols[0])), 0u);
    EXPECT_TRUE(InFileMap("New"));
    EXPECT_FALSE(InFileMap("Old"));
}

TEST_F(ProtocolFileSaveTest, ADeletedEntryWithAnUnsafeNameDeletesNoFile)
{
    // Beside the "Protocols" folder, exactly where "..\outside" with the extension "usr" would
    // lead.
    const CString outside = CString(m_folder.Path().c_str()) + "outside.usr";
    HANDLE file = ::CreateFileA(outside, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ::CloseHandle(file);
    m_dialogs.SetScript(
        [&](UINT, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* entry = new CommInterfaceSetting;
            // The entry names a real file by its full path, so only the check of the name can keep
            // that file from being deleted.
            ProtocolFields::Name(*entry) = "..\\outside";
            ProtocolFields::FilePath(*entry) = outside;
            ProtocolFields::StateFlags(*entry) = ProtocolFields::STATE_DELETED;
            reinterpret_cast<ProtocolFilesDialogRecord*>(lParam)->m_Entries.SetAt("..\\outside", entry);
            return 1;
        });
    // This mode passes no record, which only the two choosing modes require. The dialog answered
    // 1, yet the refused deletion turns the result into 0.
    EXPECT_EQ(Ask(WM_PROTO_EDIT, PROTO_EDIT_FILES_ONLY, 0), 0);
    EXPECT_NE(::GetFileAttributesA(outside), INVALID_FILE_ATTRIBUTES);
}
} // namespace
