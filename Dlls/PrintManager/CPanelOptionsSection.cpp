/*
 * Prints the panel option blocks of a project's settings as rows of a label and a value. A block
 * method opens its frame with BeginBlock, reads its values through the SystemSettingsFields
 * accessors or by a message to the project database or device manager, and closes the frame with
 * EndBlock or EndBlockWithRule. Stored codes pass through the code text tables below, which give a
 * text number to print. The private row methods print into the frame their caller has open, so
 * they must run between its BeginBlock and EndBlock.
 */
#include "CPanelOptionsSection.h"

#include <mbstring.h>

#include "CStringArray.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageParam.h"
#include "Records/Devices/DeviceAddress.h"
#include "SlotTable.h"
#include "SystemSettingsFields.h"
#include "SystemSettingsFormats.h"

using namespace SystemSettingsFields;

namespace
{
// Positions handed to SystemOption. The number selects the stored option, so changing one would
// print another option's value under an unchanged label. H and J are read only for the extended
// system, K to M only in PrintExtendedSystemRows.
constexpr int kOptionA = 0, kOptionB = 1, kOptionC = 2, kOptionD = 3, kOptionE = 4, kOptionF = 5,
              kOptionG = 6, kOptionH = 7, kOptionI = 8, kOptionJ = 9, kOptionK = 10, kOptionL = 11,
              kOptionM = 12;
constexpr int kHostKindText = 6;
constexpr int kSlaveText = 108;

// Passes the address of the name member itself, not a copy, so the key holds good only while the
// settings object lives. The ProtocolKey called with an interface entry in PrintUserProtocolBlock
// is another overload.
WPARAM ProtocolKey(ProjectSettings& settings)
{
    return reinterpret_cast<WPARAM>(&settings.m_ProtocolName);
}

// The host parameter's label: its name without "&" and '"'.
CString HostParameterLabel(const CString& name)
{
    // Remove edits in place, so a copy is used and the record keeps its name; "&Port" gives
    // "Port".
    CString label = name;
    label.Remove('&');
    label.Remove('"');
    return label;
}

// A pointer cast is used because it gives null for a record of another class instead of throwing,
// which is what HostParameterValue tests.
template <class Kind> const Kind* As(const TypedSetting& parameter)
{
    return dynamic_cast<const Kind*>(&parameter);
}

// The value text by kind; false for a kind without a row (or a record that is not of its kind).
bool HostParameterValue(const TypedSetting& parameter, CString& value)
{
    // The kind number and the record's real class must both agree before the value is read. A
    // record of kind 5 that is really a TypedSetting1 fails every branch and gives false, with the
    // caller's text left untouched.
    const int32_t kind = parameter.m_Kind;
    if (kind == 0 && As<TypedSetting0>(parameter) != nullptr)
        value = SystemSettingsFormats::Ipv4Text(As<TypedSetting0>(parameter)->m_Value);
    else if (kind == 5 && As<TypedSetting5>(parameter) != nullptr)
        value = CReportWriter::YesNoText(As<TypedSetting5>(parameter)->m_Value);
    else if (kind == kHostKindText && As<TypedSetting6>(parameter) != nullptr)
        value = As<TypedSetting6>(parameter)->m_Value;
    else if (kind == 1 && As<TypedSetting1>(parameter) != nullptr)
        value.Format("%d", As<TypedSetting1>(parameter)->m_Value);
    else if (kind == 2 && As<TypedSetting2>(parameter) != nullptr)
        value.Format("%d", As<TypedSetting2>(parameter)->m_Value);
    else if (kind == 3 && As<TypedSetting3>(parameter) != nullptr)
        value.Format("%d", As<TypedSetting3>(parameter)->m_Value);
    else if (kind == 4 && As<TypedSetting4>(parameter) != nullptr)
        value.Format("%d", As<TypedSetting4>(parameter)->m_Value);
    else
        return false;
    return true;
}

// Compares without regard to case by the multibyte rules, so the second byte of a double-byte
// character is not taken for a letter. The casts are there because the function takes unsigned
// bytes.
bool SameKey(const CString& key, const CString& text)
{
    return _mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(key)),
                    reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(text))) == 0;
}

// In these tables the first number of a pair is the stored code and the second is the text number
// printed for it.
constexpr CodeTextEntry kOptionAEntries[] = {{0, 37}, {1, 36}};
constexpr CodeTextEntry kOptionIEntries[] = {{0, 47}, {1, 48}};
constexpr int kInterlockLabel = 29051;
constexpr int kDateFirstText = 29157;
constexpr int kTimeFirstText = 29158;
constexpr CodeTextEntry kSerialLinkModeEntries[] = {{0, 227}, {1, 228}, {2, 229}};
// The printer by the Printer page's kind code, each the page's printer; a kind no printer has (-1, none
// chosen) reads as no printer.
constexpr CodeTextEntry kPrinterTypeEntries[] = {{0, 143}, {1, 144}, {2, 145}, {3, 171},
                                                 {4, 172}, {5, 195}, {6, 3526}};
constexpr int kNoPrinterText = 3527;
constexpr CodeTextEntry kPrinterModeEntries[] = {{0, 146}, {1, 147}, {2, 169}, {3, 170}};
// The printer page's feed after each print; its "extended" text names another value.
constexpr CodeTextEntry kPrinterOptionEntries[] = {{0, 101}};
// The printer page's print sizes, by the size chosen.
constexpr CodeTextEntry kPrintSizeEntries[] = {{0, 29061}, {1, 29062}, {2, 29063}, {3, 29064}};
// The second argument is the text number for a code the table does not hold. A printer mode of 9
// therefore prints text 146, the same as mode 0, and a printer option other than 0 prints text
// 100.
const CodeTextTable kOptionAText = MakeCodeTextTable(kOptionAEntries, 0);
const CodeTextTable kOptionIText = MakeCodeTextTable(kOptionIEntries, 0);
const CodeTextTable kSerialLinkModeText = MakeCodeTextTable(kSerialLinkModeEntries, 0);
const CodeTextTable kPrinterTypeText = MakeCodeTextTable(kPrinterTypeEntries, kNoPrinterText);
const CodeTextTable kPrinterModeText = MakeCodeTextTable(kPrinterModeEntries, 146);
const CodeTextTable kPrinterOptionText = MakeCodeTextTable(kPrinterOptionEntries, 100);
// Here -1 stands for no text, so that PrintPrinterBlock can recognise an unknown size and leave
// its row out.
const CodeTextTable kPrintSizeText = MakeCodeTextTable(kPrintSizeEntries, -1);
} // namespace

void CPanelOptionsSection::PrintHostParameterBlock(ProjectSettings& settings)
{
    BeginBlock(180);
    const auto& parameters = HostParameters(settings).m_Settings;
    for (int i = 0; i < parameters.GetSize(); ++i)
    {
        const auto* parameter = static_cast<const TypedSetting*>(parameters[i]);
        CString value;
        // A null entry or one without a value text is skipped and the loop goes on. An empty list
        // still prints the frame.
        if (parameter != nullptr && HostParameterValue(*parameter, value))
            PrintLabelValue(HostParameterLabel(parameter->m_Name), value, 0);
    }
    EndBlock();
}

void CPanelOptionsSection::PrintOiLinkBlock(ProjectSettings& settings)
{
    // Starts at 1, so a query that gets no answer still goes on to ask for the link code.
    int32_t hasLink = 1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_QUERY_OI_LINK, ProtocolKey(settings), Ptr(hasLink));
    bool linkMatch = false;
    if (hasLink != 0)
    {
        uint8_t code = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_OI_LINK_CODE, ProtocolKey(settings), Ptr(code));
        // Code 1 means no block at all. This return has to stay ahead of BeginBlock, or the frame
        // would be left open.
        if (code == 1)
            return;
        linkMatch = code == OiLinkModelCode(settings);
    }
    BeginBlock(18);
    // Either the code matching this model or the stored setting is enough. When the database
    // reports no link, linkMatch stays false and the setting alone decides.
    const bool linked = linkMatch || OiLinkEnabled(settings) == 1;
    PrintTextIdValue(19, PrintText(linked ? 96 : 68), 0);
    if (linked)
    {
        PrintTextIdValue(105, OiLinkNumberText(OiLinkNumber(settings)), 0);
        // Number 0 is the master, and only the master lists its slaves.
        if (OiLinkNumber(settings) == 0)
            PrintTextIdValue(106, SlaveListText(settings), 0);
    }
    EndBlock();
}

CString CPanelOptionsSection::OiLinkNumberText(uint32_t number)
{
    if (number == 0)
        return PrintText(107);
    // The bound is inclusive because slaves count from 1, as in SlaveListText.
    if (number <= kSlaveCount)
        return PrintText(kSlaveText) + Decimal(static_cast<int32_t>(number));
    return PrintText(kSlaveText);
}

CString CPanelOptionsSection::SlaveListText(ProjectSettings& settings)
{
    CString list;
    for (int slave = 1; slave <= kSlaveCount; ++slave)
    {
        if (SlaveFlag(settings, slave) != 1)
            continue;
        // The separator goes in front of every item but the first, so slaves 2 and 5 are joined by
        // a single ", ". With no slave selected the result is empty and the caller prints its row
        // with an empty value.
        if (!list.IsEmpty())
            list += ", ";
        list += PrintText(kSlaveText) + Decimal(slave);
    }
    return list;
}

void CPanelOptionsSection::PrintSystemBlock(ProjectSettings& settings)
{
    BeginBlock(34);
    PrintSystemOptionRows(settings);
    if (ExtendedSystem(settings) == 1)
        PrintExtendedSystemRows(settings);
    EndBlock();
}

// The rows up to the step row; the extended system adds its own rows between them.
void CPanelOptionsSection::PrintSystemOptionRows(ProjectSettings& settings)
{
    const bool extended = ExtendedSystem(settings) == 1;
    PrintTextIdValue(35, TextOfCode(kOptionAText, static_cast<int32_t>(SystemOption(settings, kOptionA))), 0);
    // The low 16 bits are read as a signed number, so a stored 0xFFFF prints as -1.
    PrintTextIdValue(38, Decimal(static_cast<int16_t>(SystemNumber1(settings))), 0);
    PrintTextIdValue(39, Decimal(static_cast<int16_t>(SystemNumber2(settings))), 0);
    // One value is both the switch and the number: 0 prints No and nothing further, while 30
    // prints Yes and then 30 on a row of its own with the flag below it.
    const uint16_t timed = TimedOption(settings);
    PrintTextIdValue(40, PrintText(timed == 0 ? TEXT_NO : TEXT_YES), 0);
    if (timed != 0)
    {
        PrintTextIdValue(113, Decimal(static_cast<int16_t>(timed)), 1);
        PrintTextIdValue(112, YesNoText(TimedOptionFlag(settings)), 1);
    }
    PrintTextIdValue(41, YesNoText(SystemOption(settings, kOptionB)), 0);
    // The extended rows are printed in place rather than gathered at the end, because the row
    // order is fixed by the order of these calls.
    if (extended)
        PrintTextIdValue(280,
                         AddressOr(AddressOptionEnable(settings), AddressOptionHandle(settings), TEXT_NO), 0);
    PrintTextIdValue(189, YesNoText(SystemOption(settings, kOptionC)), 0);
    PrintTextIdValue(42, YesNoText(SystemOption(settings, kOptionD)), 0);
    PrintTextIdValue(43, YesNoText(SystemOption(settings, kOptionE)), 0);
    PrintTextIdValue(44, YesNoText(SystemOption(settings, kOptionF)), 0);
    PrintTextIdValue(45, YesNoText(SystemOption(settings, kOptionG)), 0);
    if (extended)
        PrintTextIdValue(190, YesNoText(SystemOption(settings, kOptionH)), 0);
    PrintTextIdValue(46, TextOfCode(kOptionIText, static_cast<int32_t>(SystemOption(settings, kOptionI))), 0);
    if (extended)
        PrintTextIdValue(240, YesNoText(SystemOption(settings, kOptionJ)), 0);
    PrintTextIdValue(49, YesNoText(AddressedOption1(settings)), 0);
    // The detail rows need the value to be exactly 1, whereas the row above is printed for
    // whatever value is stored.
    if (AddressedOption1(settings) == 1)
    {
        PrintTextIdValue(3006, AddressText(AddressedOption1Handle(settings)), 1);
        // The page's interlock beside the operation control, under its own name.
        PrintTextIdValue(kInterlockLabel, YesNoText(AddressedOption1SubFlag(settings)), 1);
    }
    // The word of the Part's step is the System page's choice of the clock's order.
    PrintTextIdValue(50, PrintText(StepFlag(settings) != 0 ? kTimeFirstText : kDateFirstText), 0);
}

// Continues the frame after the common rows and relies on PrintSystemBlock having checked for the
// extended system. Options 2 and 3 reuse label 3006 for their address, as option 1 does, so each
// address must directly follow its own option's row.
void CPanelOptionsSection::PrintExtendedSystemRows(ProjectSettings& settings)
{
    PrintTextIdValue(52, YesNoText(AddressedOption2(settings)), 0);
    if (AddressedOption2(settings) == 1)
    {
        PrintTextIdValue(3006, AddressText(AddressedOption2Handle(settings)), 1);
        PrintLabelValue(PrintText(120), Decimal(static_cast<int32_t>(AddressedOption2Number(settings))), 1);
    }
    PrintTextIdValue(53, YesNoText(AddressedOption3(settings)), 0);
    if (AddressedOption3(settings) == 1)
        PrintTextIdValue(3006, AddressText(AddressedOption3Handle(settings)), 1);
    PrintTextIdValue(181, YesNoText(SystemOption(settings, kOptionK)), 0);
    PrintTextIdValue(191, YesNoText(SystemOption(settings, kOptionL)), 0);
    // Code 0 prints text 225 and every other code 226, so no table is needed.
    PrintTextIdValue(223, PrintText(SystemOption(settings, kOptionM) == 0 ? 225 : 226), 0);
    PrintSerialLinkModeRow(settings);
}

// Only protocols that run a serial link of their own have the mode row.
void CPanelOptionsSection::PrintSerialLinkModeRow(ProjectSettings& settings)
{
    // Stays empty if the database does not answer, and then only the protocol name decides.
    CString protocolText;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_TEXT, ProtocolKey(settings), Ptr(protocolText));
    const CString& name = settings.m_ProtocolName;
    // Find respects case and matches anywhere in the name: "MODBUS RTU" gets the row, "Modbus"
    // does not. A semicolon in the protocol text is enough by itself, so all three searches must
    // fail before the row is dropped.
    if (name.Find("VU DURU") < 0 && name.Find("MODBUS") < 0 && protocolText.Find(';') < 0)
        return;
    PrintTextIdValue(224, TextOfCode(kSerialLinkModeText, SerialLinkMode(settings)), 0);
}

void CPanelOptionsSection::PrintPrinterBlock(ProjectSettings& settings)
{
    BeginBlock(121);
    PrintTextIdValue(122, TextOfCode(kPrinterTypeText, PrinterType(settings)), 0);
    PrintTextIdValue(123, TextOfCode(kPrinterModeText, PrinterMode(settings)), 0);
    PrintTextIdValue(124, TextOfCode(kPrinterOptionText, PrinterOption(settings)), 0);
    // The print size the page chooses, by its name rather than as set or not set.
    if (kPrintSizeText.TextIdOf(PrinterState(settings)) >= 0)
        PrintTextIdValue(125, TextOfCode(kPrintSizeText, PrinterState(settings)), 0);
    EndBlock();
}

void CPanelOptionsSection::PrintMemoryCardBlock(ProjectSettings& settings)
{
    BeginBlock(149);
    PrintTextIdValue(126, MemoryCardFolder(settings), 0);
    PrintTextIdValue(198, YesNoText(MemoryCardEnable(settings)), 0);
    if (MemoryCardEnable(settings) == 1)
    {
        // The labels are consecutive: flag 0 has label 199, flag 1 has 200 and flag 2 has 201.
        for (int flag = 0; flag < 3; ++flag)
            PrintTextIdValue(199 + flag, YesNoText(MemoryCardFlag(settings, flag)), 1);
        PrintTextIdValue(3128, AddressText(MemoryCardHandle(settings)), 1);
    }
    EndBlock();
}

// Prints the interface entries whose key equals one of three label texts. The match is on the text
// itself, not on a number, so an entry with any other key is passed over.
void CPanelOptionsSection::PrintUserProtocolBlock(ProjectSettings& settings)
{
    BeginBlock(215);
    PrintTextIdLine(216, 0);
    const int useIds[] = {210, 211, 212};
    CString useTexts[3];
    // The texts are fetched once here, since every table entry is compared with all three.
    for (int i = 0; i < 3; ++i)
        useTexts[i] = PrintText(useIds[i]);
    const auto& table = ProtocolTable(settings).m_Interfaces;
    for (int e = 0; e < table.GetSize(); ++e)
    {
        const auto* entry = static_cast<const CommInterfaceSetting*>(table[e]);
        if (entry == nullptr)
            continue;
        // Rows come out in table order, not in the order of the labels. Two entries with the same
        // key print two rows, and a label without an entry prints none.
        for (int i = 0; i < 3; ++i)
            if (SameKey(ProtocolKey(*entry), useTexts[i]))
                PrintTextIdValue(useIds[i], ProtocolValue(*entry), 0);
    }
    EndBlock();
}

void CPanelOptionsSection::PrintCompatibilityBlock(ProjectSettings& settings)
{
    BeginBlock(255);
    PrintTextIdLine(272, 0);
    PrintTextIdValue(273, YesNoText(CompatibilityFlag(settings, 6)), 1);
    PrintTextIdLine(256, 0);
    // The label is 256 plus the flag, so flag 1 has 257 and flag 5 has 261. Flags 6 and 7 have
    // labels outside this run and are printed by themselves.
    for (int flag = 1; flag <= 5; ++flag)
        PrintTextIdValue(256 + flag, YesNoText(CompatibilityFlag(settings, flag)), 1);
    PrintTextIdValue(278, YesNoText(CompatibilityFlag(settings, 7)), 1);
    EndBlockWithRule();
}

void CPanelOptionsSection::PrintLinkRegisterBlock(ProjectSettings& settings)
{
    BeginBlock(281);
    CStringArray names;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LINK_DEVICE_NAMES, 0, Ptr(names));
    const int32_t device = LinkDeviceIndex(settings);
    // The stored index counts into the names just received. A negative index, one past the end or
    // an empty answer prints the row with an empty value.
    PrintTextIdValue(16, device >= 0 && device < names.GetSize() ? names[device] : CString(), 1);
    PrintTextIdValue(282, LinkRegisterList(settings), 1);
    PrintTextIdValue(
        283, AddressOr(static_cast<uint32_t>(LinkEnable1(settings)), LinkHandle1(settings), TEXT_NOT_SET), 0);
    PrintTextIdValue(
        284, AddressOr(static_cast<uint32_t>(LinkEnable2(settings)), LinkHandle2(settings), TEXT_NOT_SET), 0);
    PrintTextIdValue(285, PrintText(LinkFurtherFlag(settings) == 1 ? TEXT_SET : TEXT_NOT_SET), 0);
    EndBlockWithRule();
}

// The registers up to the last one in use: unused handles after it are free places of the table.
CString CPanelOptionsSection::LinkRegisterList(ProjectSettings& settings)
{
    const auto& handles = LinkRegisterHandles(settings);
    int count = static_cast<int>(handles.GetSize());
    // Only the unused tail is cut. Handles 5, 0, 7, 0, 0 leave a count of 3, and the gap at index
    // 1 stays, so the printed LLR numbers still equal the table positions. A table of zeros gives
    // an empty list.
    while (count > 0 && handles[count - 1] == 0)
        --count;
    CString list;
    for (int i = 0; i < count; ++i)
    {
        CString element;
        element.Format("LLR %d = ", i);
        const uint32_t handle = handles[i];
        if (handle != 0)
        {
            DeviceAddress address;
            CString text;
            // The two messages must go in this order: the first fills the address from the handle,
            // and the second turns that address into text. Both variables are new for each handle,
            // so nothing is carried over from the one before.
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUBHOST_GET_ADDRESS, handle, Ptr(address));
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUBHOST_FORMAT_ADDRESS, Ptr(address), Ptr(text));
            element += text;
        }
        else
            element += " ";
        if (i + 1 < count)
            element += ", ";
        list += element;
    }
    return list;
}
