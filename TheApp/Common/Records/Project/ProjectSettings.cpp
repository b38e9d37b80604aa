/*
 * Builds, copies and summarises the root settings record. SummarisePortUses reads the port entries
 * and the two Mirror functions read the links in m_Links, each writing flat words of the same
 * record, so a change to a port shows in those words only after the matching function runs. Copy
 * construction and assignment both go through CopyFrom, which hands part of the work to private
 * helpers. Two of these copy runs of adjacent members as raw bytes, which makes the declaration
 * order in the class part of how copying works. SettingsAddress and MemoryCardOption reach
 * separately named members by number.
 */
#include "Records/Project/ProjectSettings.h"

#include <cstring>

#include "Records/Project/SystemAddressPairs.h"

namespace
{
constexpr int kPresetAddressCount = 32;
} // namespace

// Only a default-constructed record gets these 32 preset station entries and 32 parameter
// quadruples. The list takes each entry over through its unique_ptr, while the quadruples are
// stored by value.
ProjectSettings::ProjectSettings()
{
    for (int i = 0; i < kPresetAddressCount; ++i)
    {
        m_NetworkAddresses.m_Entries.Add(std::make_unique<NetworkAddressSetting>());
        m_Groups.m_Quadruples.Add(WordQuadruple());
    }
}

// The preset loop of the default constructor does not run here: the address list and the
// quadruples come from the source, whatever their count. What CopyFrom leaves alone keeps its
// member initialiser, so m_field3 is -1, -1, -1. The virtual call resolves to this class's own
// CopyFrom, since a derived part does not exist yet.
ProjectSettings::ProjectSettings(const ProjectSettings& source) : DataRecord(source)
{
    CopyFrom(source);
}

ProjectSettings::~ProjectSettings() = default;

// The index must be 0 to 3 and is not checked. The local table holds the members' addresses, so
// the returned reference points into the record and stays valid after the table is gone.
uint32_t& ProjectSettings::MemoryCardOption(int index)
{
    uint32_t* options[] = {&m_Opt113b0, &m_Opt113b1, &m_Opt113All, &m_Opt115b6};
    return *options[index];
}

// Both results are reset first, so nothing from an earlier run survives when a port has changed
// its use. With ports of use 8 and 32 the marker becomes 8 and the flag 1; with neither kind of
// use they stay -1 and 0.
void ProjectSettings::SummarisePortUses()
{
    constexpr int32_t kPrinterUse = 8;
    constexpr int32_t kUserCommUses[] = {16, 32, 64};
    m_PrinterMarker = -1;
    m_UserCommFlag = 0;
    for (const PortEntry& entry : m_PortEntries)
    {
        // A negative kind marks a port the project does not have, so its use must not count.
        if (entry.m_PortKind < 0)
            continue;
        if (entry.m_Use == kPrinterUse)
            m_PrinterMarker = kPrinterUse;
        // Uses are compared as whole values, not as bits: 32 sets the flag, while 48 would not,
        // although it is 16 + 32.
        for (int32_t use : kUserCommUses)
            if (entry.m_Use == use)
                m_UserCommFlag = 1;
    }
}

// Everything is cleared before the walk, so a channel no longer in the port list leaves 0 in its
// slots. Links of other types fail the cast and are skipped.
void ProjectSettings::MirrorNetworkChannels()
{
    constexpr int32_t kFirstChannelKind = 7;
    m_ChannelAddress = 0;
    m_ChannelMode = 0;
    m_ChannelTagFlags.fill(0);
    m_ChannelReferences.fill(0);
    for (int i = 0; i < m_Links.m_Links.GetSize(); ++i)
    {
        const auto* channel = dynamic_cast<const NetworkChannelSetting*>(m_Links.m_Links[i]);
        if (channel == nullptr)
            continue;
        // Kinds 7, 8 and 9 become slots 0, 1 and 2. A lower kind gives a negative difference that
        // turns into a huge size_t, so the single comparison below rejects kinds on both sides of
        // the range: kind 6 gives -1 and is refused just as kind 10, slot 3, is.
        const size_t index = static_cast<size_t>(channel->m_Kind - kFirstChannelKind);
        if (index < m_ChannelTagFlags.size())
        {
            m_ChannelTagFlags[index] = channel->m_TagFlag;
            m_ChannelReferences[index] = channel->m_AddressReference;
        }
        // This test stands outside the slot check, so it does not depend on the channel's kind.
        // Each match overwrites the address and mode, which leaves those of the last matching
        // channel in list order.
        const int32_t use = channel->Function();
        if (use == 16 || use == 32 || use == 64)
        {
            m_ChannelAddress = channel->m_RemoteAddress;
            m_ChannelMode = channel->m_Mode;
        }
    }
}

// Nothing is reset here, unlike in MirrorNetworkChannels: when the list has no port of one type,
// that port's copies keep their former values. A null entry or another link type fails all three
// casts and changes nothing. If a type occurs twice, the later entry wins.
void ProjectSettings::MirrorSerialPorts()
{
    for (int i = 0; i < m_Links.m_Links.GetSize(); ++i)
    {
        if (auto* link = dynamic_cast<LinkSetting0*>(m_Links.m_Links[i]))
            m_OiLinkBaudRate = link->PortBaudRate();
        else if (auto* serial1 = dynamic_cast<LinkSetting1*>(m_Links.m_Links[i]))
        {
            m_Serial1BaudRate = serial1->PortBaudRate();
            m_Serial1DataBits = serial1->PortDataBits();
            // The accessor subtracts 3, so parameters 3 to 6 fill the four elements 0 to 3 of
            // m_Serial1Parameters.
            for (int number = 3; number <= 6; ++number)
                Serial1Parameter(number) = serial1->SerialParameter(number);
        }
        else if (auto* serial2 = dynamic_cast<LinkSetting2*>(m_Links.m_Links[i]))
        {
            m_Serial2BaudRate = serial2->PortBaudRate();
            m_Serial2DataBits = serial2->PortDataBits();
            // The loop has to stop at 5 here: Serial2Parameter puts 3 and 4 into the two elements
            // of m_OptionWords and 5 into its own word, and 6 would index past that array.
            for (int number = 3; number <= 5; ++number)
                Serial2Parameter(number) = serial2->SerialParameter(number);
        }
    }
}

// Positions 0 to 6 go through a table of member pointers, and 7 and 8 become elements 0 and 1 of
// m_FourthGroupAddresses. The index must stay below kSettingsAddressCount, since a larger one
// would run past that array. Because a reference is returned, a caller can write the address
// through it.
uint32_t& ProjectSettings::SettingsAddress(size_t index)
{
    if (index < kSystemAddressPairs.size())
        return this->*kSystemAddressPairs[index].address;
    return m_FourthGroupAddresses[index - kSystemAddressPairs.size()];
}

// The cast selects the overload above, so both share one mapping. That overload only locates the
// word and writes nothing, and the result is returned by value, so the record stays unchanged.
uint32_t ProjectSettings::SettingsAddress(size_t index) const
{
    return const_cast<ProjectSettings*>(this)->SettingsAddress(index);
}

// Leaves ProjectSettings::m_field3 and m_CommInterfaces as they are.
ProjectSettings& ProjectSettings::CopyFrom(const ProjectSettings& source)
{
    // The helpers called further down have no such check of their own, and two of them use memcpy,
    // which must not be given overlapping source and destination. The DataRecord part is not
    // assigned in this function; the copy constructor passes it to the base itself.
    if (&source == this)
        return *this;
    m_field2 = source.m_field2;
    // The class declares m_field3 just before this member; it is passed over because the
    // destination keeps its own.
    m_ProjectDataSize = source.m_ProjectDataSize;
    m_StartPage = source.m_StartPage;
    m_OperationCode = source.m_OperationCode;
    m_field7 = source.m_field7;
    m_ModelCode = source.m_ModelCode;
    m_field9 = source.m_field9;
    m_ConversionScaleMode = source.m_ConversionScaleMode;
    m_Orientation = source.m_Orientation;
    m_ModelVariant = source.m_ModelVariant;
    m_Opt18 = source.m_Opt18;
    m_Opt19 = source.m_Opt19;
    m_Opt20 = source.m_Opt20;
    m_LinkFlag = source.m_LinkFlag;
    m_NumberBase = source.m_NumberBase;
    m_FileLength = source.m_FileLength;
    m_field17 = source.m_field17;
    m_HostAuxFlag = source.m_HostAuxFlag;
    m_HostProtocolOption = source.m_HostProtocolOption;
    m_HostPendingFlag = source.m_HostPendingFlag;
    m_LinkAddressEnabled = source.m_LinkAddressEnabled;
    m_LinkOptionA = source.m_LinkOptionA;
    m_LinkOptionB = source.m_LinkOptionB;
    m_FifthGroupAddresses = source.m_FifthGroupAddresses;
    m_StationBlockCount = source.m_StationBlockCount;
    m_Opt24 = source.m_Opt24;
    m_Opt26 = source.m_Opt26;
    m_Opt50 = source.m_Opt50;
    m_Opt30 = source.m_Opt30;
    m_Opt31 = source.m_Opt31;
    m_Opt32 = source.m_Opt32;
    m_Opt34 = source.m_Opt34;
    m_FourthGroupAddresses = source.m_FourthGroupAddresses;
    m_field26 = source.m_field26;
    m_field27 = source.m_field27;
    m_field28 = source.m_field28;
    m_field30 = source.m_field30;
    m_HostProtocolCode = source.m_HostProtocolCode;
    m_field32 = source.m_field32;
    m_ExchangeValue = source.m_ExchangeValue;
    m_FirstStationNumber = source.m_FirstStationNumber;
    m_Serial2BaudRate = source.m_Serial2BaudRate;
    m_Serial2DataBits = source.m_Serial2DataBits;
    // SERIAL2's parameters 3 and 4 are held in this array and parameter 5 in the word after it, so
    // both lines are needed to carry the port's settings over.
    m_OptionWords = source.m_OptionWords;
    m_Serial2Parameter5 = source.m_Serial2Parameter5;
    m_PortKind = source.m_PortKind;
    m_field40 = source.m_field40;
    m_CardContainerFlag = source.m_CardContainerFlag;
    m_Opt134 = source.m_Opt134;
    m_Opt136 = source.m_Opt136;
    m_Opt138 = source.m_Opt138;
    m_Serial1BaudRate = source.m_Serial1BaudRate;
    m_Serial1DataBits = source.m_Serial1DataBits;
    m_Serial1Parameters = source.m_Serial1Parameters;
    m_HostLinkValue1 = source.m_HostLinkValue1;
    m_HostLinkValue2 = source.m_HostLinkValue2;
    m_HostLinkValue3 = source.m_HostLinkValue3;
    m_HostLinkValue4 = source.m_HostLinkValue4;
    m_HostLinkValue5 = source.m_HostLinkValue5;
    m_field51 = source.m_field51;
    m_OiLinkStationSwitches = source.m_OiLinkStationSwitches;
    m_OiLinkBaudRate = source.m_OiLinkBaudRate;
    m_field54 = source.m_field54;
    m_field55 = source.m_field55;
    m_field56 = source.m_field56;
    m_LinkAreaSizes = source.m_LinkAreaSizes;
    m_OperationLogEntryCount = source.m_OperationLogEntryCount;
    m_LogSampleCount = source.m_LogSampleCount;
    m_field60 = source.m_field60;
    m_field61 = source.m_field61;
    m_ProjectFolder = source.m_ProjectFolder;
    m_AltProjectFolder = source.m_AltProjectFolder;
    m_ProjectName = source.m_ProjectName;
    m_ProjectPath = source.m_ProjectPath;
    m_ProjectFontNumber = source.m_ProjectFontNumber;
    m_SecondParentFolder = source.m_SecondParentFolder;
    m_TargetFolder = source.m_TargetFolder;
    m_AccessTime = source.m_AccessTime;
    m_ValueCT = source.m_ValueCT;
    m_ValueAT = source.m_ValueAT;
    m_FormatVersionText = source.m_FormatVersionText;
    m_LibraryProtocolText = source.m_LibraryProtocolText;
    m_ProjectComment = source.m_ProjectComment;
    m_ProtocolName = source.m_ProtocolName;
    m_FolderSelector = source.m_FolderSelector;
    m_field75 = source.m_field75;
    m_TypedSettings.CopyFrom(source.m_TypedSettings);
    m_Ethernet = source.m_Ethernet;
    m_Ports = source.m_Ports;
    m_Trigger.CopyFrom(source.m_Trigger);
    // The words mirrored from the links are copied separately as they stand, not derived again. If
    // the source's links changed after its last mirroring, the copy takes over the same older
    // words.
    m_Links = source.m_Links;
    m_TextList = source.m_TextList;
    m_SourceKind = source.m_SourceKind;
    m_ExtendedSystem = source.m_ExtendedSystem;
    // Copy replaces the destination's content and takes on the source's size, so no surplus
    // station names remain from a longer list.
    m_StationNames.Copy(source.m_StationNames);
    m_StateKind = source.m_StateKind;
    m_NetworkAddresses = source.m_NetworkAddresses;
    m_Groups = source.m_Groups;
    m_Flags.CopyFrom(source.m_Flags);
    m_Link4 = source.m_Link4;
    m_OpenCode = source.m_OpenCode;
    m_NameDiffers = source.m_NameDiffers;
    m_ModelValue = source.m_ModelValue;
    m_CompatibilityFlags = source.m_CompatibilityFlags;
    m_NumberRangeFirst = source.m_NumberRangeFirst;
    m_NumberRangeLast = source.m_NumberRangeLast;
    m_field96 = source.m_field96;
    m_KeepSettings = source.m_KeepSettings;
    m_field98 = source.m_field98;
    m_Channel1.CopyFrom(source.m_Channel1);
    m_Channel2.CopyFrom(source.m_Channel2);
    m_Text192 = source.m_Text192;
    m_Text236 = source.m_Text236;
    m_SerialLinkMode = source.m_SerialLinkMode;
    m_ConversionModelCode = source.m_ConversionModelCode;
    m_ConversionTargetText = source.m_ConversionTargetText;
    m_field106 = source.m_field106;
    m_Cancelled = source.m_Cancelled;
    m_Opt460 = source.m_Opt460;
    m_Opt560b7 = source.m_Opt560b7;
    m_TrailerByte = source.m_TrailerByte;
    m_ExpansionModuleInUse = source.m_ExpansionModuleInUse;
    m_ExpansionScriptNumber = source.m_ExpansionScriptNumber;
    m_ExpansionValue = source.m_ExpansionValue;
    m_ExpansionScriptName = source.m_ExpansionScriptName;
    m_TagProtocolKind = source.m_TagProtocolKind;
    m_HostImportFileName = source.m_HostImportFileName;
    m_TagSourceKind = source.m_TagSourceKind;
    m_field113 = source.m_field113;
    m_field114 = source.m_field114;
    m_ConversionPending = source.m_ConversionPending;
    m_field116 = source.m_field116;
    m_field117 = source.m_field117;
    m_BlockMoveOldStartText = source.m_BlockMoveOldStartText;
    m_BlockMoveNewStartText = source.m_BlockMoveNewStartText;
    m_SettingsKind = source.m_SettingsKind;
    m_field121 = source.m_field121;
    m_BlockMoveCount = source.m_BlockMoveCount;
    m_TriggerTable.CopyFrom(source.m_TriggerTable);
    m_RefreshText = source.m_RefreshText;
    m_UnusedText = source.m_UnusedText;
    m_NetEnabled = source.m_NetEnabled;
    m_NetValue1 = source.m_NetValue1;
    m_NetValue2 = source.m_NetValue2;
    m_NetValue3 = source.m_NetValue3;
    m_NetValue4 = source.m_NetValue4;
    m_NetValue5 = source.m_NetValue5;
    m_NetValue6 = source.m_NetValue6;
    m_NetFlag1 = source.m_NetFlag1;
    m_NetFlag2 = source.m_NetFlag2;
    m_HostTableMode = source.m_HostTableMode;
    m_NetSelect = source.m_NetSelect;
    m_HostTexts = source.m_HostTexts;
    m_HostValues = source.m_HostValues;
    m_NetKeyText = source.m_NetKeyText;
    m_StationOption = source.m_StationOption;
    m_PrinterKind = source.m_PrinterKind;
    m_PrinterOption = source.m_PrinterOption;
    m_PrinterSwitch = source.m_PrinterSwitch;
    m_PrinterChoice = source.m_PrinterChoice;
    m_PortEntries = source.m_PortEntries;
    m_ControllerName = source.m_ControllerName;
    m_OiLinkUse = source.m_OiLinkUse;
    m_OiLinkRole = source.m_OiLinkRole;
    m_OiLinkFlag = source.m_OiLinkFlag;
    m_ProjectLogFlag = source.m_ProjectLogFlag;
    // These two complete the host link's seven values, whose first five are copied further up:
    // HostLinkValue7 returns this one and HostLinkValue6 the next.
    m_ProtocolParameter2 = source.m_ProtocolParameter2;
    m_ProtocolParameterFlag = source.m_ProtocolParameterFlag;
    m_LampFontOption = source.m_LampFontOption;
    // Despite its name, this call also brings over the system page, host interface, communication
    // interface and USB memory settings.
    CopyBinaryFileSettings(source);
    m_SystemAddress6Used = source.m_SystemAddress6Used;
    m_SystemAddress6 = source.m_SystemAddress6;
    m_SystemAddress7Used = source.m_SystemAddress7Used;
    m_SystemAddress7 = source.m_SystemAddress7;
    m_FifthGroupEnabled = source.m_FifthGroupEnabled;
    m_AddressErrorFlags = source.m_AddressErrorFlags;
    m_ScriptCountFlag = source.m_ScriptCountFlag;
    m_LimitThreeValue = source.m_LimitThreeValue;
    m_TransferBlockFlags = source.m_TransferBlockFlags;
    m_ProjectFileSize = source.m_ProjectFileSize;
    return *this;
}

// Call this only with a source other than this record, as CopyFrom ensures. A member added to the
// class needs a line here or in CopyFrom, unless it is a plain value declared inside one of the
// two runs copied as blocks.
void ProjectSettings::CopyBinaryFileSettings(const ProjectSettings& source)
{
    m_Opt8 = source.m_Opt8;
    m_Opt21 = source.m_Opt21;
    m_Opt22 = source.m_Opt22;
    m_Opt34b6 = source.m_Opt34b6;
    m_Addr36 = source.m_Addr36;
    m_Opt35 = source.m_Opt35;
    m_Opt44 = source.m_Opt44;
    m_Opt45 = source.m_Opt45;
    m_Opt46 = source.m_Opt46;
    m_Opt47 = source.m_Opt47;
    m_Opt48 = source.m_Opt48;
    m_Opt49 = source.m_Opt49;
    m_Opt52 = source.m_Opt52;
    m_Addr56Set = source.m_Addr56Set;
    m_Addr56 = source.m_Addr56;
    m_Opt64 = source.m_Opt64;
    m_Opt68 = source.m_Opt68;
    m_Opt70 = source.m_Opt70;
    m_Opt72 = source.m_Opt72;
    m_Opt76 = source.m_Opt76;
    m_Opt77 = source.m_Opt77;
    m_Addr80 = source.m_Addr80;
    m_Opt88b0 = source.m_Opt88b0;
    m_Opt88b1 = source.m_Opt88b1;
    m_Opt90b = source.m_Opt90b;
    m_Opt92b0 = source.m_Opt92b0;
    m_Opt92b2 = source.m_Opt92b2;
    m_Opt92b3 = source.m_Opt92b3;
    m_Opt92b4 = source.m_Opt92b4;
    m_Opt92b5 = source.m_Opt92b5;
    m_Opt93 = source.m_Opt93;
    m_Opt96 = source.m_Opt96;
    m_Opt97 = source.m_Opt97;
    m_Opt98 = source.m_Opt98;
    m_Addr100 = source.m_Addr100;
    m_Opt112b0 = source.m_Opt112b0;
    m_Addr116 = source.m_Addr116;
    // MemoryCardOption numbers this and the next three members 0 to 3, in this order.
    m_Opt113b0 = source.m_Opt113b0;
    m_Opt113b1 = source.m_Opt113b1;
    m_Opt113All = source.m_Opt113All;
    m_Opt115b6 = source.m_Opt115b6;
    m_Text124 = source.m_Text124;
    m_Opt132b0 = source.m_Opt132b0;
    m_Opt132b1 = source.m_Opt132b1;
    m_Opt280 = source.m_Opt280;
    m_SlaveNumbers = source.m_SlaveNumbers;
    m_MasterIpAddress = source.m_MasterIpAddress;
    m_StationNumbers.Copy(source.m_StationNumbers);
    m_PreConversionName = source.m_PreConversionName;
    m_PreviousVersionText = source.m_PreviousVersionText;
    m_StoredVersionText = source.m_StoredVersionText;
    m_RecipeCsvList.Copy(source.m_RecipeCsvList);
    m_RecipeCsvImport = source.m_RecipeCsvImport;
    m_SettingsScriptNumber = source.m_SettingsScriptNumber;
    m_FormatConverted = source.m_FormatConverted;
    m_SettingsSheetPage = source.m_SettingsSheetPage;
    m_SourceModelCode = source.m_SourceModelCode;
    m_SourceOrientation = source.m_SourceOrientation;
    m_LinkMember = source.m_LinkMember;
    m_PendingSettingsMarker = source.m_PendingSettingsMarker;
    m_CoordinatePair = source.m_CoordinatePair;
    m_TextKindOption = source.m_TextKindOption;
    m_PanelTextKind = source.m_PanelTextKind;
    m_KeepPartSizes = source.m_KeepPartSizes;
    m_NoAddressLocked = source.m_NoAddressLocked;
    m_PageSelectionMode = source.m_PageSelectionMode;
    m_PageSelection = source.m_PageSelection;
    CopySystemPageSettings(source);
    // These members lie between the two block-copied runs and include a CString, whose own
    // assignment must run. That is why they are copied singly and the two runs are not joined into
    // one memcpy.
    m_StationBlockEnabled = source.m_StationBlockEnabled;
    m_LinkAddressHandle = source.m_LinkAddressHandle;
    m_StationBlockHandle = source.m_StationBlockHandle;
    m_HostProtocolClass = source.m_HostProtocolClass;
    m_HostInterfaceCode = source.m_HostInterfaceCode;
    m_HostProtocolNumber = source.m_HostProtocolNumber;
    m_HostInterfaceNote = source.m_HostInterfaceNote;
    CopyCommInterfaceSettings(source);
    m_UsbMemorySwitch1 = source.m_UsbMemorySwitch1;
    m_UsbMemorySwitch2 = source.m_UsbMemorySwitch2;
    m_UsbMemoryValue1 = source.m_UsbMemoryValue1;
    m_UsbMemoryValue2 = source.m_UsbMemoryValue2;
    m_UsbMemoryValue3 = source.m_UsbMemoryValue3;
    m_LinkPortValues = source.m_LinkPortValues;
    m_LinkPortModes = source.m_LinkPortModes;
    m_OlderBinaryFile = source.m_OlderBinaryFile;
}

// Covers the members declared from m_Value1291 to m_Switch5343, 86 bytes under the class's
// one-byte packing. A plain value added between them is copied without further code, one added
// outside them is not. The run must hold nothing but plain values: a CString in it would have its
// internal pointer duplicated byte by byte, leaving two strings that both release the same buffer.
void ProjectSettings::CopySystemPageSettings(const ProjectSettings& source)
{
    const auto* from = reinterpret_cast<const uint8_t*>(&source.m_Value1291);
    // Adding the last member's size puts the end behind it; without that only 82 of the 86 bytes
    // would be copied and m_Switch5343 would be missed.
    const auto* end = reinterpret_cast<const uint8_t*>(&source.m_Switch5343) + sizeof(m_Switch5343);
    std::memcpy(&m_Value1291, from, static_cast<size_t>(end - from));
}

// Works like the system page's copy, from m_LinkFunction to m_ModelDataKey: 48 bytes of interface
// words and 56 of host network words, 104 in all. The run includes the results of
// SummarisePortUses and MirrorNetworkChannels, so they reach the copy here. The same rule holds:
// plain values only, and the two end members must remain first and last.
void ProjectSettings::CopyCommInterfaceSettings(const ProjectSettings& source)
{
    const auto* from = reinterpret_cast<const uint8_t*>(&source.m_LinkFunction);
    const auto* end = reinterpret_cast<const uint8_t*>(&source.m_ModelDataKey) + sizeof(m_ModelDataKey);
    std::memcpy(&m_LinkFunction, from, static_cast<size_t>(end - from));
}

// SettingsAddress sends each index beyond the table into a two-element array, so the count must be
// the table's size plus two, here 7 + 2 = 9. Changing the table without the count stops the build
// here, before an index could miss its member.
static_assert(ProjectSettings::kSettingsAddressCount == kSystemAddressPairs.size() + 2,
              "the groups 1 to 3 are the seven system addresses, the fourth group two more");
