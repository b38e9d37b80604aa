// The root record of a project's settings: every project-wide word and text, and by value the
// sub-records for typed values, Ethernet, ports, trigger conditions, links, communication
// interfaces, addresses, flags, channels and the trigger table. The project manager fills it,
// components exchange it by pointer and work on member-wise copies.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "CDWordArray.h"
#include "CStringArray.h"
#include "Records/Communication/ChannelSetting.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/DataRecord.h"
#include "Records/Communication/EthernetSetting.h"
#include "Records/Communication/HostTextEntry.h"
#include "Records/Communication/PortEntry.h"
#include "Records/Project/GroupedArraySetting.h"
#include "Records/Project/OlderBinaryFileSettings.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/RecordPointerList.h"
#include "Records/Project/TextListSetting.h"
#include "Records/Project/TriggerConditionSetting.h"

#pragma pack(push, 1)

class ProjectSettings : public DataRecord
{
public:
    // construction
    ProjectSettings();
    ProjectSettings(const ProjectSettings& source);
    ProjectSettings& operator=(const ProjectSettings& source) { return ProjectSettings::CopyFrom(source); }
    ~ProjectSettings() override;

    // operations
    // Copies every member but m_field3 and m_CommInterfaces, which keep the destination's values.
    virtual ProjectSettings& CopyFrom(const ProjectSettings& source);

    // 137: the project file lies in the parent folder (a packed project file).
    uint32_t& SaveMode() { return m_SourceKind; }
    // The project report's names of words that other readers hold under their own roles.
    uint32_t& ProjectDataSize() { return m_ProjectDataSize; }
    uint32_t& MultiStation() { return m_LinkFlag; } // nonzero: 32 stations
    uint8_t& ProjectFontNumber() { return m_ProjectFontNumber; }
    CString& ProjectLocation() { return m_ProjectPath; }
    // The project details page's two descriptive texts are the binary project file's two texts: the
    // copy and conversion folders beside them are the project manager's own and never a user's text.
    CString& DetailsText1() { return m_Text192; }
    CString& DetailsText2() { return m_Text236; }
    uint32_t& FirstSavedTime() { return m_ValueCT; }
    uint32_t& SavedTime() { return m_ValueAT; }
    CString& ProjectExtraText() { return m_ProjectComment; }
    // The memory card page's settings are the binary project file's system block 4: the folder on the
    // card, the address with its use flag, and the four options that belong to the address.
    CString& MemoryCardFolder() { return m_Text124; }
    const CString& MemoryCardFolder() const { return m_Text124; }
    uint32_t& MemoryCardAddressUsed() { return m_Opt112b0; }
    uint32_t& MemoryCardAddress() { return m_Addr116; }
    uint32_t& MemoryCardOption(int index); // 0 to 3
    // The project manager's address groups 1 to 4 by position (kSettingsAddressCount in all): the
    // first group is the system page's four addresses, the second the memory card's, the third the
    // settings table's two of its own (the seven system addresses in the settings table's row order),
    // the fourth two of the project manager's own.
    static constexpr size_t kSettingsAddressCount = 9;
    uint32_t& SettingsAddress(size_t index);
    uint32_t SettingsAddress(size_t index) const;
    // The project's download targets (NetworkAddressSetting entries), as Project.dat lists them.
    CommunicationPortList& DownloadTargets() { return m_Ports; }
    // The port list (LinkSetting entries by port kind), the station list and the station parameters.
    OwnedRecordArray& PortList() { return m_Links; }
    CommunicationPortList& StationList() { return m_NetworkAddresses; }
    GroupedArraySetting& StationParameters() { return m_Groups; }
    // Port assignments: the mirror of the ports' serial parameters (number 3 to 6 as the port list
    // counts them), the O/I Link station switches and the printer function's option value.
    uint32_t& OiLinkBaudRate() { return m_OiLinkBaudRate; }
    uint32_t& Serial1BaudRate() { return m_Serial1BaudRate; }
    uint32_t& Serial1DataBits() { return m_Serial1DataBits; }
    uint32_t& Serial1Parameter(int number) { return m_Serial1Parameters[number - 3]; }
    uint32_t& Serial2BaudRate() { return m_Serial2BaudRate; }
    uint32_t& Serial2DataBits() { return m_Serial2DataBits; }
    uint32_t& Serial2Parameter(int number) { return number == 5 ? m_Serial2Parameter5 : m_OptionWords[number - 3]; }
    uint32_t& EthernetValue(int number) { return m_field75[number - 1]; }
    std::array<uint32_t, 15>& OiLinkStationSwitches() { return m_OiLinkStationSwitches; }
    int32_t& PrinterOptionValue() { return m_PrinterChoice; }
    // The seven host-link values are m_HostLinkValue1 to m_HostLinkValue5 and these two: the
    // protocol's items 3 and 1, three link words, the item-4 flag and item 2 (values 1, 2, 6 and 7 are
    // the protocol parameters). A protocol change resets them to 0, 0, 5, 20, 0, 1, 0.
    uint32_t& HostLinkValue6() { return m_ProtocolParameterFlag; }
    int16_t& HostLinkValue7() { return m_ProtocolParameter2; }
    // The station table: 32 entries of an address text and a number.
    std::array<HostTextEntry, 32>& StationTable() { return m_HostTexts; }
    // 26 while a conversion to another model completes, else 22.
    uint32_t& ProjectStateWord() { return m_SettingsKind; }
    // The printer marker (8 while a port prints, else -1) and the user-communication flag (1 while a
    // port serves a user communication) from the port entries' uses.
    void SummarisePortUses();
    // The network channels' mirrors from the channel ports, as the communication interface page leaves
    // them: each channel's tag flag and tag reference, and the shared address and mode of the last
    // channel (in kind order) that serves a user communication, the only channels the page writes them for.
    void MirrorNetworkChannels();
    // The serial settings' copies from the O/I Link, SERIAL1 and SERIAL2 ports, as the communication
    // interface page writes both: the O/I Link's baud rate, each serial port's baud rate, data bits and
    // parameters (the extension value, one copy for both ports, from SERIAL1).
    void MirrorSerialPorts();

    // attributes
    std::array<int32_t, 2> m_field2 = {-1, -1};
    std::array<int32_t, 3> m_field3 = {-1, -1, -1}; // kept by CopyFrom
    uint32_t m_ProjectDataSize = 0;
    uint32_t m_StartPage = 2; // the page the project settings sheet opens on
    uint32_t m_OperationCode =
        24; // 43 chooser, 166 second chooser path, 177 conversion, 22 new from a database folder
    uint16_t m_field7 = 0;
    int32_t m_ModelCode = -1; // -1 until Project.dat supplies one
    std::array<int32_t, 2> m_field9 = {-1, -1};
    uint32_t m_ConversionScaleMode = 1; // 1 normal, 3 scale between models
    uint32_t m_Orientation = 0;         // panel orientation code 0-3
    uint16_t m_ModelVariant = 0;
    uint8_t m_Opt18 = 0; // header bytes 18 to 20 of the binary project file
    uint8_t m_Opt19 = 0;
    uint8_t m_Opt20 = 0;
    uint32_t m_LinkFlag = 0;    // 1: the host link numbers stations
    uint32_t m_NumberBase = 10; // 8, 10 or 16: radix of the host protocol's first address item
    uint16_t m_FileLength = 0; // the low 16 bits of the binary project file's length
    // The host interface driver page's link words (the host link is a network while m_LinkFlag is 1).
    uint32_t m_field17 = 0;
    uint32_t m_HostAuxFlag = 0;
    uint32_t m_HostProtocolOption = 0;
    uint32_t m_HostPendingFlag = 0;
    uint32_t m_LinkAddressEnabled = 0;
    uint32_t m_LinkOptionA = 1;
    uint32_t m_LinkOptionB = 1;
    std::array<uint32_t, 3> m_FifthGroupAddresses = {}; // address handles of the fifth settings group
    // The stations of the host link's station address block; the network block stores it as its host
    // table size.
    int16_t m_StationBlockCount = 32;
    // System block 1 of the binary project file.
    int16_t m_Opt24 = 0;
    int16_t m_Opt26 = 0;
    int16_t m_Opt50 = 0;
    uint32_t m_Opt30 = 1;
    uint32_t m_Opt31 = 1;
    int16_t m_Opt32 = 1;
    uint32_t m_Opt34 = 1;
    std::array<uint32_t, 2> m_FourthGroupAddresses = {}; // address handles of the fourth settings group
    std::array<uint32_t, 2> m_field26 = {1, 1};
    std::array<uint32_t, 4> m_field27 = {};
    uint32_t m_field28 = 1;
    std::array<uint32_t, 6> m_field30 = {};
    int32_t m_HostProtocolCode = -1;
    uint32_t m_field32 = 1;
    uint32_t m_ExchangeValue = 0;
    int32_t m_FirstStationNumber = -1; // -1 or 0: no first station
    uint32_t m_Serial2BaudRate = 9600;
    uint32_t m_Serial2DataBits = 8;
    std::array<uint32_t, 2> m_OptionWords = {}; // the two option words tested for 1
    uint32_t m_Serial2Parameter5 = 1;
    // The host port's kind, as the hub's link names it (the device manager tests it for 0 and 1): the
    // byte the project manager answers as the model byte and the report prints as the controller model.
    uint8_t m_PortKind = 0;
    uint32_t m_field40 = 1;
    uint32_t m_CardContainerFlag = 0; // read and written only under the key 32: 1 the card pictures go to their own container
    // System block 4 of the binary project file.
    int16_t m_Opt134 = 1;
    int16_t m_Opt136 = 0;
    int16_t m_Opt138 = 0;
    uint32_t m_Serial1BaudRate = 115200;
    uint32_t m_Serial1DataBits = 7;
    std::array<uint32_t, 4> m_Serial1Parameters = {}; // SERIAL1 parameters 3 to 6
    uint16_t m_HostLinkValue1 = 0; // the report's third protocol parameter, signed
    uint16_t m_HostLinkValue2 = 0; // the report's first protocol parameter, signed
    uint16_t m_HostLinkValue3 = 5;
    uint16_t m_HostLinkValue4 = 20;
    uint16_t m_HostLinkValue5 = 0;
    std::array<uint32_t, 9> m_field51 = {};
    std::array<uint32_t, 15> m_OiLinkStationSwitches = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    uint32_t m_OiLinkBaudRate = 115200;
    uint32_t m_field54 = 1;
    std::array<uint16_t, 2> m_field55 = {};
    uint32_t m_field56 = 1;
    // The panel's memory allocation: the sizes of the link areas "LK" (bits) and "LKR" (words), the
    // operation log's size in entries and the log samples; the logging-settings file's header keeps them.
    std::array<uint16_t, 2> m_LinkAreaSizes = {1024, 1024};
    uint16_t m_OperationLogEntryCount = 1024;
    uint16_t m_LogSampleCount = 0;
    uint32_t m_field60 = 0;
    std::array<uint16_t, 3> m_field61 = {};
    CString m_ProjectFolder;    // working folder with Project.dat, ending with a backslash
    CString m_AltProjectFolder; // second working folder, ending with a backslash
    CString m_ProjectName;
    CString m_ProjectPath; // drive and folder of the packed project file
    uint8_t m_ProjectFontNumber = 0;
    CString m_SecondParentFolder; // where a saved copy goes
    CString m_TargetFolder;       // the folder of a converted copy
    // The three time stamps: the latest show or save of the project, the saved time of the save before
    // the latest (Project.dat "CT"; a converted project keeps the older project's value) and the latest
    // save that was not silent (Project.dat "AT").
    uint32_t m_AccessTime = 0;
    uint32_t m_ValueCT = 0;
    uint32_t m_ValueAT = 0;
    CString m_FormatVersionText; // the project's file-format version, "%0.4f" style
    CString m_LibraryProtocolText;
    CString m_ProjectComment; // lines separated by CR LF
    CString m_ProtocolName;
    uint32_t m_FolderSelector = 0; // 0: m_ProjectFolder holds the project, 1: m_AltProjectFolder
    std::array<uint32_t, 6> m_field75 = {};
    RecordPointerList m_TypedSettings;
    EthernetSetting m_Ethernet;
    CommunicationPortList m_Ports;
    ProjectTriggerSetting m_Trigger;
    OwnedRecordArray m_Links;
    TextListSetting m_TextList;
    ProjectArraySetting m_CommInterfaces; // kept by CopyFrom
    uint32_t m_SourceKind = 40;           // 137 when opened from a packed project file
    // 1: the report prints the extended system options. Every series' System page edits them and no
    // file keeps this word, so a project has them on.
    uint32_t m_ExtendedSystem = 1;
    CStringArray m_StationNames; // by station number 0 to 15: the controller-native tag stations
    uint32_t m_StateKind = 0;                 // the project state kind (154 while a closing project is saved)
    CommunicationPortList m_NetworkAddresses; // 32 NetworkAddressSetting entries to start with
    GroupedArraySetting m_Groups;             // 32 quadruples to start with
    ProjectFlagsSetting m_Flags;
    LinkSetting4 m_Link4;
    uint32_t m_OpenCode = 0;    // 0, 153 or 154
    uint32_t m_NameDiffers = 0; // 1 when Project.dat names the project differently
    int32_t m_ModelValue = -1;
    std::array<uint32_t, 8> m_CompatibilityFlags = {};
    uint16_t m_NumberRangeFirst = 0; // the project's number range
    uint16_t m_NumberRangeLast = 255;
    std::array<uint32_t, 7> m_field96 = {};
    uint32_t m_KeepSettings = 0; // nonzero: the core does not refetch the settings
    CString m_field98;
    ChannelSetting m_Channel1;
    ChannelSetting m_Channel2;
    CString m_Text192; // the two texts of the binary project file's text block
    CString m_Text236;
    uint16_t m_SerialLinkMode = 0; // 0 to 2: the serial link's mode the report prints
    int32_t m_ConversionModelCode = -1;
    CString m_ConversionTargetText;
    CString m_field106;
    uint32_t m_Cancelled = 0; // 1 when a failed open must not show its error
    uint32_t m_Opt460 = 0; // set to 0 when the binary project file is loaded; it has no field there
    uint32_t m_Opt560b7 = 0;
    uint32_t m_TrailerByte = 0;
    uint32_t m_ExpansionModuleInUse = 0;
    uint32_t m_ExpansionScriptNumber = 0;
    uint32_t m_ExpansionValue = 10;
    CString m_ExpansionScriptName = "Script1";
    uint32_t m_TagProtocolKind = 1; // 2 Logix native tags, 3 ROC tags
    CString m_HostImportFileName;
    uint32_t m_TagSourceKind = 1; // 2: controller-native tags
    int32_t m_field113 = -1;
    CString m_field114;
    uint32_t m_ConversionPending = 0; // 1: a format conversion of the project is pending
    uint32_t m_field116 = 1;
    std::array<uint32_t, 6> m_field117 = {};
    // The block of addresses the device manager moves when the project is shown after a settings change.
    CString m_BlockMoveOldStartText;
    CString m_BlockMoveNewStartText;
    uint32_t m_SettingsKind = 22; // 26 for an opened project
    CString m_field121;
    uint32_t m_BlockMoveCount = 0; // the addresses of that block
    SixteenEntryTable m_TriggerTable; // the 16 global script entries
    CString m_RefreshText;       // emptied once every use is registered again
    CString m_UnusedText; // no role: it keeps the record's size
    // The network settings the communication settings file carries.
    int32_t m_NetEnabled = 0;
    uint16_t m_NetValue1 = 0;
    uint16_t m_NetValue2 = 0;
    uint16_t m_NetValue3 = 0;
    uint16_t m_NetValue4 = 0;
    uint16_t m_NetValue5 = 0;
    uint16_t m_NetValue6 = 0;
    int32_t m_NetFlag1 = 0;
    int32_t m_NetFlag2 = 0;
    // The block's four option bits, two addresses and host table size are the host link's address
    // block (m_LinkAddressEnabled, m_LinkOptionA, m_LinkOptionB, m_StationBlockEnabled,
    // m_LinkAddressHandle, m_StationBlockHandle, m_StationBlockCount).
    uint8_t m_HostTableMode = 0;
    int32_t m_NetSelect = 0;
    std::array<HostTextEntry, 32> m_HostTexts;
    std::array<std::array<uint16_t, 4>, 32> m_HostValues = {};
    CString m_NetKeyText;
    int32_t m_StationOption = 10; // 0: key texts store no value byte, the network clears two bits
    // No role: the communication settings file's O/I link number and fifteen flags are the O/I link
    // page's role and stations (m_OiLinkStationRole, m_OiLinkStationSwitches); these bytes keep the
    // record's size.
    std::array<uint8_t, 64> m_UnusedOptionBytes = {};
    // No role: the sub-host settings are m_TextList's; these bytes keep the record's size.
    std::array<uint8_t, 286> m_UnusedSubHostBytes = {};
    // The printer settings.
    int32_t m_PrinterKind = 0;
    int32_t m_PrinterOption = 0;
    int32_t m_PrinterSwitch = 0;
    int32_t m_PrinterChoice = 0;
    // The port settings by port kind, one entry per kind 0-9 (kind -1: the project has none).
    std::array<PortEntry, 10> m_PortEntries = {};
    // The controller name: the address comment files find their device-name sections by it.
    CString m_ControllerName;
    // The O/I link as the communication settings file gives it: the use of the O/I link port (2
    // master, 4 slave, else 0), the role it gives (0 none, 1 master, 2 slave), and 1 when one of the
    // ports 0-2 serves the link.
    int32_t m_OiLinkUse = 0;
    int32_t m_OiLinkRole = 0;
    int32_t m_OiLinkFlag = 0;
    // The log flag of the logging-settings file.
    uint32_t m_ProjectLogFlag = 0;
    // The controller connection's remaining protocol values.
    int16_t m_ProtocolParameter2 = 0;
    uint32_t m_ProtocolParameterFlag = 0;
    // With it set the multi lamp's lead text takes the font manager's current font.
    int32_t m_LampFontOption = 0;
    // The settings of the binary project file that have no word of their own above, each named after
    // the file offset that keeps it (bK: bit K of that byte), with the handles of its stored addresses
    // and their use flags.
    uint32_t m_Opt8 = 0;
    uint32_t m_Opt21 = 0;
    int32_t m_Opt22 = -1;
    uint32_t m_Opt34b6 = 0;
    uint32_t m_Addr36 = 0;
    uint32_t m_Opt35 = 0;
    uint32_t m_Opt44 = 0;
    uint8_t m_Opt45 = 0;
    uint32_t m_Opt46 = 0;
    uint32_t m_Opt47 = 0;
    uint32_t m_Opt48 = 0;
    uint32_t m_Opt49 = 0;
    uint32_t m_Opt52 = 0;
    uint32_t m_Addr56Set = 0;
    uint32_t m_Addr56 = 0;
    uint32_t m_Opt64 = 0;
    uint32_t m_Opt68 = 0;
    int16_t m_Opt70 = 0;
    uint32_t m_Opt72 = 1;
    uint32_t m_Opt76 = 0; // the system page's switch 1012, off in a new project
    uint32_t m_Opt77 = 0;
    uint32_t m_Addr80 = 0;
    uint32_t m_Opt88b0 = 0;
    uint32_t m_Opt88b1 = 0;
    std::array<uint32_t, 7> m_Opt90b = {}; // bits 0 to 6 of byte 90
    uint32_t m_Opt92b0 = 0;
    uint32_t m_Opt92b2 = 1;
    uint32_t m_Opt92b3 = 1;
    uint32_t m_Opt92b4 = 0;
    uint32_t m_Opt92b5 = 0;
    uint32_t m_Opt93 = 1;
    uint32_t m_Opt96 = 0;
    uint16_t m_Opt97 = 0;
    uint32_t m_Opt98 = 0;
    uint32_t m_Addr100 = 0;
    // System block 4 is the memory card page's: the address used (m_Opt112b0) with the address, the four
    // options and the card folder.
    uint32_t m_Opt112b0 = 0;
    uint32_t m_Addr116 = 0;
    uint32_t m_Opt113b0 = 0;
    uint32_t m_Opt113b1 = 0;
    uint32_t m_Opt113All = 0;
    uint32_t m_Opt115b6 = 0;
    CString m_Text124;
    uint32_t m_Opt132b0 = 1;
    uint32_t m_Opt132b1 = 0;
    uint32_t m_Opt280 = 0;
    // Project.dat's slave numbers and master address, and the controller-native tag stations.
    std::array<int16_t, 15> m_SlaveNumbers = {};
    CString m_MasterIpAddress = "0.0.0.0";
    CDWordArray m_StationNumbers;
    // 1: a bar graph whose range comes from addresses takes all three range values from addresses.
    uint32_t m_RangeAddressMode = 0;
    // The settings table's two system addresses that no project file keeps, each with its use flag.
    uint32_t m_SystemAddress6Used = 0;
    uint32_t m_SystemAddress6 = 0;
    uint32_t m_SystemAddress7Used = 0;
    uint32_t m_SystemAddress7 = 0;
    // The project's name before an older project was read; its tag files are renamed from it.
    CString m_PreConversionName;
    // The project checks and the save sequence.
    // The enable flags of the fifth address group's three addresses.
    std::array<uint32_t, 3> m_FifthGroupEnabled = {};
    // 1: the area has an address error; by ProjectCheckArea, shown in the project tree.
    std::array<uint32_t, 7> m_AddressErrorFlags = {};
    uint32_t m_ScriptCountFlag = 0;   // 1: the scripts use more addresses than a transfer allows
    uint32_t m_LimitThreeValue = 0;   // the count the model's third limit bounds
    std::array<uint32_t, 2> m_TransferBlockFlags = {}; // either 1: the project cannot be transferred
    uint32_t m_ProjectFileSize = 0;   // bytes, a whole multiple of 131072
    // Applying a project: the version texts kept while an older project is read, and the recipe CSV
    // files the project's recipes are imported from (only when the import flag is 1).
    CString m_PreviousVersionText;
    CString m_StoredVersionText;
    CStringArray m_RecipeCsvList;
    uint32_t m_RecipeCsvImport = 0;
    // The script the settings refer to (its uses move with usage kind 8 when edited settings are applied).
    uint32_t m_SettingsScriptNumber = 0;
    // 1 once the screens of a project of an older format were converted to the current one.
    uint32_t m_FormatConverted = 0;
    // No role since the project settings sheet opens on m_StartPage: it keeps the record's size.
    uint32_t m_SettingsSheetPage = 0;
    // The old project's model and orientation while a conversion to another model completes (-1 and 0
    // outside one).
    int32_t m_SourceModelCode = -1;
    uint32_t m_SourceOrientation = 0;
    // The save sequence: the value that belongs to the link flag (cleared once the settings are written
    // while the link is off).
    uint32_t m_LinkMember = 0;
    // A model change or copy conversion clears this once the host links are read afresh.
    uint32_t m_PendingSettingsMarker = 0;
    // Completing a model conversion: a position scaled between the panels' sizes, and the text-kind
    // option (2 or 3: decided by the new panel's text kind, which is kept beside it).
    std::array<uint16_t, 2> m_CoordinatePair = {};
    uint32_t m_TextKindOption = 0;
    int32_t m_PanelTextKind = 0;
    // The numeric input's record switches: 1 keeps its stored width and height out of a model
    // conversion's scale; 1 refuses the editor's no-address option, storing address mode 1 instead.
    int32_t m_KeepPartSizes = 1;
    int32_t m_NoAddressLocked = 0;
    // The project settings sheet: its page selection (PageSelectionMode 1: the digits of PageSelection
    // name the pages shown).
    uint32_t m_PageSelectionMode = 0;
    CString m_PageSelection;
    // The system page's settings, each named after its control. Its four addresses with their switches,
    // switch 1281, the sound choice and number and value 1016 are the binary project file's members
    // (m_Opt34, m_Opt34b6/m_Addr36, m_Opt68, m_Opt70, m_Addr56Set/m_Opt52/m_Addr56, m_Opt76/m_Addr80,
    // m_Opt98/m_Addr100).
    uint16_t m_Value1291 = 0;
    uint16_t m_Value1305 = 0;
    uint16_t m_Value1293 = 0;
    int32_t m_Choice1280 = 0; // 0: 1280 chosen, 1: 1298
    int32_t m_Switch1013 = 0;
    // The system page's "Start screen" (edit 1288): the base screen the panel starts on, which online
    // mode and the structure diagram open on too.
    uint16_t m_StartScreenNumber = 0;
    int32_t m_Switch1286 = 0;
    int32_t m_Choice1285 = 0; // 0: 1285 chosen, 1: 1299
    int32_t m_List1290 = 0;
    int32_t m_Switch1014 = 0;
    int32_t m_Switch1000 = 0;
    int32_t m_Switch1021 = 0;
    int32_t m_Switch1300 = 0;
    int32_t m_Switch1001 = 1;
    int32_t m_Switch1022 = 1;
    int32_t m_List1301 = 0;
    int32_t m_Switch5278 = 0;
    int32_t m_Switch1287 = 0;
    int32_t m_Switch5123 = 0;
    int32_t m_Switch1295 = 0;
    uint16_t m_List1302 = 0;
    int32_t m_List1290Copy = 0;
    int32_t m_ShowDetails = 0; // the sheet-wide details flag every page reads and writes
    int32_t m_Switch5343 = 0;
    // The host interface driver page: the link address and the first address of the station address
    // block (address handles, 0 or -1 none) with the block's switch, the protocol's class, interface
    // code and number the project database gives, and the interface note shown with them.
    uint32_t m_StationBlockEnabled = 0;
    uint32_t m_LinkAddressHandle = 0;
    uint32_t m_StationBlockHandle = 0;
    uint8_t m_HostProtocolClass = 0;
    uint8_t m_HostInterfaceCode = 0;
    uint8_t m_HostProtocolNumber = 0;
    CString m_HostInterfaceNote;
    // The communication interface page: the use of the port that carries the host or O/I Link
    // connection (1, 2 or 4), the O/I Link role (-1 none, 0 master, 1 slave), the printer marker (8
    // while a port prints, else -1), the user-communication flag, and the network channels' shared
    // address and mode with each channel's tag flag and tag reference.
    int32_t m_LinkFunction = 0;
    int32_t m_OiLinkStationRole = -1;
    int32_t m_PrinterMarker = -1;
    int32_t m_UserCommFlag = 0;
    uint32_t m_ChannelAddress = 0;
    int32_t m_ChannelMode = 0;
    std::array<int32_t, 3> m_ChannelTagFlags = {};
    std::array<int32_t, 3> m_ChannelReferences = {};
    // The host interface network page and the host station dialog: per station value 1 to 4 whether
    // the host type has it (1), its number base (8, 10 or 16) and its kind (0 number, 2 choice, other
    // values ON/OFF); the host the station dialog edits; the key of the model's data folder in the
    // project database.
    std::array<int32_t, 4> m_HostValueShown = {};
    std::array<int32_t, 4> m_HostValueRadix = {10, 10, 10, 10};
    std::array<int32_t, 4> m_HostValueKind = {};
    int32_t m_CurrentHostIndex = 0;
    int32_t m_ModelDataKey = -1;
    // The USB memory page's two switches and three values.
    int32_t m_UsbMemorySwitch1 = 0;
    int32_t m_UsbMemorySwitch2 = 0;
    int16_t m_UsbMemoryValue1 = 1;
    int16_t m_UsbMemoryValue2 = 0;
    int16_t m_UsbMemoryValue3 = 0;
    // The format-2.70 binary project file's settings that the later formats keep no word for.
    OlderBinaryFileSettings m_OlderBinaryFile;
    // The further ports 7, 8 and 9 as the communication settings file gives them after a read: each
    // port's value (kept while the file's is 0) and, where the format hands it over, its use.
    std::array<int32_t, 3> m_LinkPortValues = {};
    std::array<int32_t, 3> m_LinkPortModes = {};

private:
    void CopyBinaryFileSettings(const ProjectSettings& source);
    // The system page's words lie in one run of plain values, copied as one block.
    void CopySystemPageSettings(const ProjectSettings& source);
    // The communication interface and host network pages' words, one run of plain values as well.
    void CopyCommInterfaceSettings(const ProjectSettings& source);
};

// The areas of the project check's error flags.
enum ProjectCheckArea
{
    CHECK_AREA_SYSTEM_ADDRESSES = 0,
    CHECK_AREA_ALARM_LOG = 1,
    CHECK_AREA_TREND_CHANNELS = 2,
    CHECK_AREA_RECIPES = 3,
    CHECK_AREA_TRIGGER_AND_SCRIPTS = 4,
    CHECK_AREA_SECURITY = 5,
    CHECK_AREA_MESSAGES = 6,
};

#pragma pack(pop)

// The binary project file's own settings, the slave numbers, master address and station numbers.
constexpr size_t kBinaryFileSettingsSize = 7 * 4 + 1 + 9 * 4 + 2 + 6 * 4 + 7 * 4 + 7 * 4 + 2 + 8 * 4 +
                                           sizeof(CString) + 3 * 4 + 15 * 2 + sizeof(CString) +
                                           sizeof(CDWordArray);
// The network words (29), the host table, the key text and station option, the option and
// sub-host settings (350), the printer settings (16), the port entries, the controller name, the O/I link
// (12), the logging-settings file's log flag (4), the protocol values (10), the multi lamp's font option (4),
// the binary project file's own settings, the bar graph's range address mode (4), the settings table's two
// system addresses with their flags (16), the pre-conversion name, the fifth address group's flags, the
// project checks' flags and the project-file size, the two version texts, the recipe CSV list and its import
// flag, the settings' script, the converted flag, the settings sheet's page, the conversion source model and
// orientation (8), the link member, the pending-settings marker, the coordinate pair and the text-kind values
// (20), the numeric input's two switches (8), the settings sheet's page selection (4 and a string), the
// system page's settings (86), the host interface driver page's handles and switch (12), protocol bytes (3)
// and note, the communication interface page's settings (48), the host network's value descriptors, current
// host and model data key (56), the web server's option 2 in the Ethernet port beside the port list (4), the
// USB memory page's switches and values (14), the format-2.70 binary project file's own settings, the further
// ports' values and modes (24).
static_assert(sizeof(ProjectSettings) ==
                  1712 + 29 + 32 * sizeof(HostTextEntry) + 256 + sizeof(CString) + 4 + 350 + 16 +
                      10 * sizeof(PortEntry) + sizeof(CString) + 12 + 4 + 6 + 4 + kBinaryFileSettingsSize +
                      4 + 16 + sizeof(CString) + 4 * (3 + 7 + 1 + 1 + 2 + 1) + 2 * sizeof(CString) +
                      sizeof(CStringArray) + 4 + 8 + 4 + 8 + 20 + 8 + 4 + sizeof(CString) + 86 + 12 + 3 +
                      sizeof(CString) + 48 + 56 + 4 + 14 + sizeof(OlderBinaryFileSettings) + 24,
              "ProjectSettings layout");
