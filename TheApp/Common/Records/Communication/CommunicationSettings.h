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
    CString m_Title;
    uint32_t m_ProgressWindow = 0; // the progress window's handle
    CString m_field3;
    CString m_field4;
    CStringArray m_ExtraFiles; // full paths: recipe CSV and library files
    CStringArray m_Files; // the files to transfer
    uint8_t m_Operation = 0; // which operation the device communication runs
    uint32_t m_field8 = 0;
    CString m_field9;
    CString m_field10;
    CString m_field11;
    CString m_field12;
    uint32_t m_BaudRate = 9600;
    uint8_t m_field14 = 7;
    uint8_t m_field15 = 2;
    uint8_t m_field16 = 0;
    uint32_t m_field17 = 9600;
    uint8_t m_field18 = 7;
    uint8_t m_field19 = 2;
    uint8_t m_field20 = 0;
    int32_t m_field21 = -1;
    uint16_t m_field22 = 0;
    CString m_field23;
    CString m_field24;
    CString m_field25;
    CString m_field26;
    CString m_field27;
    std::array<uint8_t, 4> m_field28 = {};
    CString m_field29;
    uint8_t m_PortKind = 1; // from the port name: 1 serial, 2 USB, 3 Ethernet, 4 through the web-server unit
    uint32_t m_CommunicateWith = 0;
    CString m_PortName = "COM1";
    CString m_field33;
    std::array<uint32_t, 2> m_field34 = {};
    CString m_field35;
    uint32_t m_field36 = 0;
    CommunicationPortList m_AddressList;
    EthernetSetting m_Ethernet;
    uint32_t m_PlusTime = 0;
    uint32_t m_Debugger = 0;
    CString m_field41;
    CString m_field42;
    std::array<uint32_t, 5> m_field43 = {};
    CString m_field44;
    uint32_t m_field45 = 2101;
    CommFlagsRecord m_CommFlags;
    uint8_t m_field47 = 0;
    std::array<uint32_t, 9> m_field48 = {};
    TwelveWordRecord m_Words1;
    TwelveWordRecord m_Words2;
    std::array<uint32_t, 2> m_field51 = {};
    uint32_t m_field52 = 1;
    PortAddressEntry m_PortAddress;
    std::array<uint32_t, 2> m_field54 = {};
    CString m_field55;
    CString m_field56;
    CString m_field57;
    CString m_field58;
    CString m_field59;
    uint32_t m_field60 = 0;
    uint32_t m_InitializeAddressData = 1;
    uint32_t m_field62 = 1;

    // transfer of a project to the panel or into a folder
    uint32_t m_ModelCode = 0;
    CString m_ProjectFolder; // with a closing backslash
    CString m_ProjectName;
    CString m_FormatVersion;
    uint8_t m_LinkFlag = 0;
    std::array<uint8_t, 3> m_PanelBytes = {};
    uint32_t m_ProjectSize = 0;
    uint32_t m_FolderTransferCode = 0; // 155: a transfer into a folder (the transfer archive)
    uint32_t m_RecipeOption = 0;       // 1: the recipe CSV files go along (and are deleted afterwards)
    uint32_t m_PictureOption = 0;      // 1: the picture data files go along
    uint32_t m_RemovalFlag = 0;
    CString m_RemovalPath; // a temporary file deleted after the transfer
    CString m_DriverFile;
    CString m_RuntimeVersion;
    CString m_RuntimeFolder;
    CString m_SystemFile;
    CString m_LoaderFile;
    CString m_FontFile;
    CString m_TargetSubFolder;
    CString m_TargetFolder;
    uint32_t m_SystemProgramOption = 0;
    uint32_t m_FontOption = 0;
};

#pragma pack(pop)

static_assert(sizeof(TwelveWordRecord) == 48, "TwelveWordRecord layout");
static_assert(sizeof(CommFlagsRecord) == 22, "CommFlagsRecord layout");
static_assert(sizeof(CommunicationSettings) == 792, "CommunicationSettings layout");
