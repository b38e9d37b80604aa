/*
 * Prints the system settings chapter from one project settings bundle. The project, controller,
 * station and port blocks are written here; the others are passed to specialised section writers,
 * created for the single call and sharing no state with each other. Print fixes the order of the
 * blocks and leaves some out depending on the protocol, the port uses and a workspace value.
 * Missing names and values are requested from other slots, with a local variable's address as the
 * place for the answer, so each variable is preset to what should count as no answer.
 */
#include "CSystemSettingsSection.h"

#include "CAlarmLogSection.h"
#include "CLoggingSection.h"
#include "COperationLogSection.h"
#include "CPanelOptionsSection.h"
#include "CRecipeTriggerSection.h"
#include "CStringArray.h"
#include "CUserAccountSection.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "FormatTimeStamp.h"
#include "HostStationTexts.h"
#include "MessageParam.h"
#include "PrintManagerSeries.h"
#include "Records/Communication/HostTextEntry.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "SystemSettingsFields.h"
#include "SystemSettingsFormats.h"

using namespace SystemSettingsFormats;
using SystemSettingsFields::HostParameters;

namespace
{
// The number of labels a protocol must supply: three numeric parameters followed by one yes/no
// flag.
constexpr int kProjectParameterCount = 4;
// The most stations a multi-station protocol prints; a single-station one prints one.
constexpr int kStationCountMultiple = 32;
constexpr int kOnText = 151;
constexpr int kOffText = 150;
// Values of a port's function, compared as whole numbers and not as bit flags.
constexpr int32_t kHostUse = 1;
constexpr int32_t kLinkDeviceUse = 256;
constexpr int32_t kOiLinkPort = 0;
constexpr int32_t kSerial2Port = 2;

LPARAM Address(void* object)
{
    return reinterpret_cast<LPARAM>(object);
}

// The protocol is identified by the address of its name text, not by a number, so the settings
// must stay alive and in place throughout the request.
WPARAM ProtocolKey(ProjectSettings& settings)
{
    return reinterpret_cast<WPARAM>(&settings.m_ProtocolName);
}

int32_t PortUse(const LinkSetting& port)
{
    return port.m_Function;
}

// The array holds untyped pointers and may contain null entries, so callers test the result before
// using it.
const LinkSetting* PortAt(const CPtrArray& ports, int index)
{
    return static_cast<const LinkSetting*>(ports[index]);
}

// Tells which uses of the first serial port have line settings to show. Uses 2 and 4 are missing
// here although OffersBaudRate accepts them, so they get a rate but no data bits, stop bits or
// parity.
bool UsesSerialLine(int32_t use)
{
    return use == 1 || use == 16 || use == 32 || use == 64 || use == 256;
}
} // namespace

void CSystemSettingsSection::Print(ProjectSettingsBundle& bundle)
{
    ProjectSettings& settings = bundle.m_Settings;
    DrawRule(3);
    PrintTextIdLine(102, 0);
    DrawRule(2);
    NewLines(1);
    PrintProjectBlock(settings);
    PrintProjectTextBlock(settings);
    PrintControllerBlock(settings);
    // The database's host entry of the protocol: an answer means it connects several stations.
    HostTextEntry host;
    // Only the answer matters here; the entry itself is just a place to write to. The stations are
    // printed from the project's own settings.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_TEXT, ProtocolKey(settings), Address(&host)) != 0)
        PrintStationBlock(settings);
    PrintPortBlock(settings);
    // Both conditions are needed: parameters may be stored while no port is set to the host use,
    // and then they are not printed.
    if (HostParameters(settings).m_Settings.GetSize() > 0 && HasPortUse(settings, kHostUse))
        PrintHostParameterBlock(settings);
    PrintOiLinkBlock(settings);
    PrintSystemBlock(settings);
    PrintPrinterBlock(settings);
    PrintMemoryCardBlock(settings);
    PrintUserProtocolBlock(settings);
    // Preset to 0, so the compatibility block is left out when the core does not answer.
    int32_t compatible = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_PINO_COMPATIBLE, Address(&compatible));
    if (compatible == 1)
        PrintCompatibilityBlock(settings);
    // The link registers are printed only if some port is set to the link device use.
    if (HasPortUse(settings, kLinkDeviceUse))
        PrintLinkRegisterBlock(settings);
    PrintAlarmLogBlock(bundle);
    PrintLoggingBlock(bundle);
    PrintOperationLogBlock(bundle);
    PrintEntryTableBlock(bundle);
}

void CSystemSettingsSection::PrintHostParameterBlock(ProjectSettings& settings)
{
    CPanelOptionsSection().PrintHostParameterBlock(settings);
}

void CSystemSettingsSection::PrintOiLinkBlock(ProjectSettings& settings)
{
    CPanelOptionsSection().PrintOiLinkBlock(settings);
}

void CSystemSettingsSection::PrintSystemBlock(ProjectSettings& settings)
{
    CPanelOptionsSection().PrintSystemBlock(settings);
}

void CSystemSettingsSection::PrintPrinterBlock(ProjectSettings& settings)
{
    CPanelOptionsSection().PrintPrinterBlock(settings);
}

void CSystemSettingsSection::PrintMemoryCardBlock(ProjectSettings& settings)
{
    CPanelOptionsSection().PrintMemoryCardBlock(settings);
}

void CSystemSettingsSection::PrintUserProtocolBlock(ProjectSettings& settings)
{
    CPanelOptionsSection().PrintUserProtocolBlock(settings);
}

void CSystemSettingsSection::PrintCompatibilityBlock(ProjectSettings& settings)
{
    CPanelOptionsSection().PrintCompatibilityBlock(settings);
}

void CSystemSettingsSection::PrintLinkRegisterBlock(ProjectSettings& settings)
{
    CPanelOptionsSection().PrintLinkRegisterBlock(settings);
}

void CSystemSettingsSection::PrintAlarmLogBlock(ProjectSettingsBundle& bundle)
{
    CAlarmLogSection(m_series).PrintAlarmLogBlock(bundle.m_CellTable);
}

void CSystemSettingsSection::PrintLoggingBlock(ProjectSettingsBundle& bundle)
{
    // Without a series the card folder option counts as off.
    CLoggingSection(m_series != nullptr && m_series->deviceLogCardFolders)
        .PrintLoggingBlock(bundle.m_LoggingSettings);
}

void CSystemSettingsSection::PrintOperationLogBlock(ProjectSettingsBundle& bundle)
{
    COperationLogSection().PrintOperationLogBlock(bundle.m_OperationLogSettings);
}

void CSystemSettingsSection::PrintEntryTableBlock(ProjectSettingsBundle& bundle)
{
    COperationLogSection().PrintEntryTableBlock(bundle.m_EntryTableSetting);
}

void CSystemSettingsSection::PrintRecipeBlock(CRecipeSettings& recipes)
{
    CRecipeTriggerSection().PrintRecipeBlock(recipes);
}

void CSystemSettingsSection::PrintProjectTriggerBlock(ProjectTriggerSetting& trigger)
{
    CRecipeTriggerSection().PrintProjectTriggerBlock(trigger);
}

// The overload is chosen by the argument's type: this one takes a table of scripts, the other a
// single trigger setting.
void CSystemSettingsSection::PrintProjectTriggerBlock(SixteenEntryTable& scripts)
{
    CRecipeTriggerSection().PrintProjectTriggerBlock(scripts);
}

void CSystemSettingsSection::PrintTriggerCondition(TriggerConditionSetting& condition)
{
    CRecipeTriggerSection().PrintTriggerCondition(condition);
}

void CSystemSettingsSection::PrintMessageDefaultsBlock()
{
    CRecipeTriggerSection().PrintMessageDefaultsBlock();
}

void CSystemSettingsSection::PrintLimitsBlock(ProjectSettingsBundle& bundle)
{
    CRecipeTriggerSection().PrintLimitsBlock(bundle);
}

void CSystemSettingsSection::PrintUserAccountBlock(AddressListSetting& accounts)
{
    CUserAccountSection().PrintUserAccountBlock(accounts);
}

void CSystemSettingsSection::PrintGroupBlock(AddressListSetting& accounts)
{
    CUserAccountSection().PrintGroupBlock(accounts);
}

// Stops at the first port with exactly this use and skips null entries. As the values are not
// masked, a port with function 257 would match neither 1 nor 256. An empty port list gives false.
bool CSystemSettingsSection::HasPortUse(ProjectSettings& settings, int32_t use)
{
    const CPtrArray& ports = settings.PortList().m_Links.Pointers();
    for (int i = 0; i < ports.GetSize(); ++i)
        if (PortAt(ports, i) != nullptr && PortUse(*PortAt(ports, i)) == use)
            return true;
    return false;
}

void CSystemSettingsSection::PrintProjectBlock(ProjectSettings& settings)
{
    BeginBlock(1);
    PrintTextIdValue(2, settings.m_ProjectName, 0);
    // The folder size comes from the hub and stays 0 if it does not answer, so the row is printed
    // either way.
    uint32_t folderSize = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_FOLDER_SIZE, reinterpret_cast<WPARAM>(&settings.m_ProjectFolder),
               Address(&folderSize));
    PrintTextIdValue(3, Decimal(static_cast<int32_t>(folderSize)), 0);
    PrintTextIdValue(4, Decimal(static_cast<int32_t>(settings.ProjectDataSize())), 0);
    PrintTextIdValue(5, settings.ProjectLocation(), 0);
    PrintTextIdValue(6, FormatTimeStamp(settings.FirstSavedTime()), 0);
    PrintTextIdValue(7, FormatTimeStamp(settings.m_AccessTime), 0);
    PrintTextIdValue(8, FormatTimeStamp(settings.SavedTime()), 0);
    PrintTextIdValue(9, settings.DetailsText2(), 0);
    PrintTextIdValue(10, settings.DetailsText1(), 0);
    // The font is stored as a number, so its name has to be looked up in the font manager's list.
    PrintFontRows(settings.ProjectFontNumber());
    EndBlock();
}

// The last entry of the list is never compared: a list of one font prints no row.
void CSystemSettingsSection::PrintFontRows(uint8_t fontNumber)
{
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, Address(&fonts));
    // With three entries, entries 0 and 1 are compared. The loop goes on after a match, so two
    // entries with the same number would print two rows.
    for (int i = 0; i + 1 < fonts.GetSize(); ++i)
    {
        const FontEntry* entry = fonts.GetAt(i);
        if (entry != nullptr && entry->m_FontNumber == fontNumber)
            PrintTextIdValue(196, entry->m_FirstText, 0);
    }
}

void CSystemSettingsSection::PrintProjectTextBlock(ProjectSettings& settings)
{
    BeginBlock(11);
    PrintTextIdValue(12, settings.ProjectExtraText(), 0);
    EndBlock();
}

void CSystemSettingsSection::PrintControllerBlock(ProjectSettings& settings)
{
    BeginBlock(13);
    CString controller;
    // This request takes the whole settings object as its key, while the model request below takes
    // only the port kind.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONTROLLER_TEXT, reinterpret_cast<WPARAM>(&settings),
               Address(&controller));
    PrintTextIdValue(14, controller, 0);
    CString model;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONTROLLER_MODEL_TEXT,
               reinterpret_cast<WPARAM>(&settings.m_PortKind), Address(&model));
    PrintTextIdValue(15, model, 0);
    // Joins the protocol name to text 203 for a single station, or to text 204 for any nonzero
    // multi-station value.
    PrintTextIdValue(
        16, settings.m_ProtocolName + " - " + PrintText(settings.MultiStation() == 0 ? 203 : 204), 0);
    PrintProtocolParameterRows(settings);
    // Preset to 0 so that the option row appears only when the database reports that this protocol
    // has the option.
    int32_t hasOption = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_HAS_PROTOCOL_OPTION, ProtocolKey(settings), Address(&hasOption));
    if (hasOption != 0)
        PrintTextIdValue(197, YesNoText(settings.m_HostProtocolOption), 0); // the host driver page's option
    EndBlock();
}

void CSystemSettingsSection::PrintProtocolParameterRows(ProjectSettings& settings)
{
    CStringArray labels;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_PARAMETER_LABELS, ProtocolKey(settings),
               Address(&labels));
    // With fewer than four labels no row is printed at all, which also keeps the label index below
    // within bounds.
    if (labels.GetSize() < kProjectParameterCount)
        return;
    // The order follows the labels, not the member names: label 0 belongs to m_HostLinkValue2 and
    // label 2 to m_HostLinkValue1. Reordering the entries would print values under the wrong
    // labels.
    const int16_t parameters[] = {static_cast<int16_t>(settings.m_HostLinkValue2), settings.m_ProtocolParameter2,
                                  static_cast<int16_t>(settings.m_HostLinkValue1)};
    for (int k = 0; k < kProjectParameterCount; ++k)
    {
        const CString label = ParameterLabel(labels[k]);
        // An empty label means the protocol has no such parameter; its row is skipped while the
        // later ones keep their index.
        if (label.IsEmpty())
            continue;
        // The last label belongs to the yes/no flag. Leaving the pass here also keeps k from
        // reaching 3 in the three-entry parameter array.
        if (k == kProjectParameterCount - 1)
        {
            PrintLabelValue(label, YesNoText(settings.m_ProtocolParameterFlag), 0);
            continue;
        }
        // One byte serves both directions: it goes out as the parameter's number counted from 1,
        // so k = 1 sends 2, and is read back as the radix for the value. An answer of 0 leaves the
        // row out.
        uint8_t radix = static_cast<uint8_t>(k + 1);
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_PARAMETER_RADIX, ProtocolKey(settings),
                       Address(&radix)) != 0)
            PrintLabelValue(label, SignedByRadix(parameters[k], radix), 0);
    }
}

// The stations as the host interface network page lists them: each one's IP address and port, and the
// protocol values the host type shows, in the page's words.
void CSystemSettingsSection::PrintStationBlock(ProjectSettings& settings)
{
    BeginBlock(235);
    const CString heading = PrintText(236);
    // The count is limited again by the stored host texts: a multi-station project with five texts
    // prints stations 0 to 4.
    const int stations = settings.MultiStation() != 0 ? kStationCountMultiple : 1;
    const HostStationTexts values(settings);
    for (int station = 0; station < stations && station < static_cast<int>(settings.m_HostTexts.size());
         ++station)
        PrintStation(settings, values, station, heading);
    EndBlock();
    DrawRule(kRuleThin);
}

void CSystemSettingsSection::PrintStation(ProjectSettings& settings, const HostStationTexts& values,
                                          int station, const CString& heading)
{
    CString line;
    // Stations are numbered from 0, exactly as they are indexed.
    line.Format("%s %d", static_cast<LPCSTR>(heading), station);
    PrintTextLine(line, 0);
    const HostTextEntry& entry = settings.m_HostTexts[static_cast<size_t>(station)];
    PrintTextIdValue(237, entry.m_Text, 1);
    PrintTextIdValue(238, Decimal(static_cast<int32_t>(entry.m_Port)), 1);
    // The values are looked up with the same station index as the text and port, so the two
    // collections must stay in step.
    const std::array<uint16_t, 4>& numbers = settings.m_HostValues[static_cast<size_t>(station)];
    for (int k = 0; k < HostStationTexts::kValueCount; ++k)
        if (values.IsShown(k))
            PrintLabelValue(
                values.Caption(k),
                values.ValueText(k, numbers[static_cast<size_t>(k)], PrintText(kOnText), PrintText(kOffText)),
                1);
}

void CSystemSettingsSection::PrintPortBlock(ProjectSettings& settings)
{
    BeginBlock(206);
    const CPtrArray& ports = settings.PortList().m_Links.Pointers();
    for (int i = 0; i < ports.GetSize(); ++i)
        if (PortAt(ports, i) != nullptr)
            PrintPort(*PortAt(ports, i));
    EndBlock();
}

void CSystemSettingsSection::PrintPort(const LinkSetting& port)
{
    // The port's kind selects its heading and rows. Kinds 3 and 5 have no settings beyond their
    // use, and an unlisted kind prints nothing.
    switch (port.m_Kind)
    {
    case 0:
        PrintOiLinkPortRows(port);
        break;
    case 1:
        PrintSerial1PortRows(port);
        break;
    case 2:
        PrintSerial2PortRows(port);
        break;
    case 3:
        PrintTextIdLine(219, 0);
        PrintUseRow(port);
        break;
    case 4:
        PrintEthernetPortRows(port);
        break;
    case 5:
        PrintTextIdLine(220, 0);
        PrintUseRow(port);
        break;
    default:
        break;
    }
}

void CSystemSettingsSection::PrintUseRow(const LinkSetting& port)
{
    PrintTextIdValue(16, TextOfCode(kPortUse, PortUse(port)), 1);
}

void CSystemSettingsSection::PrintOiLinkPortRows(const LinkSetting& port)
{
    PrintTextIdLine(19, 0);
    PrintUseRow(port);
    // The cast checks that the record's class really fits the port's kind. If it doesn't, the
    // result is null and the port keeps its heading and use row but prints no rate.
    const auto* link = dynamic_cast<const LinkSetting0*>(&port);
    if (link != nullptr && OffersBaudRate(port))
        PrintTextIdValue(21, TextOfCode(kBaudRate, static_cast<int32_t>(link->m_BaudRate)), 1);
}

void CSystemSettingsSection::PrintSerial1PortRows(const LinkSetting& port)
{
    PrintTextIdLine(217, 0);
    PrintUseRow(port);
    const auto* serial = dynamic_cast<const LinkSetting1*>(&port);
    // A port with use 0 ends after its use row, because there are no line settings in effect to
    // report.
    if (PortUse(port) == 0 || serial == nullptr)
        return;
    if (OffersBaudRate(port))
        PrintTextIdValue(21, TextOfCode(kBaudRate, static_cast<int32_t>(serial->m_BaudRate)), 1);
    // Use 2 leaves here with just its baud rate printed, while use 16 goes on to the line rows.
    if (!UsesSerialLine(PortUse(port)))
        return;
    // The parameter array is read by position: 0 is stop bits, 1 parity, 2 flow control and 3 line
    // type.
    PrintSerialRows(serial->m_DataBits, serial->m_SerialParameters[0], serial->m_SerialParameters[1]);
    PrintTextIdValue(28, TextOfCode(kFlowControl, static_cast<int32_t>(serial->m_SerialParameters[2])), 1);
    PrintTextIdValue(30, TextOfCode(kLineType, static_cast<int32_t>(serial->m_SerialParameters[3])), 1);
}

void CSystemSettingsSection::PrintSerial2PortRows(const LinkSetting& port)
{
    PrintTextIdLine(218, 0);
    PrintUseRow(port);
    const auto* serial = dynamic_cast<const LinkSetting2*>(&port);
    if (PortUse(port) == 0 || serial == nullptr)
        return;
    if (OffersBaudRate(port))
        PrintTextIdValue(21, TextOfCode(kBaudRate, static_cast<int32_t>(serial->m_BaudRate)), 1);
    // Unlike the first serial port, this one prints the line rows for every nonzero use and has no
    // flow control or line type rows.
    PrintSerialRows(serial->m_DataBits, serial->m_SerialParameters[0], serial->m_SerialParameters[1]);
}

// Where the communication interface page offers a port's use no rate its box shows none, and the report
// prints none: the page offers one to the O/I link's two roles, the user communications and the link
// device, to a serial port's host link, and to every use of SERIAL2 where the series' page offers that
// port every rate (the printer too).
bool CSystemSettingsSection::OffersBaudRate(const LinkSetting& port) const
{
    const int32_t use = PortUse(port);
    // This test comes before the switch because it accepts uses the switch would refuse. A missing
    // series counts as one that offers the rate, and use 0 is still refused.
    if (use != 0 && port.m_Kind == kSerial2Port && (m_series == nullptr || m_series->serial2PrinterBaudRate))
        return true;
    switch (use)
    {
    case 2:
    case 4:
    case 16:
    case 32:
    case 64:
    case kLinkDeviceUse:
        return true;
    case kHostUse:
        // The host use has a rate on the serial ports but none on the O/I link port: kind 1 gives
        // true and kind 0 gives false.
        return port.m_Kind != kOiLinkPort;
    default:
        return false;
    }
}

// Shared by both serial ports. The arguments are data bits, stop bits and parity in that order,
// and as all three have the same type the compiler won't notice a swap.
void CSystemSettingsSection::PrintSerialRows(uint32_t dataBits, uint32_t stopBits, uint32_t parity)
{
    PrintTextIdValue(22, TextOfCode(kDataBits, static_cast<int32_t>(dataBits)), 1);
    PrintTextIdValue(23, TextOfCode(kStopBits, static_cast<int32_t>(stopBits)), 1);
    PrintTextIdValue(24, TextOfCode(kParity, static_cast<int32_t>(parity)), 1);
}

void CSystemSettingsSection::PrintEthernetPortRows(const LinkSetting& port)
{
    PrintTextIdLine(221, 0);
    PrintUseRow(port);
    const auto* ethernet = dynamic_cast<const LinkSetting4*>(&port);
    if (ethernet == nullptr)
        return;
    // The words are read by position: the first three are printed as dotted IPv4 addresses and the
    // next two as yes/no flags.
    const auto& words = ethernet->m_EthernetValues;
    PrintTextIdValue(173, Ipv4Text(words[0]), 1);
    PrintTextIdValue(174, Ipv4Text(words[1]), 1);
    PrintTextIdValue(175, Ipv4Text(words[2]), 1);
    PrintTextIdValue(182, YesNoText(words[3]), 1);
    PrintTextIdValue(277, YesNoText(words[4]), 1);
}
