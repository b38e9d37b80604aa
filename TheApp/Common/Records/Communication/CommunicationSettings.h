// The communication settings of the editing workstation: the serial port and baud rates used to
// reach a panel, its address list and Ethernet settings, kept in the settings file's
// "CommunicationSettings" section by the core's settings component.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "CStringArray.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/EthernetSetting.h"
#include "Records/Communication/PortAddressEntry.h"

#pragma pack(push, 1)

// Twelve words copied as one block.
struct TwelveWordRecord
{
    std::array<uint32_t, 12> m_Words = {};
};

class CommFlagsRecord
{
public:
    // construction
    CommFlagsRecord() = default;
    CommFlagsRecord(const CommFlagsRecord& source) = default;
    CommFlagsRecord& operator=(const CommFlagsRecord& source) = default;

    // operations (the copy comes first in this record's table)
    virtual CommFlagsRecord& CopyFrom(const CommFlagsRecord& source);
    virtual ~CommFlagsRecord();

    // attributes
    uint32_t m_field1 = 0;
    uint16_t m_field2 = 0;
    std::array<uint32_t, 3> m_field3 = {};
};

class CommunicationSettings
{
public:
    // construction
    CommunicationSettings() = default;
    CommunicationSettings(const CommunicationSettings& source) = default;
    CommunicationSettings& operator=(const CommunicationSettings& source) = default;
    virtual ~CommunicationSettings();

    // operations
    virtual CommunicationSettings& CopyFrom(const CommunicationSettings& source);
    // Restores the communication defaults (port, baud rates, addresses); other members keep theirs.
    BOOL ResetToDefaults();

    // attributes
    CString m_Title;              // the progress window's title
    uint32_t m_ProgressWindow = 0; // window handle of the transfer progress window
    CString m_ProjectFolder;      // with a closing backslash
    CString m_field4;
    CStringArray m_ProjectFiles; // names relative to the project folder, in transfer order
    CStringArray m_RecipeFiles;  // full paths; also the file list of a plain file send
    uint8_t m_TransferOperation = 0; // download kind 1 to 3, or the panel operation's code
    uint32_t m_field8 = 0;
    CString m_DriverFile; // the runtime files, full paths
    CString m_SystemFile;
    CString m_LoaderFile;
    CString m_FontFile;
    uint32_t m_BaudRate = 9600;
    uint8_t m_field14 = 7;
    uint8_t m_field15 = 2;
    uint8_t m_field16 = 0;
    uint32_t m_field17 = 9600;
    uint8_t m_field18 = 7;
    uint8_t m_field19 = 2;
    uint8_t m_field20 = 0;
    int32_t m_ModelCode = -1; // the project's, or the one the panel reports on a connection check
    uint16_t m_field22 = 0;
    CString m_ProjectName;
    CString m_RuntimeVersion;
    CString m_field25;
    CString m_field26;
    CString m_field27;
    // a transfer: 1 when the project's link flag is set, and copies of three one-byte project settings
    uint8_t m_LinkFlag = 0;
    std::array<uint8_t, 3> m_PanelBytes = {};
    CString m_field29;
    uint8_t m_RouteCode = 1; // 1 serial, 2 USB, 3 Ethernet, 4 Ethernet through a web-server unit
    uint32_t m_CommunicateWith = 0;
    CString m_PortName = "COM1";
    CString m_TargetSubFolder; // the archive's output folder in the archive mode
    uint32_t m_SystemProgramOption = 0;
    uint32_t m_FontOption = 0;
    CString m_TargetFolder;
    uint32_t m_field36 = 0;
    CommunicationPortList m_AddressList; // the target addresses
    EthernetSetting m_Ethernet;
    uint32_t m_PlusTime = 0;
    uint32_t m_Debugger = 0;
    CString m_field41;
    CString m_field42;
    uint32_t m_ProjectSize = 0;
    uint32_t m_ArchiveMark = 0; // PM_TRANSFER_DATA_QUIET (155) when the transfer data goes into an archive
    uint32_t m_RecipeOption = 0;
    uint32_t m_PictureOption = 0;
    uint32_t m_RemovalFlag = 0;
    CString m_RemovalPath; // a temporary file to delete after the transfer
    uint32_t m_PortNumber = 2101;
    CommFlagsRecord m_CommFlags;
    uint8_t m_field47 = 0;
    std::array<uint32_t, 9> m_field48 = {};
    TwelveWordRecord m_Words1;
    TwelveWordRecord m_Words2;
    std::array<uint32_t, 2> m_ProjectFlags = {}; // set by the caller: 1 in the first forbids Ethernet, 0 in the second a slave
    uint32_t m_field52 = 1;
    PortAddressEntry m_PortAddress;
    std::array<uint32_t, 2> m_TransferOptions = {}; // the download's two transfer options
    CString m_ResultText1; // the target the download dialog's target dialogs chose
    CString m_ResultText2;
    CString m_StartText; // handed to the restricted mode's target dialog
    CString m_PanelClock; // the clock a panel reported, as "yyyy/mm/dd hh:mm:ss"
    CString m_field59;
    uint32_t m_RecipeDataToCard = 0; // also "DownloadReceipeDataToCF" of the settings file
    uint32_t m_InitializeAddressData = 1;
    uint32_t m_field62 = 1;

    // a transfer: the project's format version and the model's runtime folder
    CString m_FormatVersion;
    std::array<uint8_t, 4> m_UnusedBytes = {}; // no role: they keep the record's size
    CString m_RuntimeFolder;

    // the download options: the optional data and components (a bit per item, bits 14 to 17 always
    // set), whether they go into the download, and the free panel memory the download must leave
    uint32_t m_ComponentMask = 0;
    uint32_t m_OptionalComponents = 0;
    uint32_t m_MinimumFreeMemory = 0;
};

#pragma pack(pop)

static_assert(sizeof(TwelveWordRecord) == 48, "TwelveWordRecord layout");
static_assert(sizeof(CommFlagsRecord) == 22, "CommFlagsRecord layout");
static_assert(sizeof(CommunicationSettings) == 708 + 12 + 12, "CommunicationSettings layout");
