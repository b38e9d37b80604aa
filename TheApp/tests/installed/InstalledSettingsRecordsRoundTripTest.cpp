// The records of the settings windows, through the installed project manager of each series' build:
// each window's command runs its dialog on the project manager's copy, which a stand-in of the dialog
// library leaves with every member of the table at a value other than its default, as the dialog's OK
// leaves it; the project manager keeps the copy, the project is saved, closed and opened again, and
// each member reads as it did after OK. One table of members per record. The accounts sheet is the user
// manager's and the message browser the message manager's: their commands go to those windows, and the
// browser's OK hands back its table of changes.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "RecordMemberRows.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/MessageFont.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/Project/SizeLimitsSetting.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Records/Values/PictureChoiceSet.h"
#include "RecordingWindow.h"
#include "SeriesBuilds.h"
#include "SlotTable.h"

namespace InstalledSettingsRecordsRoundTripTests
{
using InstalledSeriesBuilds::SeriesBuild;
using RecordMemberRows::MemberRow;

// The Rask builds keep the recipe file as format 4.50 lays it out: an entry holds its name and no file
// name, and its type codes have no real type.
const std::vector<RecordMemberRows::NotStored> kRecipeEntriesOfRask = {
    {"Rask", "the Rask recipe file's entry, of a name and the integer type codes"}};
// The current recipe settings file of the other series keeps no channel's hexadecimal switch (their channel
// page offers decimal display alone); the Rask file keeps it.
const char kRecipeChannelLayout[] = "the current recipe settings file's channel, without a hexadecimal switch";
const std::vector<RecordMemberRows::NotStored> kRecipeHexOfRaskOnly = {
    {"Seva", kRecipeChannelLayout}, {"Tavo", kRecipeChannelLayout}, {"Lobi", kRecipeChannelLayout},
    {"Mivo", kRecipeChannelLayout}, {"Cimo", kRecipeChannelLayout}, {"Brax", kRecipeChannelLayout}};

// The messages the browser adds, in the first display language: one in a panel font, one in a Windows
// font of its own.
constexpr int32_t kMessageNumber = 5;
constexpr int32_t kWindowsFontMessageNumber = 6;
constexpr int32_t kFirstLanguage = 0;

// A member of a message's own Windows font; setting it gives the message that font.
template <class Get, class Value> MemberRow<TextFontRecord> OwnFontRow(const char* name, Get get, Value value)
{
    return {name,
            [get, value](TextFontRecord& r)
            {
                if (r.m_OwnFont == nullptr)
                    r.m_OwnFont = new MessageFont;
                r.m_OwnFontFlag = 1;
                get(*r.m_OwnFont) = value;
            },
            [get](TextFontRecord& r)
            { return r.m_OwnFont != nullptr ? RecordMemberRows::AsText(get(*r.m_OwnFont)) : "no own font"; },
            {}};
}
MemberRow<TextFontRecord> OwnFaceRow(const char* face)
{
    return {"m_OwnFont->m_LogFont.lfFaceName",
            [face](TextFontRecord& r)
            {
                if (r.m_OwnFont == nullptr)
                    r.m_OwnFont = new MessageFont;
                r.m_OwnFontFlag = 1;
                lstrcpynA(r.m_OwnFont->m_LogFont.lfFaceName, face, LF_FACESIZE);
            },
            [](TextFontRecord& r)
            { return r.m_OwnFont != nullptr ? RecordMemberRows::AsText(r.m_OwnFont->m_LogFont.lfFaceName) : "no own font"; },
            {}};
}

// An account of the list, as the account settings sheet leaves it: its number, name, password and groups.
MemberRow<AddressListSetting> FirstAccountRow()
{
    return {"m_PortAddresses[0]",
            [](AddressListSetting& r)
            {
                auto account = std::make_unique<PortAddressEntry>();
                account->m_Number = 1;
                account->m_Name = "KIM";
                account->m_Password = "2468";
                account->m_GroupBits = 1u << 3;
                r.m_PortAddresses.DeleteAll();
                r.m_PortAddresses.Add(std::move(account));
            },
            [](AddressListSetting& r)
            {
                if (r.m_PortAddresses.GetSize() == 0)
                    return std::string("no account");
                const auto& account = *static_cast<PortAddressEntry*>(r.m_PortAddresses[0]);
                return RecordMemberRows::AsText(account.m_Number) + " " + RecordMemberRows::AsText(account.m_Name) +
                       " " + RecordMemberRows::AsText(account.m_Password) + " " +
                       RecordMemberRows::AsText(account.m_GroupBits);
            },
            {}};
}
// A group slot after the built-in three, named as the rename dialog names it.
MemberRow<AddressListSetting> FourthGroupRow()
{
    return {"m_Names[3]",
            [](AddressListSetting& r)
            {
                while (r.m_Names.GetSize() < 4)
                    r.m_Names.Add(std::make_unique<IndexedNameSetting>());
                auto& group = *static_cast<IndexedNameSetting*>(r.m_Names[3]);
                group.m_Index = 4;
                group.m_Name = "SHIFTB";
            },
            [](AddressListSetting& r)
            {
                if (r.m_Names.GetSize() < 4)
                    return std::string("no group");
                const auto& group = *static_cast<IndexedNameSetting*>(r.m_Names[3]);
                return RecordMemberRows::AsText(group.m_Index) + " " + RecordMemberRows::AsText(group.m_Name);
            },
            {}};
}

// An alarm of the alarm log's Channel page (a cell of channel and bit), as its edit dialog leaves it:
// its own bit address (the page's bit channels), whether it is left out, its two options, its message
// and second number, and its flag, which the dialog gives every alarm of the channel. The cells are
// stored sixteen bits to a channel.
MemberRow<CellTableSetting> AlarmRow(const char* name, int index, const char* address, uint32_t notUsed,
                                     uint16_t message)
{
    return {name,
            [=](CellTableSetting& r)
            {
                if (index >= r.m_Cells.GetSize())
                    return;
                const int first = index - index % 16;
                for (int bit = first; bit < first + 16 && bit < r.m_Cells.GetSize(); ++bit)
                    r.m_Cells[bit].m_BitCode = 0;
                DeviceAddressRef& alarm = r.m_Cells[index];
                alarm.m_BitTag = RecordMemberRows::RegisteredAddress(address);
                alarm.m_AddressText = address;
                alarm.m_NotUsed = notUsed;
                alarm.m_OptionB = 1;
                alarm.m_BitFlagC = 0;
                alarm.m_MessageNo = message;
                alarm.m_ScreenNo = static_cast<uint16_t>(message + 1);
            },
            [=](CellTableSetting& r)
            {
                if (index >= r.m_Cells.GetSize())
                    return std::string("no alarm");
                const DeviceAddressRef& alarm = r.m_Cells[index];
                return RecordMemberRows::AddressName(alarm.m_BitTag) + " flag " + std::to_string(alarm.m_BitCode) +
                       " not used " + std::to_string(alarm.m_NotUsed) + " options " +
                       std::to_string(alarm.m_OptionB) + "," + std::to_string(alarm.m_BitFlagC) + " message " +
                       std::to_string(alarm.m_MessageNo) + " second " + std::to_string(alarm.m_ScreenNo);
            },
            {}};
}

// An entry of the potentiometer's link entry table as its cells leave it: its bit address, the first
// channel's word address, 32-bit type and three constants (the second and third switched on), the
// second channel's word address reading its three values from addresses, each with its further address.
MemberRow<RecordArraySetting> LinkEntryRow()
{
    return {"m_Options[0]",
            [](RecordArraySetting& r)
            {
                if (r.m_Options.GetSize() == 0)
                    r.m_Options.Add(OptionsSetting());
                OptionsSetting& entry = r.m_Options[0];
                entry.m_FirstAddress = RecordMemberRows::RegisteredAddress("X0120");
                entry.LinkChannelAddress(0) = RecordMemberRows::RegisteredAddress("D00400");
                entry.LinkDataType(0) = 2;
                entry.LinkValueSource(0) = 0;
                for (int number = 1; number <= 3; ++number)
                    entry.LinkConstant(0, number) = static_cast<uint32_t>(100 * number + 7);
                entry.LinkValueUsed(0, 2) = 1;
                entry.LinkValueUsed(0, 3) = 1;
                entry.LinkChannelAddress(1) = RecordMemberRows::RegisteredAddress("D00410");
                entry.LinkValueSource(1) = 1;
                const char* values[] = {"D00412", "D00414", "D00416"};
                const char* further[] = {"D00422", "D00424", "D00426"};
                for (int number = 1; number <= 3; ++number)
                {
                    entry.LinkValueAddress(1, number) = RecordMemberRows::RegisteredAddress(values[number - 1]);
                    entry.LinkFurtherAddress(1, number) = RecordMemberRows::RegisteredAddress(further[number - 1]);
                }
                entry.LinkValueUsed(1, 2) = 1;
                entry.LinkValueUsed(1, 3) = 1;
            },
            [](RecordArraySetting& r)
            {
                if (r.m_Options.GetSize() == 0)
                    return std::string("no entry");
                OptionsSetting& entry = r.m_Options[0];
                std::string text = RecordMemberRows::AddressName(entry.m_FirstAddress);
                for (int channel = 0; channel < OptionsSetting::kLinkChannels; ++channel)
                {
                    text += " | " + RecordMemberRows::AddressName(entry.LinkChannelAddress(channel)) + " type " +
                            std::to_string(entry.LinkDataType(channel)) + " source " +
                            std::to_string(entry.LinkValueSource(channel)) + " used " +
                            std::to_string(entry.LinkValueUsed(channel, 2)) +
                            std::to_string(entry.LinkValueUsed(channel, 3));
                    for (int number = 1; number <= 3; ++number)
                        text += entry.LinkValueSource(channel) == 0
                                    ? " " + std::to_string(entry.LinkConstant(channel, number))
                                    : " " + RecordMemberRows::AddressName(entry.LinkValueAddress(channel, number)) +
                                          "/" + RecordMemberRows::AddressName(entry.LinkFurtherAddress(channel, number));
                }
                return text;
            },
            {}};
}

// The trigger page of a project script: "while off" (the kind the page lists second) on a bit, which
// the trigger library checks and stores under the trigger's number. It reads back as the text the
// library holds under that number, without the blank the device manager's spacing puts after a
// device's symbol (the page's copy of the typed text in the note is no value of its own: the lists show
// the library's text).
template <class Record, class Get>
MemberRow<Record> ScriptTriggerRow(const char* name, Get trigger, const char* text, uint32_t kind = 5)
{
    return {name,
            [trigger, text, kind](Record& r)
            {
                TriggerConditionSetting& kept = trigger(r);
                kept.m_ConditionKind = kind;
                FigureTextRecord request;
                request.m_FirstConditionText = text;
                SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&kept),
                           reinterpret_cast<LPARAM>(&request));
                kept.m_Note = text;
                SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&kept),
                           reinterpret_cast<LPARAM>(&request));
            },
            [trigger](Record& r)
            {
                const TriggerConditionSetting& kept = trigger(r);
                CString condition;
                if (kept.m_ConditionNumbers[0] == 0 ||
                    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, kept.m_ConditionNumbers[0],
                               reinterpret_cast<LPARAM>(&condition)) == 0)
                    condition = "no condition";
                condition.Remove(' ');
                return "kind " + std::to_string(kept.m_ConditionKind) + " " + RecordMemberRows::AsText(condition);
            },
            {}};
}

// The message numbers of the operation kinds the page switched on (the first, third and sixth), which
// are the kinds the column titles dialog lists.
MemberRow<LargeOptionsSetting> OperationNumbersRow()
{
    constexpr size_t kListed[] = {0, 2, 5};
    return {"m_Texts.m_OutputNumbers",
            [=](LargeOptionsSetting& r)
            {
                for (size_t kind : kListed)
                    r.m_Texts.m_OutputNumbers[kind] = static_cast<uint16_t>(kind + 3);
            },
            [=](LargeOptionsSetting& r)
            {
                std::string text;
                for (size_t kind : kListed)
                    text += " " + std::to_string(r.m_Texts.m_OutputNumbers[kind]);
                return text;
            },
            {}};
}

// A second account, in two groups (a built-in one and the fourth), as the account sheet adds it.
MemberRow<AddressListSetting> SecondAccountRow()
{
    return {"m_PortAddresses[1]",
            [](AddressListSetting& r)
            {
                auto account = std::make_unique<PortAddressEntry>();
                account->m_Number = 2;
                account->m_Name = "LEE";
                account->m_Password = "97531";
                account->m_GroupBits = static_cast<uint16_t>((1u << 2) | (1u << 4));
                r.m_PortAddresses.Add(std::move(account));
            },
            [](AddressListSetting& r)
            {
                if (r.m_PortAddresses.GetSize() < 2)
                    return std::string("no second account");
                const auto& account = *static_cast<PortAddressEntry*>(r.m_PortAddresses[1]);
                return RecordMemberRows::AsText(account.m_Number) + " " + RecordMemberRows::AsText(account.m_Name) +
                       " " + RecordMemberRows::AsText(account.m_Password) + " " +
                       RecordMemberRows::AsText(account.m_GroupBits);
            },
            {}};
}

// clang-format off
std::vector<MemberRow<AddressListSetting>> AccountRows()
{
    return {MEMBER_ROW(AddressListSetting, m_ListValue1, int16_t{1}),
            MEMBER_ROW(AddressListSetting, m_ListValue2, uint16_t{30}),
            MEMBER_ROW(AddressListSetting, m_ListFlag1, 1u),
            ADDRESS_ROW(AddressListSetting, m_ListAddress1, "D00240"),
            MEMBER_ROW(AddressListSetting, m_ListFlag3, 1u),
            ADDRESS_ROW(AddressListSetting, m_ListAddress2, "D00242"),
            MEMBER_ROW(AddressListSetting, m_ListFlag4, 0u),
            MEMBER_ROW(AddressListSetting, m_AccountsEnabled, 1u),
            MEMBER_ROW(AddressListSetting, m_PasswordEnabled, 1u),
            MEMBER_ROW(AddressListSetting, m_Password, CString("13579")),
            FirstAccountRow(),
            SecondAccountRow(),
            FourthGroupRow()};
}
std::vector<MemberRow<TextFontRecord>> MessageRows()
{
    return {MEMBER_ROW(TextFontRecord, m_Text, CString("Pump 5\r\ntripped")),
            MEMBER_ROW(TextFontRecord, m_FontNumber, 1),
            MEMBER_ROW(TextFontRecord, m_TextColour, COLORREF{0x0000FF})};
}
std::vector<MemberRow<TextFontRecord>> WindowsFontMessageRows()
{
    return {MEMBER_ROW(TextFontRecord, m_Text, CString("Door open")),
            MEMBER_ROW(TextFontRecord, m_OwnFontFlag, 1),
            OwnFaceRow("Courier New"),
            OwnFontRow("m_OwnFont->m_LogFont.lfHeight", [](MessageFont& f) -> auto& { return f.m_LogFont.lfHeight; }, LONG{-24}),
            OwnFontRow("m_OwnFont->m_LogFont.lfWeight", [](MessageFont& f) -> auto& { return f.m_LogFont.lfWeight; }, LONG{FW_BOLD}),
            OwnFontRow("m_OwnFont->m_LogFont.lfItalic", [](MessageFont& f) -> auto& { return f.m_LogFont.lfItalic; }, BYTE{1}),
            OwnFontRow("m_OwnFont->m_CharacterSpacing", [](MessageFont& f) -> auto& { return f.m_CharacterSpacing; }, 2),
            OwnFontRow("m_OwnFont->m_LineSpacing", [](MessageFont& f) -> auto& { return f.m_LineSpacing; }, 3),
            // the script chosen in the font dialog and the code page it gives
            OwnFontRow("m_OwnFont->m_LogFont.lfCharSet", [](MessageFont& f) -> auto& { return f.m_LogFont.lfCharSet; }, BYTE{GREEK_CHARSET}),
            OwnFontRow("m_OwnFont->m_CodePage", [](MessageFont& f) -> auto& { return f.m_CodePage; }, 1253)};
}
std::vector<MemberRow<CellTableSetting>> AlarmLogRows()
{
    return {MEMBER_ROW(CellTableSetting, m_AlarmValueD, uint16_t{40}),
            MEMBER_ROW(CellTableSetting, m_AlarmValueA, uint16_t{3}),
            MEMBER_ROW(CellTableSetting, m_AlarmTag1Enabled, 1u),
            ADDRESS_ROW(CellTableSetting, m_AlarmTag1, "D00200"),
            // the General page's mode, numbers and the two further numbers
            MEMBER_ROW(CellTableSetting, m_ChannelOption0, 1u),
            MEMBER_ROW(CellTableSetting, m_ChannelOption3, 1u),
            MEMBER_ROW(CellTableSetting, m_AlarmValueB, uint16_t{5}),
            MEMBER_ROW(CellTableSetting, m_AlarmValueC, uint16_t{7}),
            // the Beep page: the beep and its four options
            MEMBER_ROW(CellTableSetting, m_ChannelOption5, 1u),
            MEMBER_ROW(CellTableSetting, m_StateFlag3, 1u),
            MEMBER_ROW(CellTableSetting, m_StateFlags, (std::array<uint32_t, 3>{0, 1, 0})),
            // the Printing page: its address, the record options and the order
            MEMBER_ROW(CellTableSetting, m_AlarmTag5Enabled, 1u),
            ADDRESS_ROW(CellTableSetting, m_AlarmTag5, "X0205"),
            MEMBER_ROW(CellTableSetting, m_RecordOptions, (std::array<uint32_t, 5>{1, 0, 1, 0, 1})),
            MEMBER_ROW(CellTableSetting, m_OrderFlagA, 0u),
            MEMBER_ROW(CellTableSetting, m_OrderFlagB, 1u),
            // the General page's other three addresses and the log's size
            MEMBER_ROW(CellTableSetting, m_AlarmTag2Enabled, 1u),
            ADDRESS_ROW(CellTableSetting, m_AlarmTag2, "X0206"),
            MEMBER_ROW(CellTableSetting, m_AlarmTag3Enabled, 1u),
            ADDRESS_ROW(CellTableSetting, m_AlarmTag3, "X0207"),
            MEMBER_ROW(CellTableSetting, m_AlarmTag4Enabled, 1u),
            ADDRESS_ROW(CellTableSetting, m_AlarmTag4, "D00202"),
            MEMBER_ROW(CellTableSetting, m_AlarmLogEntryCount, uint16_t{512}),
            // the Channel page: the choice, two bit channels, and two alarms edited
            MEMBER_ROW(CellTableSetting, m_AlarmCode, 2u),
            MEMBER_ROW(CellTableSetting, m_SingleChannelAddress, 0u),
            MEMBER_ROW(CellTableSetting, m_ChannelCount, 2u),
            AlarmRow("m_Cells[0]", 0, "X0110", 0, 3),
            AlarmRow("m_Cells[17]", 17, "X0111", 1, 7),
            // the CF Output page: both outputs, the events, the word, internal and bit options with their
            // addresses, the folders and the two choices
            MEMBER_ROW(CellTableSetting, m_FileName1Enabled, 1u),
            MEMBER_ROW(CellTableSetting, m_FileName2Enabled, 1u),
            MEMBER_ROW(CellTableSetting, m_CardOptions, (std::array<uint32_t, 3>{1, 0, 1})),
            ADDRESS_ROW(CellTableSetting, m_OutputTag1, "X0210"),
            MEMBER_ROW(CellTableSetting, m_OutputOption2, 1u),
            ADDRESS_ROW(CellTableSetting, m_OutputTag2, "D00204"),
            MEMBER_ROW(CellTableSetting, m_OutputOption3, 1u),
            ADDRESS_ROW(CellTableSetting, m_OutputTag3, "D00206"),
            MEMBER_ROW(CellTableSetting, m_Signal1Enabled, 1u),
            ADDRESS_ROW(CellTableSetting, m_Signal1Tag, "D00240"),
            MEMBER_ROW(CellTableSetting, m_Signal2Enabled, 1u),
            ADDRESS_ROW(CellTableSetting, m_Signal2Tag, "D00242"),
            MEMBER_ROW(CellTableSetting, m_OutputOption4, 1u),
            ADDRESS_ROW(CellTableSetting, m_OutputTag4, "D00244.03"),
            MEMBER_ROW(CellTableSetting, m_FileName1, CString("ALMTRG")),
            MEMBER_ROW(CellTableSetting, m_FileName2, CString("ALMALL")),
            MEMBER_ROW(CellTableSetting, m_Signal1Width, 1u),
            MEMBER_ROW(CellTableSetting, m_Signal2Width, 2u)};
}
std::vector<MemberRow<LargeOptionsSetting>> OperationLogRows()
{
    return {MEMBER_ROW(LargeOptionsSetting, m_OpLogEnabled, 1u),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogMode, 1u),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogTag4Enabled, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OpLogTag4, "D00212"),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogValueA, 45u),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogTag1Enabled, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OpLogTag1, "D00210"),
            // the rest of the page: the mode's address, the output names, the other two addresses, the
            // second value and the general address (the log's size is the memory allocation's, of the
            // project settings)
            ADDRESS_ROW(LargeOptionsSetting, m_OpLogModeTag, "D00214"),
            MEMBER_ROW(LargeOptionsSetting, m_OutputNameEnabled, (std::array<uint32_t, 6>{1, 0, 1, 0, 0, 1})),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogTag2Enabled, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OpLogTag2, "D00216"),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogTag3Enabled, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OpLogTag3, "D00218"),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogValueB, 3u),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogGeneralOption, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OpLogGeneralTag, "D00232"),
            // the column titles dialog: the operations named by messages, the columns by texts
            MEMBER_ROW(LargeOptionsSetting, m_Texts.m_OutputNamesNumeric, 1u),
            OperationNumbersRow(),
            MEMBER_ROW(LargeOptionsSetting, m_Texts.m_OperationLogNames[0], CString("When")),
            MEMBER_ROW(LargeOptionsSetting, m_Texts.m_OperationLogNames[6], CString("Who")),
            // the CF Output page in its detail view: both outputs, output A's address, the word, internal
            // and bit options with their addresses, the file names and the two choices
            MEMBER_ROW(LargeOptionsSetting, m_OpLogMarker, 1u),
            MEMBER_ROW(LargeOptionsSetting, m_FileName1Enabled, 1u),
            MEMBER_ROW(LargeOptionsSetting, m_FileName2Enabled, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OutputTag1, "X0211"),
            MEMBER_ROW(LargeOptionsSetting, m_OutputOption2, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OutputTag2, "D00250"),
            MEMBER_ROW(LargeOptionsSetting, m_OutputOption3, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OutputTag3, "D00252"),
            MEMBER_ROW(LargeOptionsSetting, m_Signal1Enabled, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_Signal1Tag, "D00254"),
            MEMBER_ROW(LargeOptionsSetting, m_Signal2Enabled, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_Signal2Tag, "D00256"),
            MEMBER_ROW(LargeOptionsSetting, m_OutputOption4, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OutputTag4, "D00258.02"),
            MEMBER_ROW(LargeOptionsSetting, m_FileName1, CString("OPTRG")),
            MEMBER_ROW(LargeOptionsSetting, m_FileName2, CString("OPALL")),
            MEMBER_ROW(LargeOptionsSetting, m_Signal1Width, 1u),
            MEMBER_ROW(LargeOptionsSetting, m_Signal2Width, 2u)};
}
// A member of the trend channel settings' first channel, as its row of the dialog's table leaves it; a
// table without channels reads as such.
template <class Get, class Value>
MemberRow<LogSettingsTable> FirstChannelRow(const char* name, Get get, Value value)
{
    return {name,
            [get, value](LogSettingsTable& r)
            {
                if (r.m_Entries.GetSize() > 0)
                    get(r.m_Entries[0]) = value;
            },
            [get](LogSettingsTable& r)
            { return r.m_Entries.GetSize() > 0 ? RecordMemberRows::AsText(get(r.m_Entries[0])) : "no channel"; },
            {}};
}
template <class Get> MemberRow<LogSettingsTable> FirstChannelAddressRow(const char* name, Get get, const char* text)
{
    return {name,
            [get, text](LogSettingsTable& r)
            {
                if (r.m_Entries.GetSize() > 0)
                    get(r.m_Entries[0]) = RecordMemberRows::RegisteredAddress(text);
            },
            [get](LogSettingsTable& r)
            { return r.m_Entries.GetSize() > 0 ? RecordMemberRows::AddressName(get(r.m_Entries[0])) : "no channel"; },
            {}};
}
// The first channel's second logged item as the Options page and its item dialog leave it: its name,
// display and data type.
MemberRow<LogSettingsTable> SecondItemRow()
{
    return {"m_Entries[0].m_LogItems[1]",
            [](LogSettingsTable& r)
            {
                if (r.m_Entries.GetSize() == 0)
                    return;
                LogSettings& channel = r.m_Entries[0];
                while (channel.m_LogItems.GetSize() < 2)
                {
                    LogItemSetting item;
                    item.m_ItemPosition = static_cast<uint32_t>(channel.m_LogItems.GetSize() + 1);
                    channel.m_LogItems.Add(item);
                }
                LogItemSetting& item = channel.m_LogItems[1];
                item.m_ItemName = "Steam";
                item.m_ItemDisplayFlag = 1;
                item.m_ItemDataType = 4;
            },
            [](LogSettingsTable& r)
            {
                if (r.m_Entries.GetSize() == 0 || r.m_Entries[0].m_LogItems.GetSize() < 2)
                    return std::string("no second item");
                const LogItemSetting& item = r.m_Entries[0].m_LogItems[1];
                return RecordMemberRows::AsText(item.m_ItemName) + " display " + std::to_string(item.m_ItemDisplayFlag) +
                       " type " + std::to_string(item.m_ItemDataType);
            },
            {}};
}
#define CHANNEL(member) #member, [](LogSettings& c) -> auto& { return c.member; }
std::vector<MemberRow<LogSettingsTable>> TrendChannelRows()
{
    // the first channel on, two words wide, sampled on an event word of two words, with its aux word
    // (which its sheet switches on), aux address and option
    return {MEMBER_ROW(LogSettingsTable, m_ListFlag1, 1u), ADDRESS_ROW(LogSettingsTable, m_ListTag, "D00220"),
            // the older series' memory option of the window's estimate
            MEMBER_ROW(LogSettingsTable, m_MemoryOption, 1u),
            FirstChannelRow(CHANNEL(m_LoggingCode), 0u),
            FirstChannelRow(CHANNEL(m_SourceOption), 1u),
            FirstChannelAddressRow(CHANNEL(m_SourceTag), "D00224"),
            FirstChannelRow(CHANNEL(m_SamplingMethod), 2u),
            FirstChannelAddressRow(CHANNEL(m_EventTag), "D00226"),
            FirstChannelRow(CHANNEL(m_PeriodOption), 1u),
            FirstChannelRow(CHANNEL(m_Control1Enabled), 1u),
            FirstChannelAddressRow(CHANNEL(m_Control1Tag), "D00228"),
            FirstChannelAddressRow(CHANNEL(m_OutputTag1), "D00230"),
            FirstChannelRow(CHANNEL(m_FileName2Enabled), 1u),
            // the copy-log-data page: copying on its word, the target chosen by a word, the count and
            // the item range (not from the first item) read from words, the option and the done bit
            FirstChannelRow(CHANNEL(m_AuxEnabled), 1u),
            FirstChannelAddressRow(CHANNEL(m_AuxTag), "D00232"),
            FirstChannelRow(CHANNEL(m_AuxMode), 2u),
            FirstChannelAddressRow(CHANNEL(m_AuxModeTag), "D00234"),
            FirstChannelRow(CHANNEL(m_AuxValue1Tagged), 1u),
            FirstChannelAddressRow(CHANNEL(m_AuxValue1Tag), "D00236"),
            FirstChannelRow(CHANNEL(m_AuxOff), 1u),
            FirstChannelRow(CHANNEL(m_AuxFlag1), 0u),
            FirstChannelRow(CHANNEL(m_AuxValuesTagged), 1u),
            FirstChannelAddressRow(CHANNEL(m_AuxValue2Tag), "D00238"),
            FirstChannelAddressRow(CHANNEL(m_AuxValue3Tag), "D00240"),
            FirstChannelRow(CHANNEL(m_AuxLimitEnabled), 1u),
            FirstChannelAddressRow(CHANNEL(m_AuxLimitTag), "Y0102"),
            // the General page's title (the columns named by texts), group bit, third and fourth
            // controls with their values and the item count, the CF page's output names and widths, and
            // the Options page's second item
            FirstChannelRow(CHANNEL(m_TitleText), CString("Boiler")),
            FirstChannelRow(CHANNEL(m_GroupBitEnabled), 1u),
            FirstChannelAddressRow(CHANNEL(m_GroupBitTag), "X0140"),
            FirstChannelRow(CHANNEL(m_Control3Enabled), 1u),
            FirstChannelAddressRow(CHANNEL(m_Control3Tag), "D00244"),
            FirstChannelRow(CHANNEL(m_Control3Value), 0u),
            FirstChannelRow(CHANNEL(m_Control4Enabled), 1u),
            FirstChannelAddressRow(CHANNEL(m_Control4Tag), "D00246"),
            FirstChannelRow(CHANNEL(m_Control4Value), 1u),
            FirstChannelRow(CHANNEL(m_ItemCount), 2u),
            FirstChannelRow(CHANNEL(m_FileName1Enabled), 1u),
            FirstChannelRow(CHANNEL(m_FileName1), CString("TRN1")),
            FirstChannelRow(CHANNEL(m_FileName2), CString("TRN2")),
            FirstChannelRow(CHANNEL(m_Signal1Width), 2u),
            FirstChannelRow(CHANNEL(m_Signal2Width), 3u),
            SecondItemRow()};
}
// The columns named by message numbers in place of texts, the choice both log windows offer: the trend
// channel's title and its second item, the operation log's first and last column.
std::vector<MemberRow<LogSettingsTable>> NumberedTrendChannelRows()
{
    return {FirstChannelRow(CHANNEL(m_LoggingCode), 0u),
            FirstChannelRow(CHANNEL(m_NumericColumnNames), 1u),
            FirstChannelRow(CHANNEL(m_TitleNumber), 6u),
            FirstChannelRow(CHANNEL(m_ItemCount), 2u),
            {"m_Entries[0].m_LogItems[1].m_ItemNumber",
             [](LogSettingsTable& r)
             {
                 if (r.m_Entries.GetSize() == 0)
                     return;
                 LogSettings& channel = r.m_Entries[0];
                 channel.m_LogItems.SetSize(2);
                 channel.m_LogItems[1].m_ItemPosition = 2;
                 channel.m_LogItems[1].m_NumberedFlag = 1;
                 channel.m_LogItems[1].m_ItemNumber = 12;
             },
             [](LogSettingsTable& r)
             {
                 return r.m_Entries.GetSize() > 0 && r.m_Entries[0].m_LogItems.GetSize() > 1
                            ? std::to_string(r.m_Entries[0].m_LogItems[1].m_ItemNumber)
                            : std::string("no second item");
             },
             {}}};
}
#undef CHANNEL
std::vector<MemberRow<LargeOptionsSetting>> NumberedOperationLogRows()
{
    return {MEMBER_ROW(LargeOptionsSetting, m_OpLogEnabled, 1u),
            MEMBER_ROW(LargeOptionsSetting, m_Texts.m_OperationLogNamesNumeric, 1u),
            MEMBER_ROW(LargeOptionsSetting, m_Texts.m_OperationLogNumbers[0], uint16_t{4}),
            MEMBER_ROW(LargeOptionsSetting, m_Texts.m_OperationLogNumbers[6], uint16_t{9})};
}
// The third of the sixteen global scripts, switched on with its script and trigger (the count of
// entries switched on, which the dialog works out again each time, is no value of its own).
std::vector<MemberRow<SixteenEntryTable>> GlobalScriptRows()
{
    return {MEMBER_ROW(SixteenEntryTable, m_Entries[2].m_EnableFlag, 1u),
            MEMBER_ROW(SixteenEntryTable, m_Entries[2].m_ScriptNumber, 4u),
            ScriptTriggerRow<SixteenEntryTable>(
                "m_Entries[2].m_Condition", [](SixteenEntryTable& r) -> auto& { return r.m_Entries[2].m_Condition; },
                "X0130")};
}
// The older series' one project script, on its General and Trigger pages.
std::vector<MemberRow<ProjectTriggerSetting>> ProjectScriptRows()
{
    return {MEMBER_ROW(ProjectTriggerSetting, m_EnableFlag, 1u),
            MEMBER_ROW(ProjectTriggerSetting, m_ScriptNumber, 4u),
            ScriptTriggerRow<ProjectTriggerSetting>(
                "m_Condition", [](ProjectTriggerSetting& r) -> auto& { return r.m_Condition; }, "X0130")};
}
// The Movie page's first movie, as its file dialog leaves it: its number and its file on the panel's
// card (the dialog offers one kind of movie).
MemberRow<SizeLimitsSetting> FirstMovieRow()
{
    return {"m_Entries[0]",
            [](SizeLimitsSetting& r)
            {
                SizeLimitEntry movie;
                movie.m_Number = 1;
                movie.m_FileName = "A:\\MOVIE\\Intro.mp4";
                r.m_Entries.RemoveAll();
                r.m_Entries.Add(movie);
            },
            [](SizeLimitsSetting& r)
            {
                if (r.m_Entries.GetSize() == 0)
                    return std::string("no movie");
                const SizeLimitEntry& movie = r.m_Entries[0];
                return std::to_string(movie.m_Number) + " " + RecordMemberRows::AsText(movie.m_FileName);
            },
            {}};
}
std::vector<MemberRow<SizeLimitsSetting>> MovieRows()
{
    return {MEMBER_ROW(SizeLimitsSetting, m_SelectorA, 1u),
            MEMBER_ROW(SizeLimitsSetting, m_RecordValue1, uint16_t{30}),
            ADDRESS_ROW(SizeLimitsSetting, m_ControlAddress, "D00230"),
            // the Record page's other choices and values, its mode and the Video page's mode
            MEMBER_ROW(SizeLimitsSetting, m_SelectorB, 2u),
            MEMBER_ROW(SizeLimitsSetting, m_SelectorC, 1u),
            MEMBER_ROW(SizeLimitsSetting, m_RecordValue2, uint16_t{30}),
            MEMBER_ROW(SizeLimitsSetting, m_RecordValue3, uint16_t{256}),
            MEMBER_ROW(SizeLimitsSetting, m_RecordValue4, uint16_t{50}),
            MEMBER_ROW(SizeLimitsSetting, m_ModeWord, 1u),
            MEMBER_ROW(SizeLimitsSetting, m_VideoMode, 1u),
            FirstMovieRow()};
}
std::vector<MemberRow<CRecipeSettings>> RecipeRows()
{
    return {MEMBER_ROW(CRecipeSettings, m_BlocksInUse, 1u),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_FileMode, 0u),
            ADDRESS_ROW(CRecipeSettings, m_Blocks[0].m_Reference2, "D00300"),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_NotUsed, 0u),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_Name, CString("Dough")),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_FileName, CString("Flour"), kRecipeEntriesOfRask),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_DataType, 6u, kRecipeEntriesOfRask),
            ADDRESS_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_Reference, "D00310"),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_TextCount, uint16_t{3}),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_DisplayFormat, 1u, kRecipeHexOfRaskOnly),
            // the Block page's second address, which its mode 3 asks for beside the first
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_DeviceUseMode, 3u),
            ADDRESS_ROW(CRecipeSettings, m_Blocks[0].m_Reference1, "D00298"),
            // a second channel of the block, of a type every series offers, and its values on the Recipe
            // Data page
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[1].m_NotUsed, 0u),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[1].m_Name, CString("Water")),
            ADDRESS_ROW(CRecipeSettings, m_Blocks[0].m_Items[1].m_Reference, "D00320"),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[1].m_DataType, 3u),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[1].m_Texts[0], CString("-125")),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[1].m_Texts[2], CString("70000"))};
}
// clang-format on

// --- the Sound Manager's library and the picture library browser's imported picture

// A sound of the Sound Manager's table: its number and file, its trigger (whether it plays from an
// address of its own), the address and its play mode, each other than a new row's.
MemberRow<SoundLibraryRecord> ThirdSoundRow()
{
    return {"m_Sounds[3]",
            [](SoundLibraryRecord& r)
            {
                auto* sound = new SoundEntry;
                sound->m_SoundNumber = 3;
                sound->m_FileName = "3_Horn.wav";
                sound->m_NoData = 1;
                sound->m_WithoutAddress = 0;
                sound->m_Address = RecordMemberRows::RegisteredAddress("D00260");
                sound->m_Text = "D00260";
                sound->m_AddressMode = 0;
                r.Add(sound);
            },
            [](SoundLibraryRecord& r)
            {
                SoundEntry* sound = nullptr;
                if (!r.m_Sounds.Lookup(3, sound) || sound == nullptr)
                    return std::string("no sound 3");
                return RecordMemberRows::AsText(sound->m_FileName) + " no data " + std::to_string(sound->m_NoData) +
                       " without address " + std::to_string(sound->m_WithoutAddress) + " " +
                       RecordMemberRows::AddressName(sound->m_Address) + " mode " + std::to_string(sound->m_AddressMode);
            },
            {}};
}
// clang-format off
std::vector<MemberRow<SoundLibraryRecord>> SoundRows()
{
    return {ThirdSoundRow(),
            MEMBER_ROW(SoundLibraryRecord, m_FirstControlEnabled, 1),
            ADDRESS_ROW(SoundLibraryRecord, m_FirstControlAddress, "D00262"),
            MEMBER_ROW(SoundLibraryRecord, m_SecondControlEnabled, 1),
            ADDRESS_ROW(SoundLibraryRecord, m_SecondControlAddress, "D00264")};
}
// clang-format on

// The installation's sample picture imported through the browser under a name of the project's, and
// ticked for the memory card in the browser's list; the browser's two import options turned from a new
// browser's, as its Close leaves them in its record.
constexpr char kImportedPicture[] = "Logo";
constexpr LRESULT kBrowserClosed = 1117;

void ImportAndTickForCard(PictureChoiceSet& browser)
{
    browser.m_NumberH = 1 - browser.m_NumberH;
    browser.m_NumberI = 1 - browser.m_NumberI;
    PictureImportEntry entry;
    entry.m_FileName = InstalledFile("Seva\\Pictures\\Tank.bmp").c_str();
    entry.m_PictureName = kImportedPicture;
    PictureImportRequest import;
    import.m_Entries.SetAt(kImportedPicture, &entry);
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_FILES, reinterpret_cast<LPARAM>(&import)) != 1 ||
        browser.m_Libraries.GetSize() == 0)
        return;
    auto listed = std::make_unique<CPictureEntry>();
    listed->m_PictureNumber = entry.m_PictureNumber;
    listed->m_PictureName = kImportedPicture;
    listed->m_Flags = PictureEntryBase::kStoredInConfiguration;
    browser.m_Libraries[0]->m_Pictures.Add(std::move(listed));
}

// The imported picture as the picture manager answers for it: its size, its kind and its card flag as
// the containers' source lists it.
std::string ImportedPicture()
{
    int32_t number = 0;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_FIND_BY_NAME, reinterpret_cast<WPARAM>(kImportedPicture),
                   reinterpret_cast<LPARAM>(&number)) == 0 ||
        number == 0)
        return "no picture";
    int32_t size[2] = {};
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_SIZE, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(size));
    std::string text = std::to_string(size[0]) + " x " + std::to_string(size[1]);
    CPictureLibraryList libraries;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_LIBRARY_LIST, 0, reinterpret_cast<LPARAM>(&libraries));
    for (int l = 0; l < libraries.m_Libraries.GetSize(); ++l)
        for (int p = 0; p < libraries.GetLibrary(l)->m_Pictures.GetSize(); ++p)
        {
            const CPictureEntry& entry = *libraries.GetLibrary(l)->m_Pictures[p];
            if (entry.m_PictureNumber == number)
                text += " type " + std::to_string(entry.m_FileType) + " flags " + std::to_string(entry.m_Flags);
        }
    return text;
}
// --- end of the Sound Manager's library and the picture library

class InstalledSettingsRecordsRoundTripTest : public ::testing::TestWithParam<SeriesBuild>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady()) << GetParam().core;
        m_created = m_host.NewProjectRecord("Records2");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &m_created), 1)
            << "notice " << m_host.LastNotice().first << "/" << m_host.LastNotice().second
            << (m_boxes.Count() > 0 ? ": " + m_boxes.Last().text : "");
    }
    void TearDown() override
    {
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    // A settings window's command: the window that answers it, the number and its parameter, what the
    // dialog's OK answers and what the command answers then.
    struct Command
    {
        int slot;
        UINT number;
        WPARAM wParam;
        LRESULT okAnswer;
        LRESULT answer;
    };
    Command ProjectManagerCommand(UINT request, WPARAM wParam) const
    {
        return {SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(request), wParam, IDOK, IDOK};
    }

    // Runs the settings window's command with the dialog library's part played by the edit: the
    // dialog the command runs gets the record, the edit sets its members, and OK is the answer.
    template <class Record> void RunWindow(const Command& command, std::function<void(Record&)> edit)
    {
        int dialogs = 0;
        RecordingWindow dialog;
        dialog.SetScript(
            [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || lParam == 0)
                    return 0;
                ++dialogs;
                edit(*reinterpret_cast<Record*>(lParam));
                return command.okAnswer;
            });
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, dialog.Handle());
        const LRESULT answer = SendToSlot(command.slot, command.number, command.wParam, 0);
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
        EXPECT_EQ(answer, command.answer) << GetParam().name << " request " << command.number;
        EXPECT_EQ(dialogs, 1) << GetParam().name << ": the command runs its dialog";
    }

    // A window the series does not have leaves its record as the project starts it.
    template <class Record>
    void SetThroughWindow(UINT request, WPARAM wParam, const std::vector<MemberRow<Record>>& rows)
    {
        if (!GetParam().ProjectManagerAnswers(request))
            return;
        RunWindow<Record>(ProjectManagerCommand(request, wParam),
                          [&rows](Record& record)
                          {
                              for (const MemberRow<Record>& row : rows)
                                  row.set(record);
                          });
    }

    // The accounts sheet on the user manager's security record; a build without the user manager
    // has no accounts.
    void SetAccounts(const std::vector<MemberRow<AddressListSetting>>& rows)
    {
        if (GetSlotWindow(SLOT_USER_MANAGER) == nullptr)
            return;
        RunWindow<AddressListSetting>({SLOT_USER_MANAGER, WM_SEC_EDIT, 0, IDOK, 1},
                                      [&rows](AddressListSetting& record)
                                      {
                                          for (const MemberRow<AddressListSetting>& row : rows)
                                              row.set(record);
                                      });
    }

    // The message browser adds a message as its Add button does: a new entry of the table of changes
    // with the typed text in the browser's language.
    void AddMessage(int32_t number, const std::vector<MemberRow<TextFontRecord>>& rows)
    {
        if (GetSlotWindow(SLOT_MESSAGE_MANAGER) == nullptr)
            return;
        RunWindow<ConditionListRecord>(
            {SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, MSGM_EDIT_BROWSE, MSGM_BROWSER_CHANGED,
             MSGM_BROWSER_CHANGED},
            [number, &rows](ConditionListRecord& table)
            {
                TextFontRecord text;
                for (const MemberRow<TextFontRecord>& row : rows)
                    row.set(text);
                text.m_BankIndex = kFirstLanguage;
                text.m_EditState = TEXT_ITEM_ADDED;
                auto message = std::make_unique<LabelTable>();
                message->m_Number = number;
                message->m_Kind = LABEL_ADDED;
                message->SetItem(kFirstLanguage, text);
                table.m_Elements.Add(std::move(message));
            });
    }

    // The records of the settings windows, each read member by member by its table.
    struct Tables
    {
        std::vector<MemberRow<CellTableSetting>> alarmLog = AlarmLogRows();
        std::vector<MemberRow<LargeOptionsSetting>> operationLog = OperationLogRows();
        std::vector<MemberRow<LogSettingsTable>> trendChannels = TrendChannelRows();
        std::vector<MemberRow<SizeLimitsSetting>> movies = MovieRows();
        std::vector<MemberRow<CRecipeSettings>> recipes = RecipeRows();
        std::vector<MemberRow<AddressListSetting>> accounts = AccountRows();
        std::vector<MemberRow<TextFontRecord>> messages = MessageRows();
        std::vector<MemberRow<TextFontRecord>> windowsFontMessages = WindowsFontMessageRows();
        std::vector<MemberRow<RecordArraySetting>> linkEntries = {LinkEntryRow()};
        std::vector<MemberRow<SixteenEntryTable>> globalScripts = GlobalScriptRows();
        std::vector<MemberRow<ProjectTriggerSetting>> projectScript = ProjectScriptRows();
    };
    std::vector<std::vector<std::string>> ReadAll(const Tables& tables) const
    {
        ProjectSettingsBundle bundle;
        SendToSlot(SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(WM_PM_GET_PROJECT_INFO), 0,
                   reinterpret_cast<LPARAM>(&bundle));
        CRecipeSettings recipes;
        SendToSlot(SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(WM_PM_GET_RECIPE_SETTINGS), 0,
                   reinterpret_cast<LPARAM>(&recipes));
        TextFontRecord message;
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, kMessageNumber, reinterpret_cast<LPARAM>(&message));
        TextFontRecord windowsFontMessage;
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, kWindowsFontMessageNumber,
                   reinterpret_cast<LPARAM>(&windowsFontMessage));
        return {Read(bundle.m_CellTable, tables.alarmLog),
                Read(bundle.m_OperationLogSettings, tables.operationLog),
                Read(bundle.m_LoggingSettings, tables.trendChannels),
                Read(bundle.m_SizeLimits, tables.movies),
                Read(recipes, tables.recipes),
                Read(bundle.m_UserAccountSettings, tables.accounts),
                Read(message, tables.messages),
                Read(windowsFontMessage, tables.windowsFontMessages),
                Read(bundle.m_EntryTableSetting, tables.linkEntries),
                Read(bundle.m_Settings.m_TriggerTable, tables.globalScripts),
                Read(bundle.m_Settings.m_Trigger, tables.projectScript)};
    }

    template <class Record>
    static std::vector<std::string> Read(Record& record, const std::vector<MemberRow<Record>>& rows)
    {
        std::vector<std::string> values;
        for (const MemberRow<Record>& row : rows)
            values.push_back(row.read(record));
        return values;
    }

    void SaveCloseAndReopen()
    {
        ProjectOpenRecord reopened;
        ASSERT_TRUE(m_host.SaveCloseAndReopen(m_created, reopened,
                                              GetParam().ProjectManagerNumber(WM_PM_GET_PROJECT_FILE_PATH)));
        m_loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    }

    MessageBoxAnswerer m_boxes;
    InstalledProgramHost m_host{GetParam().model, GetParam().core};
    HWND m_loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    ProjectOpenRecord m_created;
};

// Each member's name and the layout of the series that stores no such member (null where it is stored).
using Named = std::vector<std::pair<const char*, const char*>>;
template <class Record> Named Names(const std::vector<MemberRow<Record>>& rows, const std::string& series)
{
    Named names;
    for (const MemberRow<Record>& row : rows)
        names.emplace_back(row.name, row.LayoutWithout(series));
    return names;
}

TEST_P(InstalledSettingsRecordsRoundTripTest,
       EveryMemberTheSettingsWindowsSetComesBackAfterTheProjectIsReopened)
{
    const Tables tables;
    const std::string series = GetParam().name;
    const std::vector<std::pair<const char*, Named>> records = {
        {"alarm log", Names(tables.alarmLog, series)},
        {"operation log", Names(tables.operationLog, series)},
        {"trend channels", Names(tables.trendChannels, series)},
        {"movies", Names(tables.movies, series)},
        {"recipes", Names(tables.recipes, series)},
        {"accounts", Names(tables.accounts, series)},
        {"messages", Names(tables.messages, series)},
        {"message in a Windows font", Names(tables.windowsFontMessages, series)},
        {"potentiometer link entries", Names(tables.linkEntries, series)},
        {"global scripts", Names(tables.globalScripts, series)},
        {"project script", Names(tables.projectScript, series)}};
    // The script settings command runs the sixteen global scripts' table, or in a series that keeps one
    // project script, that script's sheet.
    const bool globalScripts = GetParam().ProjectManagerAnswers(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG);
    const bool onProjectTrigger = GetParam().projectManager().globalScriptsOnProjectTrigger;
    const std::vector<bool> offered = {GetParam().ProjectManagerAnswers(WM_PM_ALARM_LOG_SETTINGS_DIALOG),
                                       GetParam().ProjectManagerAnswers(WM_PM_OPERATION_LOG_SETTINGS_DIALOG),
                                       GetParam().ProjectManagerAnswers(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG),
                                       GetParam().ProjectManagerAnswers(WM_PM_MOVIE_SETTINGS_DIALOG),
                                       GetParam().ProjectManagerAnswers(WM_PM_EDIT_RECIPE_SETTINGS),
                                       GetSlotWindow(SLOT_USER_MANAGER) != nullptr,
                                       GetSlotWindow(SLOT_MESSAGE_MANAGER) != nullptr,
                                       GetSlotWindow(SLOT_MESSAGE_MANAGER) != nullptr,
                                       GetParam().ProjectManagerAnswers(WM_PM_POTENTIOMETER_DIALOG),
                                       globalScripts && !onProjectTrigger,
                                       globalScripts && onProjectTrigger};
    const auto defaults = ReadAll(tables);
    SetThroughWindow(WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, tables.alarmLog);
    SetThroughWindow(WM_PM_OPERATION_LOG_SETTINGS_DIALOG, 0, tables.operationLog);
    SetThroughWindow(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, 0, tables.trendChannels);
    SetThroughWindow(WM_PM_MOVIE_SETTINGS_DIALOG, 0, tables.movies);
    SetThroughWindow(WM_PM_EDIT_RECIPE_SETTINGS, 0, tables.recipes);
    SetAccounts(tables.accounts);
    AddMessage(kMessageNumber, tables.messages);
    AddMessage(kWindowsFontMessageNumber, tables.windowsFontMessages);
    SetThroughWindow(WM_PM_POTENTIOMETER_DIALOG, 0, tables.linkEntries);
    if (globalScripts && !onProjectTrigger)
        SetThroughWindow(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, 0, tables.globalScripts);
    if (globalScripts && onProjectTrigger)
        SetThroughWindow(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, 0, tables.projectScript);
    ASSERT_FALSE(HasFailure());
    const auto applied = ReadAll(tables);
    SaveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    const auto reopened = ReadAll(tables);

    for (size_t r = 0; r < records.size(); ++r)
        for (size_t i = 0; offered[r] && i < records[r].second.size(); ++i)
        {
            const char* without = records[r].second[i].second;
            const std::string member = series + " " + records[r].first + " " + records[r].second[i].first;
            EXPECT_NE(applied[r][i], defaults[r][i]) << member << " is kept after OK";
            EXPECT_EQ(reopened[r][i], without != nullptr ? defaults[r][i] : applied[r][i])
                << member << (without != nullptr ? std::string(": not stored by ") + without : "");
        }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// The older series' project script started at an interval (the Trigger page's fourth kind) of 30 seconds.
TEST_P(InstalledSettingsRecordsRoundTripTest, AProjectScriptStartedAtAnIntervalComesBackAfterTheProjectIsReopened)
{
    if (!GetParam().ProjectManagerAnswers(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG) ||
        !GetParam().projectManager().globalScriptsOnProjectTrigger)
        return;
    constexpr uint32_t kInterval = 7;
    const std::vector<MemberRow<ProjectTriggerSetting>> rows = {
        MEMBER_ROW(ProjectTriggerSetting, m_EnableFlag, 1u), MEMBER_ROW(ProjectTriggerSetting, m_ScriptNumber, 2u),
        ScriptTriggerRow<ProjectTriggerSetting>(
            "m_Condition", [](ProjectTriggerSetting& r) -> auto& { return r.m_Condition; }, "30", kInterval)};
    const auto read = [&]
    {
        ProjectSettingsBundle bundle;
        SendToSlot(SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(WM_PM_GET_PROJECT_INFO), 0,
                   reinterpret_cast<LPARAM>(&bundle));
        return Read(bundle.m_Settings.m_Trigger, rows);
    };
    const std::vector<std::string> defaults = read();
    SetThroughWindow(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, 0, rows);
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> applied = read();
    SaveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> reopened = read();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const std::string member = std::string(GetParam().name) + " project script " + rows[i].name;
        EXPECT_NE(applied[i], defaults[i]) << member << " is kept after OK";
        EXPECT_EQ(reopened[i], applied[i]) << member;
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// The log windows' other naming of columns: by message numbers, in place of the texts the test above
// sets. Each number comes back after the reopen, in every series whose build has the window.
TEST_P(InstalledSettingsRecordsRoundTripTest, TheColumnsNamedByMessageNumbersComeBackAfterTheProjectIsReopened)
{
    const std::string series = GetParam().name;
    const std::vector<MemberRow<LogSettingsTable>> trend = NumberedTrendChannelRows();
    const std::vector<MemberRow<LargeOptionsSetting>> operation = NumberedOperationLogRows();
    const bool trendOffered = GetParam().ProjectManagerAnswers(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG);
    const bool operationOffered = GetParam().ProjectManagerAnswers(WM_PM_OPERATION_LOG_SETTINGS_DIALOG);
    const auto readBoth = [&]
    {
        ProjectSettingsBundle bundle;
        SendToSlot(SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(WM_PM_GET_PROJECT_INFO), 0,
                   reinterpret_cast<LPARAM>(&bundle));
        return std::make_pair(Read(bundle.m_LoggingSettings, trend), Read(bundle.m_OperationLogSettings, operation));
    };
    const auto defaults = readBoth();
    SetThroughWindow(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, 0, trend);
    SetThroughWindow(WM_PM_OPERATION_LOG_SETTINGS_DIALOG, 0, operation);
    ASSERT_FALSE(HasFailure());
    const auto applied = readBoth();
    SaveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    const auto reopened = readBoth();
    for (size_t i = 0; trendOffered && i < trend.size(); ++i)
    {
        EXPECT_NE(applied.first[i], defaults.first[i]) << series << " trend channels " << trend[i].name << " after OK";
        EXPECT_EQ(reopened.first[i], applied.first[i]) << series << " trend channels " << trend[i].name;
    }
    for (size_t i = 0; operationOffered && i < operation.size(); ++i)
    {
        EXPECT_NE(applied.second[i], defaults.second[i]) << series << " operation log " << operation[i].name << " after OK";
        EXPECT_EQ(reopened.second[i], applied.second[i]) << series << " operation log " << operation[i].name;
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// The Sound Manager's table and the picture library browser, each run on the window's own record with a
// stand-in of the dialog library as above: a sound and both control addresses set, OK; a picture
// imported and ticked for the memory card and the import options turned, the browser closed. After a
// save and a reopen the library reads as it did after OK (read through the Sound Manager ended with
// Cancel), the picture keeps its size, kind and tick and the next browser is given the options, in
// every series whose build has the window.
TEST_P(InstalledSettingsRecordsRoundTripTest, TheSoundLibraryAndAnImportedPictureComeBackAfterTheProjectIsReopened)
{
    const std::string series = GetParam().name;
    const std::vector<MemberRow<SoundLibraryRecord>> sounds = SoundRows();
    const bool soundManager = GetSlotWindow(SLOT_SOUND_MANAGER) != nullptr;
    // the Seva series' load list is the one that names the Sound Manager
    if (series == "Seva")
    {
        ASSERT_TRUE(soundManager) << "the Seva build's Sound Manager";
    }
    const auto readSounds = [&]
    {
        std::vector<std::string> values;
        if (soundManager)
            RunWindow<SoundLibraryRecord>({SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, IDCANCEL, IDCANCEL},
                                          [&](SoundLibraryRecord& record) { values = Read(record, sounds); });
        return values;
    };
    const std::vector<std::string> defaults = readSounds();
    if (soundManager)
        RunWindow<SoundLibraryRecord>({SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, IDOK, IDOK},
                                      [&](SoundLibraryRecord& record)
                                      {
                                          for (const auto& row : sounds)
                                              row.set(record);
                                      });
    const std::vector<std::string> applied = readSounds();
    ASSERT_NE(GetSlotWindow(SLOT_PICTURE_MANAGER), nullptr) << series << ": every build has the picture library";
    EXPECT_EQ(ImportedPicture(), "no picture");
    RunWindow<PictureChoiceSet>({SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PIC_CHOOSE_EDITOR_KIND, kBrowserClosed, 0},
                                ImportAndTickForCard);
    const std::string imported = ImportedPicture();
    EXPECT_EQ(imported, "32 x 40 type 1 flags " + std::to_string(PictureEntryBase::kStoredInConfiguration))
        << series << ": the imported picture after the browser";
    // the import options the next browser is given
    const auto importOptions = [&]
    {
        std::string options;
        RunWindow<PictureChoiceSet>(
            {SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PIC_CHOOSE_EDITOR_KIND, kBrowserClosed, 0},
            [&](PictureChoiceSet& browser)
            { options = std::to_string(browser.m_NumberH) + " " + std::to_string(browser.m_NumberI); });
        return options;
    };
    const PictureChoiceSet fresh;
    const std::string options = importOptions();
    EXPECT_EQ(options, std::to_string(1 - fresh.m_NumberH) + " " + std::to_string(1 - fresh.m_NumberI))
        << series << ": the import options after the browser";
    ASSERT_FALSE(HasFailure());
    SaveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());

    const std::vector<std::string> reopened = readSounds();
    for (size_t i = 0; soundManager && i < sounds.size(); ++i)
    {
        const std::string member = series + " sound library " + sounds[i].name;
        EXPECT_NE(applied[i], defaults[i]) << member << " is kept after OK";
        EXPECT_EQ(reopened[i], applied[i]) << member;
    }
    EXPECT_EQ(ImportedPicture(), imported) << series << ": the imported picture after the reopen";
    EXPECT_EQ(importOptions(), options) << series << ": the import options after the reopen";
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

INSTANTIATE_TEST_SUITE_P(SeriesBuilds, InstalledSettingsRecordsRoundTripTest,
                         ::testing::ValuesIn(InstalledSeriesBuilds::kBuilds),
                         InstalledSeriesBuilds::BuildName);
} // namespace InstalledSettingsRecordsRoundTripTests
