// The device and script managers with the installed screen-object library: the refresh of every use
// (before the device browser deletes the addresses no one uses, and the script browser the scripts)
// drops every use and has each object of a screen open in the editor register its own again. A
// command or a word button registers again the addresses its record holds, a script command the script
// it runs, and a multi-function part those of its actions, in its own name: each once, however often
// the refresh runs, and a released part leaves none behind.
#include "InstalledPair.h"

#include <memory>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/Scripts/ScriptItemList.h"

namespace CommandAddressRefreshTests
{
constexpr uint32_t kScreenKey = 30;
constexpr uint32_t kObjectNumber = 9;
constexpr int32_t kScript = 3;

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// A command of the kind on the screen at (5, 6)-(25, 26) whose member holds the address, with the flag
// that says the member is used, where it has one, set.
template <class Command>
Command* Placed(int32_t typeCode, uint32_t Command::*address, uint32_t handle,
                uint32_t Command::*used = nullptr)
{
    auto* command = new Command;
    command->m_TypeCode = typeCode;
    command->m_OwnerKey = kScreenKey;
    command->m_StartPoint = CPoint(5, 6);
    command->m_EndPoint = CPoint(25, 26);
    command->*address = handle;
    if (used != nullptr)
        command->*used = 1;
    return command;
}

BitCommandRecord* BitCommand(uint32_t handle)
{
    return Placed(TYPE_BIT_COMMAND, &BitCommandRecord::m_TargetAddress, handle);
}

WordCommandRecord* WordCommand(uint32_t handle)
{
    WordCommandRecord* command = Placed(TYPE_WORD_COMMAND, &WordCommandRecord::m_ValueAddress, handle);
    command->m_WriteMode = 1;
    return command;
}

ScreenCommandRecord* ScreenCommand(uint32_t handle)
{
    return Placed(TYPE_SCREEN_COMMAND, &ScreenCommandRecord::m_AddressA, handle,
                  &ScreenCommandRecord::m_UseAddressA);
}

template <class Command> Command* CommonAddressCommand(uint32_t handle, int32_t typeCode)
{
    return Placed<Command>(typeCode, &Command::m_ReferenceHandle, handle);
}

TimerRecord* Timer(uint32_t handle)
{
    return Placed(TYPE_TIMER, &TimerRecord::m_ValueAddress, handle, &TimerRecord::m_ValueFlag);
}

std::unique_ptr<DataRecord> Own(DataRecord* record)
{
    return std::unique_ptr<DataRecord>(record);
}

// A multi-function command whose only action uses the address.
std::unique_ptr<DataRecord> WithAction(MultiFunctionCommandRecord* owner, PartsRecord* action)
{
    owner->m_SubOperations.Add(action);
    return Own(owner);
}

// A multi button whose second action uses the address, after a bit action that uses none.
std::unique_ptr<DataRecord> WithAction(MultiButtonRecord* owner, PartsRecord* action)
{
    owner->m_SubOperations.Add(BitCommand(0));
    owner->m_SubOperations.Add(action);
    return Own(owner);
}

MultiButtonRecord* MultiButton()
{
    auto* button = new MultiButtonRecord;
    button->m_OwnerKey = kScreenKey;
    button->m_StartPoint = CPoint(5, 6);
    button->m_EndPoint = CPoint(60, 40);
    return button;
}

MultiFunctionCommandRecord* MultiFunctionCommand()
{
    return CommonAddressCommand<MultiFunctionCommandRecord>(0, TYPE_MULTI_FUNCTION_COMMAND);
}

// A part that uses the address only where the row says.
struct RefreshedPart
{
    const char* where; // the kind and the member that holds the address
    std::unique_ptr<DataRecord> (*make)(uint32_t handle);
};

std::string NameOf(const ::testing::TestParamInfo<RefreshedPart>& info)
{
    return info.param.where;
}

void PrintTo(const RefreshedPart& part, std::ostream* out)
{
    *out << part.where;
}

const RefreshedPart kParts[] = {
    {"BitCommandTarget", [](uint32_t h) { return Own(BitCommand(h)); }},
    {"WordCommandValue", [](uint32_t h) { return Own(WordCommand(h)); }},
    {"ScreenCommandNumber", [](uint32_t h) { return Own(ScreenCommand(h)); }},
    {"PrintCommandCommon",
     [](uint32_t h) { return Own(CommonAddressCommand<PrintCommandRecord>(h, TYPE_PRINT_COMMAND)); }},
    {"ScriptCommandCommon",
     [](uint32_t h) { return Own(CommonAddressCommand<ScriptCommandRecord>(h, TYPE_SCRIPT_COMMAND)); }},
    {"TimerValue", [](uint32_t h) { return Own(Timer(h)); }},
    {"MultiFunctionCommandCommon", [](uint32_t h)
     { return Own(CommonAddressCommand<MultiFunctionCommandRecord>(h, TYPE_MULTI_FUNCTION_COMMAND)); }},
    {"MultiFunctionCommandWordAction",
     [](uint32_t h) { return WithAction(MultiFunctionCommand(), WordCommand(h)); }},
    {"MultiFunctionCommandScreenAction",
     [](uint32_t h) { return WithAction(MultiFunctionCommand(), ScreenCommand(h)); }},
    {"WordButtonTarget",
     [](uint32_t h) { return Own(Placed(TYPE_WORD_BUTTON, &WordButtonRecord::m_TargetAddress, h)); }},
    {"MultiButtonBitAction", [](uint32_t h) { return WithAction(MultiButton(), BitCommand(h)); }},
    {"MultiButtonWordAction", [](uint32_t h) { return WithAction(MultiButton(), WordCommand(h)); }},
    {"MultiButtonPrintAction", [](uint32_t h)
     { return WithAction(MultiButton(), CommonAddressCommand<PrintCommandRecord>(h, TYPE_PRINT_COMMAND)); }},
};

// A part of the row made on the screen, as a screen load hands it over: its use is filed once; the
// refresh's start drops every use, and each refresh files it once again; the part released leaves none.
class RefreshTest : public InstalledPair, public ::testing::WithParamInterface<RefreshedPart>
{
protected:
    // The object numbers of the uses of what the part refers to, one for each use filed.
    virtual std::vector<int32_t> Uses() const = 0;

    void ExpectEachRefreshRegistersOnce(uint32_t handle, int owner, UINT clear, UINT refresh)
    {
        const std::vector<int32_t> once = {static_cast<int32_t>(kObjectNumber)};
        std::unique_ptr<DataRecord> record = GetParam().make(handle);
        const uint32_t part = CreateFromRecord(*record, static_cast<int32_t>(kObjectNumber << 16));
        ASSERT_NE(part, 0u);
        ASSERT_EQ(Uses(), once) << "the part loaded on its screen";

        ScreenObjectRecord list = OnePartList(kScreenKey, part, static_cast<int32_t>(kObjectNumber << 16));
        ASSERT_EQ(SendToSlot(owner, clear, 0, 0), 1);
        ASSERT_EQ(Uses(), std::vector<int32_t>{}) << "the refresh's start drops every use";
        SendToSlot(SLOT_SCREEN_ENTITIES, refresh, 0, Ptr(&list));
        EXPECT_EQ(Uses(), once) << "the open screen's part registers its use again";
        SendToSlot(SLOT_SCREEN_ENTITIES, refresh, 0, Ptr(&list));
        EXPECT_EQ(Uses(), once) << "a part that holds its use releases it before it registers it";

        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, Ptr(&list)), 1);
        EXPECT_EQ(Uses(), std::vector<int32_t>{}) << "the part released leaves no use behind";
    }
};

class CommandAddressRefresh : public RefreshTest
{
protected:
    void SetUp() override
    {
        Load({"Seva\\SevaDeviceManager.dll", "Seva\\SevaScreenEntities.dll"});
        OpenDeviceType();
        m_handle = RegisterAddress("D310");
        ASSERT_NE(m_handle, 0u);
    }
    std::vector<int32_t> Uses() const override { return ObjectNumbersOfUses(m_handle); }
    uint32_t m_handle = 0;
};

TEST_P(CommandAddressRefresh, ThePartRegistersItsAddressAgainOnceAtEachRefresh)
{
    ExpectEachRefreshRegistersOnce(m_handle, SLOT_DEVICE_MANAGER, WM_DM_CLEAR_ADDRESS_USES,
                                   WM_SE_RECALCULATE);
}

INSTANTIATE_TEST_SUITE_P(EveryCommandAndAction, CommandAddressRefresh, ::testing::ValuesIn(kParts), NameOf);

ScriptCommandRecord* ScriptCommand(int32_t script)
{
    ScriptCommandRecord* command = CommonAddressCommand<ScriptCommandRecord>(0, TYPE_SCRIPT_COMMAND);
    command->m_ScriptNumber = script;
    return command;
}

// A part that runs the script where the row says.
const RefreshedPart kScriptUsers[] = {
    {"ScriptCommand", [](uint32_t) { return Own(ScriptCommand(kScript)); }},
    {"MultiFunctionCommandScriptAction",
     [](uint32_t) { return WithAction(MultiFunctionCommand(), ScriptCommand(kScript)); }},
    {"MultiButtonScriptAction", [](uint32_t) { return WithAction(MultiButton(), ScriptCommand(kScript)); }},
};

class ScriptUseRefresh : public RefreshTest
{
protected:
    // The script manager holds the project's script 3, as the serializer reads it.
    void SetUp() override
    {
        Load({"Seva\\SevaDeviceManager.dll", "Seva\\SevaScriptManager.dll", "Seva\\SevaScreenEntities.dll"});
        Stand(SLOT_CURRENT_SERIALIZER, m_serializer);
        ASSERT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE, SCRIPT_LOAD_PLAIN, 0), 1);
    }
    std::vector<int32_t> Uses() const override
    {
        ScriptItemList scripts;
        auto script = std::make_unique<ScriptItemRecord>();
        script->m_ScriptNumber = kScript;
        scripts.Add(std::move(script));
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_USES, 0, Ptr(&scripts));
        std::vector<int32_t> numbers;
        for (int i = 0; i < scripts.At(0).m_Uses.GetSize(); ++i)
            numbers.push_back(static_cast<int32_t>(ScriptItemRecord::ObjectOf(*scripts.At(0).m_Uses[i])));
        return numbers;
    }
    RecordingWindow m_serializer{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                                 {
                                     if (message != WM_SER_LOAD_SCRIPT_FILE)
                                         return 0;
                                     auto script = std::make_unique<ScriptItemRecord>();
                                     script->m_ScriptNumber = kScript;
                                     script->m_Name = "Counter";
                                     reinterpret_cast<ScriptItemList*>(lParam)->Add(std::move(script));
                                     return 1;
                                 }};
};

TEST_P(ScriptUseRefresh, ThePartRegistersItsScriptAgainOnceAtEachRefresh)
{
    ExpectEachRefreshRegistersOnce(0, SLOT_SCRIPT_MANAGER, WM_SCRIPT_CLEAR_USES, WM_SE_PREPARE_OBJECTS);
}

INSTANTIATE_TEST_SUITE_P(EveryScriptUser, ScriptUseRefresh, ::testing::ValuesIn(kScriptUsers), NameOf);
} // namespace CommandAddressRefreshTests
