#include "Records/Communication/CommunicationSettings.h"

CommFlagsRecord& CommFlagsRecord::CopyFrom(const CommFlagsRecord& source)
{
    return *this = source;
}

CommFlagsRecord::~CommFlagsRecord() = default;

CommunicationSettings::~CommunicationSettings() = default;

CommunicationSettings& CommunicationSettings::CopyFrom(const CommunicationSettings& source)
{
    return *this = source;
}

BOOL CommunicationSettings::ResetToDefaults()
{
    m_ProgressWindow = 0;
    m_field8 = 0;
    m_CommunicateWith = 0;
    m_SystemProgramOption = 0;
    m_FontOption = 0;
    m_field48 = {};
    m_ProjectFlags = {};
    m_TransferOptions = {};
    m_ModelCode = -1;
    m_field22 = 0;
    m_LinkFlag = 0;
    m_PanelBytes = {};
    m_RouteCode = 1;
    m_PortName = "COM1";
    m_BaudRate = 9600;
    m_field14 = 7;
    m_field15 = 2;
    m_field16 = 0;
    m_field17 = 9600;
    m_field18 = 7;
    m_field19 = 2;
    m_field20 = 0;
    m_ProjectFiles.RemoveAll();
    m_RecipeFiles.RemoveAll();
    m_field52 = 1;
    m_AddressList.RemoveAll();
    m_Ethernet.m_SlaveSelected = {};
    m_ResultText1.Empty();
    m_ResultText2.Empty();
    m_StartText.Empty();
    m_PanelClock.Empty();
    m_PortNumber = 2101;
    m_InitializeAddressData = 1;
    m_field62 = 1;
    return TRUE;
}
