// The project check of the button, command and lamp kinds through the installed Seva library's slot:
// each part is created from its stored record and checked (WM_SE_NOTIFY_OBJECT, code 171) with a
// recording device manager; the check record's maps then hold the addresses each kind uses, read or
// written, in their word counts, and the problem counters what it could not use. The key buttons'
// protocol filter and special keys follow the project manager's answers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "ButtonsAndCommands/CBitButton.h"
#include "ButtonsAndCommands/CBitCommand.h"
#include "ButtonsAndCommands/CKeyButton.h"
#include "LampsAndSwitches/CLamp.h"
#include "LampsAndSwitches/CMultiLamp.h"
#include "ButtonsAndCommands/CPrintButton.h"
#include "ButtonsAndCommands/CScreenButton.h"
#include "ButtonsAndCommands/CScreenCommand.h"
#include "ButtonsAndCommands/CTimer.h"
#include "ButtonsAndCommands/CWordButton.h"
#include "ButtonsAndCommands/CWordCommand.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace PartsCheckLibraryTests
{
// Used as owner key both in the stored records and in the list sent for the check, so the parts
// are looked up on the screen they were created for.
constexpr uint32_t kScreen = 3;
// A handle names device (handle / 1000) at address number (handle % 1000) * 10, a word address.
constexpr uint32_t kTarget = 1001;      // "1:10"
constexpr uint32_t kSource = 2001;      // "2:10"
constexpr uint32_t kCommon = 3001;      // "3:10"
constexpr uint32_t kValue = 4001;       // "4:10"
constexpr uint32_t kFarTarget = 130001; // device 130, outside the panel's devices 1 to 111
constexpr uint32_t kReported = 9001;    // an address the device manager reports
// Condition 40 reads "7:50", condition 41 (second trigger) "8:50", condition 66 "7:60": its number is
// also the handle of an address the device manager reports, which says nothing of the condition.
constexpr uint32_t kCondition = 40;
constexpr uint32_t kSecondCondition = 41;
constexpr uint32_t kReportedCondition = 66;

// A condition's text entry that stands for an address: the first value marks it as one, the second
// holds the handle. The device manager double then resolves it, so handle 7005 becomes device 7,
// address 5 * 10 = 50.
TextValuesEntry AddressEntry(uint32_t handle)
{
    TextValuesEntry entry;
    entry.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
    entry.m_Values[1] = static_cast<int32_t>(handle);
    return entry;
}

// Makes a record of the wanted kind with the fields the kinds here share. The name "Checked" is
// the one the check has to report when it counts a problem.
template <class Record> std::unique_ptr<Record> Stored()
{
    auto record = std::make_unique<Record>();
    record->m_OwnerKey = kScreen;
    record->m_StartPoint = CPoint(10, 10);
    record->m_EndPoint = CPoint(110, 60);
    PartFields::DesignSource(*record) = DESIGN_PLAIN;
    PartFields::Name(*record) = "Checked";
    return record;
}

// Sets one of a part's two triggers, numbered 1 and 2. Kind and number are independent, and cases
// use this: a lamp has a kind without a number, a print command a number with kind 0.
void SetCondition(PartsRecord& record, int trigger, uint32_t kind, uint32_t number)
{
    PartFields::TriggerKind(record, trigger) = kind;
    PartFields::ConditionNumber(record, trigger) = number;
}

// The keys of a map as "device:address" texts, sorted.
std::string KeysOf(const PackedAddressMap& map)
{
    // The set orders by device and then by number, so the text does not depend on the map's
    // internal order, and 1:9 would come before 1:10.
    std::set<std::pair<int, uint32_t>> keys;
    POSITION position = map.GetStartPosition();
    // The MFC map is walked by position: GetNextAssoc moves it on and sets it to null after the
    // last entry, so an empty map gives an empty text.
    while (position != nullptr)
    {
        PackedDeviceAddress key;
        uint32_t value = 0;
        map.GetNextAssoc(position, key, value);
        keys.insert({key.m_Device, key.m_Address});
    }
    std::string text;
    for (const auto& key : keys)
        text += (text.empty() ? "" : " ") + std::to_string(key.first) + ":" + std::to_string(key.second);
    return text;
}

// Drives the installed library through its slot, with doubles for the device, condition and
// project managers. Checked() creates a part from a record and returns what the check entered, and
// the tests compare its maps and counters.
class PartsCheckLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        const std::string path = InstalledFile("Seva\\SevaScreenEntities.dll");
        // The doubles are members and already exist when SetUp runs, and TearDown frees the
        // library before they are destroyed, so the library finds them for as long as it is
        // loaded.
        m_library = AfxLoadLibrary(path.c_str());
        ASSERT_NE(nullptr, m_library) << path;
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when the library may not have been
        // loaded.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    LRESULT Devices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_DM_GET_ADDRESS:
        {
            auto* address = reinterpret_cast<DeviceAddress*>(lParam);
            // Splits the handle: 2002 gives device 2 and address 2 * 10 = 20. The far handle
            // 130001 gives device 130, which still fits the byte.
            address->m_DeviceNumber = static_cast<uint8_t>(wParam / 1000);
            address->m_AddressNumber = static_cast<uint32_t>(wParam % 1000) * 10;
            address->m_BitNumber = 255;
            // Handle 0 stands for no address and is answered with failure.
            return wParam != 0 ? 1 : 0;
        }
        case WM_DM_NEXT_ADDRESS:
            // Steps by one word, so a source of three words from 2:10 is entered as 2:10, 2:11 and
            // 2:12. As handles name addresses ten apart, such a run does not meet the next
            // handle's address.
            ++reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber;
            return 1;
        case WM_DM_GET_DEVICE_UNIT:
            // The far device is a unit of its own, whose words are entered all the same.
            *reinterpret_cast<int32_t*>(lParam) = wParam == kFarTarget / 1000 ? 2 : 0;
            return 1;
        case WM_DM_IS_FOREIGN_ADDRESS:
            // Handle 66 is reported as well, although it is used only as a condition number. A
            // check that asked this question with condition numbers would wrongly refuse that
            // condition.
            return wParam == kReported || wParam == kReportedCondition ? 1 : 0;
        default:
            return 1;
        }
    }
    LRESULT Conditions(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Other requests succeed without touching lParam, as only these two are known to pass a
        // text record.
        if (message != WM_TRIG_GET_CONDITION && message != WM_TRIG_GET_CONDITION_2)
            return 1;
        // The two triggers use different messages and different lists of the record, so a
        // condition asked for with the wrong message is not found.
        auto& condition = *reinterpret_cast<FigureTextRecord*>(lParam);
        if (message == WM_TRIG_GET_CONDITION && wParam == kCondition)
            condition.m_FirstTexts.Add(AddressEntry(7005));
        else if (message == WM_TRIG_GET_CONDITION && wParam == kReportedCondition)
            condition.m_FirstTexts.Add(AddressEntry(7006));
        else if (message == WM_TRIG_GET_CONDITION_2 && wParam == kSecondCondition)
            condition.m_SecondTexts.Add(AddressEntry(8005));
        else
            return 0;
        return 1;
    }
    LRESULT Projects(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_GET_SCREEN_DIMENSIONS:
            reinterpret_cast<int32_t*>(lParam)[0] = 640;
            reinterpret_cast<int32_t*>(lParam)[1] = 480;
            return 1;
        // Both names are returned in one call, the project's through wParam and the library's
        // through lParam. An empty library name means that no library screen is being taken over.
        case WM_PM_GET_PROTOCOL_NAMES:
            *reinterpret_cast<CString*>(wParam) = m_projectProtocol;
            *reinterpret_cast<CString*>(lParam) = m_libraryProtocol;
            return 1;
        case WM_PM_GET_PROJECT_SETTING_G:
            *reinterpret_cast<int32_t*>(lParam) = m_specialKeySetting;
            return 1;
        case WM_PM_GET_MODEL_VALUES_2:
            *reinterpret_cast<int32_t*>(lParam) = m_secondModelValue;
            return 1;
        default:
            return 0;
        }
    }

    // The part made from the record, checked on a fresh check record.
    ObjectListsRecord Checked(PartsRecord& record)
    {
        CObjectGroupItem item;
        // The packet only points to the record and the item, so both have to live until the create
        // message returns.
        ObjectPacket packet(&record, &item);
        uint32_t reference = 0;
        // EXPECT is used because googletest's ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD,
                                reinterpret_cast<WPARAM>(&packet), reinterpret_cast<LPARAM>(&reference)));
        ScreenObjectRecord list;
        list.m_OwnerKey = kScreen;
        list.m_Operation = NOTIFY_CHECK_OBJECT;
        list.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        // The reference filled in by the create message leads the check to the new part. The list
        // takes the allocated item.
        list.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        ObjectListsRecord check;
        // The same size as the project double reports for its screens, so the part from (10, 10)
        // to (110, 60) lies inside the screen.
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_NOTIFY_OBJECT, reinterpret_cast<WPARAM>(&list),
                                reinterpret_cast<LPARAM>(&check)));
        return check;
    }

    SlotTableProcess m_process;
    // The handlers capture only this and read the members when a message arrives, so a test can
    // change protocols and settings between two checks.
    SlotDouble m_devices{m_process.Table(), SLOT_DEVICE_MANAGER,
                         [this](UINT m, WPARAM w, LPARAM l) { return Devices(m, w, l); }};
    SlotDouble m_conditions{m_process.Table(), SLOT_TRIGGER_CONDITIONS,
                            [this](UINT m, WPARAM w, LPARAM l) { return Conditions(m, w, l); }};
    SlotDouble m_projects{m_process.Table(), SLOT_PROJECT_MANAGER,
                          [this](UINT m, WPARAM w, LPARAM l) { return Projects(m, w, l); }};
    HINSTANCE m_library = nullptr;
    CString m_projectProtocol = "Line";
    CString m_libraryProtocol;
    // The start value -1 stands for a project without the setting; the special key test expects
    // the same result for it as for 0.
    int32_t m_specialKeySetting = -1;
    int32_t m_secondModelValue = 0;
};

using RecordMaker = std::function<std::unique_ptr<PartsRecord>()>;

// The common address is filled in even when the mode does not use it. With mode 0 an unexpected
// 3:10 in the read map would show that the mode was ignored.
std::unique_ptr<PartsRecord> BitButton(int32_t operation, uint32_t target, uint32_t source = 0,
                                       uint8_t words = 1, uint32_t commonMode = 0)
{
    using namespace BitButtonFields;
    auto record = Stored<BitButtonRecord>();
    OperationKind(*record) = operation;
    TargetAddress(*record) = target;
    SourceAddress(*record) = source;
    SourceWordCount(*record) = words;
    CommonAddressMode(*record) = commonMode;
    CommonAddress(*record) = kCommon;
    return record;
}

std::unique_ptr<PartsRecord> WithConditions(std::unique_ptr<PartsRecord> record, uint32_t first,
                                            uint32_t second)
{
    SetCondition(*record, 1, first != 0 ? 1 : 0, first);
    // Without a second condition the trigger gets kind 65 and not 0. The row with condition 66
    // alone expects no condition problem from it.
    SetCondition(*record, 2, second != 0 ? 1 : 65, second);
    return record;
}

// The operand address is set for all kinds, so the row for kind 3 shows that the kind, and not a
// missing address, keeps 2:10 out of the read map.
std::unique_ptr<PartsRecord> WordButton(int32_t operation, uint32_t dataType, int32_t kind0Repeats,
                                        bool everyAddress)
{
    using namespace WordButtonFields;
    auto record = Stored<WordButtonRecord>();
    OperationKind(*record) = operation;
    DataType(*record) = dataType;
    ExtendedSettings(*record) = 1;
    Kind0RepeatCount(*record) = kind0Repeats;
    TargetAddress(*record) = kTarget;
    OperandAddress(*record) = kSource;
    if (everyAddress)
    {
        // The value and both extra addresses each need their own switch besides the handle. Their
        // handles 4001, 5001 and 6001 appear as 4:10, 5:10 and 6:10.
        ValueSource(*record) = 1;
        ValueAddress(*record) = kValue;
        FirstExtraFlag(*record) = 1;
        FirstExtraAddress(*record) = 5001;
        SecondExtraFlag(*record) = 1;
        SecondExtraAddress(*record) = 6001;
    }
    return record;
}

std::unique_ptr<PartsRecord> ScreenButton()
{
    using namespace ScreenButtonFields;
    auto record = Stored<ScreenButtonRecord>();
    NumberFromAddress(*record) = 1;
    NumberAddress(*record) = kTarget;
    ExtraAddressesUsed(*record) = 1;
    // The two handles share device 2 and resolve to 2:10 and 2:20, so the expected text shows that
    // both were entered.
    record->m_AddressB1 = 2001;
    record->m_AddressB2 = 2002;
    CommonAddressMode(*record) = 2;
    CommonAddress(*record) = kCommon;
    return record;
}

// Works for record types that hold the two fields directly. Flag 2 goes with the common address
// being read, as mode 2 does for the bit and screen buttons.
template <class Record> std::unique_ptr<PartsRecord> CommonReader()
{
    auto record = Stored<Record>();
    record->m_InputFlag = 2;
    record->m_ReferenceHandle = kCommon;
    return record;
}

// The trigger kind is 1 even for condition 0, so such a lamp asks for a condition without naming
// one, and the check counts it in both problem counters.
std::unique_ptr<PartsRecord> Lamp(uint32_t condition)
{
    auto record = Stored<LampRecord>();
    LampFields::AddressMode(*record) = LAMP_ADDRESS_MONITORED;
    LampFields::MonitoredAddress(*record) = kTarget;
    SetCondition(*record, 1, 1, condition);
    return record;
}

std::unique_ptr<PartsRecord> MultiLamp()
{
    auto record = Stored<MultiLampRecord>();
    MultiLampFields::MonitoredAddress(*record) = kTarget;
    return record;
}

// Returns the concrete type, unlike the button helpers, so that the command can also be placed in
// the action list of a multi-function button.
std::unique_ptr<BitCommandRecord> BitCommand(uint32_t target)
{
    auto record = Stored<BitCommandRecord>();
    BitCommandFields::TargetAddress(*record) = target;
    return record;
}

std::unique_ptr<WordCommandRecord> WordCommand(int32_t operation, int32_t dataType)
{
    using namespace WordCommandFields;
    auto record = Stored<WordCommandRecord>();
    OperationKind(*record) = operation;
    DataType(*record) = dataType;
    OperandAddress(*record) = kSource;
    // The same handle as the operand, so operand and target are both 2:10, and the row for kind 3
    // finds that address in both maps.
    TargetAddress(*record) = kTarget + 1000; // "2:10"
    return record;
}

std::unique_ptr<ScreenCommandRecord> ScreenCommand()
{
    auto record = Stored<ScreenCommandRecord>();
    ScreenCommandFields::NumberFromAddress(*record) = 1;
    ScreenCommandFields::NumberAddress(*record) = kTarget;
    SetCondition(*record, 1, 1, kCondition);
    return record;
}

std::unique_ptr<PartsRecord> Timer()
{
    auto record = Stored<TimerRecord>();
    // The timer is told to take its value from 4:10, yet its row expects only the condition's
    // address: the value address is meant to stay out of the maps.
    TimerFields::ValueFromAddress(*record) = 1;
    TimerFields::ValueAddress(*record) = kValue;
    SetCondition(*record, 1, 1, kCondition);
    return record;
}

std::unique_ptr<PartsRecord> PrintCommand()
{
    auto record = Stored<PrintCommandRecord>();
    SetCondition(*record, 1, 0, kCondition);
    return record;
}

std::unique_ptr<PartsRecord> MultiButton()
{
    auto record = CommonReader<MultiButtonRecord>();
    // The cast is sound because CommonReader made exactly this type one line earlier and only
    // returned it as the base.
    auto& button = static_cast<MultiButtonRecord&>(*record);
    // release() gives the pointer up to the action list; without it the command would be deleted
    // at once and the list would hold a dead pointer.
    button.m_SubOperations.Add(BitCommand(kTarget).release());
    button.m_SubOperations.Add(WordCommand(0, 2).release());
    return record;
}

std::unique_ptr<PartsRecord> MultiFunctionCommand()
{
    auto record = Stored<MultiFunctionCommandRecord>();
    SetCondition(*record, 1, 1, kCondition);
    // The action brings condition 40 of its own, the same as the command's. Its address 7:50
    // appears once in the result, since a map holds a key only once.
    auto screen = ScreenCommand();
    ScreenCommandFields::NumberAddress(*screen) = kValue;
    record->m_SubOperations.Add(screen.release());
    return record;
}

// Runs one row per use of an address and compares both maps completely, so an address entered too
// much fails a row just as a missing one does.
TEST_F(PartsCheckLibraryTest, TheCheckEntersEveryUsableAddressAsTheKindUsesIt)
{
    struct Case
    {
        const char* what;
        RecordMaker make;
        // Compared with the map that WordAddresses() returns, while the next text is compared with
        // ExactAddresses(). Both use the sorted form of KeysOf, and an empty text means an empty
        // map.
        const char* read;
        const char* written;
        uint32_t addressProblems;
        uint32_t conditionProblems;
    } cases[] = {
        {"bit button: the target written", [] { return BitButton(0, kTarget); }, "", "1:10", 0, 0},
        {"bit button kind 4: a panel device's target read back", [] { return BitButton(4, kTarget); }, "1:10",
         "1:10", 0, 0},
        {"bit button kind 4 on device 130: written only", [] { return BitButton(4, kFarTarget); }, "",
         "130:10", 0, 0},
        {"bit button kind 5: the source's three words read", [] { return BitButton(5, kTarget, kSource, 3); },
         "2:10 2:11 2:12", "1:10", 0, 0},
        {"bit button: the common address read in mode 2", [] { return BitButton(0, kTarget, 0, 1, 2); },
         "3:10", "1:10", 0, 0},
        {"bit button: a reported target", [] { return BitButton(0, kReported); }, "", "", 1, 0},
        {"bit button: both conditions' addresses read",
         [] { return WithConditions(BitButton(0, kTarget), kCondition, kSecondCondition); }, "7:50 8:50",
         "1:10", 0, 0},
        {"bit button: a condition numbered as a reported address is used",
         [] { return WithConditions(BitButton(0, kTarget), kReportedCondition, 0); }, "7:60", "1:10", 0, 0},
        {"word button: two-word data of kind 0 three times", [] { return WordButton(0, 2, 3, false); }, "",
         "1:10 1:11 1:12 1:13 1:14 1:15", 0, 0},
        {"word button kind 1: operand, value and both extras read", [] { return WordButton(1, 0, 1, true); },
         "2:10 4:10 5:10 6:10", "1:10", 0, 0},
        {"word button kind 3: no operand", [] { return WordButton(3, 0, 1, false); }, "", "1:10", 0, 0},
        {"screen button: number, extra and common addresses read", ScreenButton, "1:10 2:10 2:20 3:10", "", 0,
         0},
        {"key button: the common address read", CommonReader<KeyButtonRecord>, "3:10", "", 0, 0},
        {"print button: the common address read", CommonReader<PrintButtonRecord>, "3:10", "", 0, 0},
        {"lamp: the monitored address and the condition read", [] { return Lamp(kCondition); }, "1:10 7:50",
         "", 0, 0},
        {"lamp without a first condition number", [] { return Lamp(0); }, "1:10", "", 1, 1},
        {"lamp: a condition numbered as a reported address is used", [] { return Lamp(kReportedCondition); },
         "1:10 7:60", "", 0, 0},
        {"multi-state lamp: the monitored address read", MultiLamp, "1:10", "", 0, 0},
        {"bit command: the target written", [] { return std::unique_ptr<PartsRecord>(BitCommand(kTarget)); },
         "", "1:10", 0, 0},
        {"word command kind 3: the operand read",
         [] { return std::unique_ptr<PartsRecord>(WordCommand(3, 0)); }, "2:10", "2:10", 0, 0},
        {"screen command: the number address and the condition read",
         [] { return std::unique_ptr<PartsRecord>(ScreenCommand()); }, "1:10 7:50", "", 0, 0},
        {"timer: the condition read, the value address not entered", Timer, "7:50", "", 0, 0},
        {"print command: the condition read whatever its kind", PrintCommand, "7:50", "", 0, 0},
        {"multi-function button: its common address and its actions' targets", MultiButton, "3:10",
         "1:10 2:10 2:11", 0, 0},
        {"multi-function command: its condition and its action's number address", MultiFunctionCommand,
         "4:10 7:50", "", 0, 0},
    };
    for (const Case& c : cases)
    {
        // Each row gets a new record and a new check record, so addresses and counters do not add
        // up over the rows.
        std::unique_ptr<PartsRecord> record = c.make();
        ObjectListsRecord check = Checked(*record);
        EXPECT_EQ(KeysOf(check.WordAddresses()), c.read) << c.what;
        EXPECT_EQ(KeysOf(check.ExactAddresses()), c.written) << c.what;
        EXPECT_EQ(check.AddressProblemCount(), c.addressProblems) << c.what;
        EXPECT_EQ(check.ConditionProblemCount(), c.conditionProblems) << c.what;
        // A name is expected only where a problem was counted; it is the name that Stored() gave
        // the record.
        if (c.addressProblems + c.conditionProblems != 0)
        {
            EXPECT_EQ(check.FirstProblemName(), CString("Checked")) << c.what;
        }
    }
}

// While a library screen of another protocol is taken over, its special keys are passed over; the same
// protocol in other letters is checked. A placed special key counts under the project setting.
TEST_F(PartsCheckLibraryTest, SpecialKeysFollowTheProtocolsAndTheProjectSetting)
{
    struct Case
    {
        const char* what;
        int32_t key;
        const char* library;
        int32_t setting;
        // Also the expected object count, because a key that is passed over must not be counted as
        // an object either.
        uint32_t buttons;
        uint32_t specialKeys;
    } cases[] = {
        {"another protocol's special key passed over", KEY_SPECIAL_FIRST, "Other", 5, 0, 0},
        {"the same protocol in other letters", KEY_SPECIAL_FIRST, "LINE", 5, 1, 1},
        {"another protocol's plain key", 65473, "Other", 5, 1, 0},
        {"no library, setting 5", KEY_SPECIAL_SECOND, "", 5, 1, 1},
        {"no library, setting 0", KEY_SPECIAL_SECOND, "", 0, 1, 0},
        {"no library, no setting", KEY_SPECIAL_SECOND, "", -1, 1, 0},
    };
    for (const Case& c : cases)
    {
        // Only the library's protocol changes; the project's stays "Line". So "Other" differs,
        // "LINE" differs only in its letters, and an empty name means no library screen.
        m_libraryProtocol = c.library;
        m_specialKeySetting = c.setting;
        auto record = Stored<KeyButtonRecord>();
        KeyButtonFields::KeyCode(*record) = c.key;
        ObjectListsRecord check = Checked(*record);
        EXPECT_EQ(check.ButtonCount(), c.buttons) << c.what;
        EXPECT_EQ(check.ObjectCount(), c.buttons) << c.what;
        EXPECT_EQ(check.SpecialKeyCount(), c.specialKeys) << c.what;
    }
}

// A key-button action's special key counts while no library screen is taken over, and while one is
// only under the second model value 22. An empty action list counts unless a library screen is taken
// over, whatever its protocol.
TEST_F(PartsCheckLibraryTest, ActionsCountSpecialKeysByTheModelValueAndEmptyListsByTheLibrary)
{
    // With the setting at 1 a special key may count, so the differences between the rows come from
    // the library screen and the model value alone.
    m_specialKeySetting = 1;
    struct Case
    {
        const char* what;
        const char* library;
        int32_t modelValue;
        uint32_t specialKeys;
    } cases[] = {
        {"no library screen", "", 0, 1},
        {"a library screen under another model value", "Line", 0, 0},
        {"a library screen under model value 22", "Line", 22, 1},
    };
    for (const Case& c : cases)
    {
        // The library protocol equals the project's where there is one, so the key is not held
        // back for belonging to another protocol, and the model value decides.
        m_libraryProtocol = c.library;
        m_secondModelValue = c.modelValue;
        auto record = Stored<MultiFunctionCommandRecord>();
        auto key = Stored<KeyButtonRecord>();
        KeyButtonFields::KeyCode(*key) = KEY_SPECIAL_FIRST;
        // The key button is added as an action of the command, not checked as a part, which puts
        // it under other rules than the placed keys above.
        record->m_SubOperations.Add(key.release());
        ObjectListsRecord check = Checked(*record);
        EXPECT_EQ(check.SpecialKeyCount(), c.specialKeys) << c.what;
        EXPECT_EQ(check.ObjectCount(), 1u) << c.what << ": the action counts, the command does not";
    }
    for (const char* library : {"", "Line"})
    {
        m_libraryProtocol = library;
        auto empty = Stored<MultiFunctionCommandRecord>();
        ObjectListsRecord check = Checked(*empty);
        // "Line" is also the project's protocol, and the count is still 0: for empty lists it
        // matters only that a library screen is taken over.
        EXPECT_EQ(check.EmptyActionCount(), *library == '\0' ? 1u : 0u) << "library \"" << library << "\"";
    }
}
} // namespace PartsCheckLibraryTests
