#include "Records/Project/ProjectSettings.h"

namespace
{
constexpr int kPresetAddressCount = 32;
} // namespace

ProjectSettings::ProjectSettings()
{
    for (int i = 0; i < kPresetAddressCount; ++i)
    {
        m_NetworkAddresses.m_Entries.Add(new NetworkAddressSetting());
        m_Groups.m_Quadruples.Add(WordQuadruple());
    }
}

ProjectSettings::ProjectSettings(const ProjectSettings& source) : DataRecord(source)
{
    CopyFrom(source);
}

ProjectSettings::~ProjectSettings() = default;

ProjectSettings& ProjectSettings::CopyFrom(const ProjectSettings& source)
{
    if (&source == this)
        return *this;
    m_field2 = source.m_field2;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_OperationCode = source.m_OperationCode;
    m_field7 = source.m_field7;
    m_ModelCode = source.m_ModelCode;
    m_field9 = source.m_field9;
    m_ConversionScaleMode = source.m_ConversionScaleMode;
    m_Orientation = source.m_Orientation;
    m_ModelVariant = source.m_ModelVariant;
    m_field13 = source.m_field13;
    m_LinkFlag = source.m_LinkFlag;
    m_NumberBase = source.m_NumberBase;
    m_field16 = source.m_field16;
    m_field17 = source.m_field17;
    m_field18 = source.m_field18;
    m_FifthGroupAddresses = source.m_FifthGroupAddresses;
    m_field20 = source.m_field20;
    m_field21 = source.m_field21;
    m_field22 = source.m_field22;
    m_field23 = source.m_field23;
    m_field24 = source.m_field24;
    m_SettingsAddresses = source.m_SettingsAddresses;
    m_field26 = source.m_field26;
    m_field27 = source.m_field27;
    m_field28 = source.m_field28;
    m_field29 = source.m_field29;
    m_field30 = source.m_field30;
    m_HostProtocolCode = source.m_HostProtocolCode;
    m_field32 = source.m_field32;
    m_ExchangeValue = source.m_ExchangeValue;
    m_FirstStationNumber = source.m_FirstStationNumber;
    m_field35 = source.m_field35;
    m_field36 = source.m_field36;
    m_OptionWords = source.m_OptionWords;
    m_field38 = source.m_field38;
    m_field39 = source.m_field39;
    m_field40 = source.m_field40;
    m_field41 = source.m_field41;
    m_field42 = source.m_field42;
    m_field43 = source.m_field43;
    m_field44 = source.m_field44;
    m_field45 = source.m_field45;
    m_field46 = source.m_field46;
    m_field47 = source.m_field47;
    m_field48 = source.m_field48;
    m_field49 = source.m_field49;
    m_field50 = source.m_field50;
    m_field51 = source.m_field51;
    m_field52 = source.m_field52;
    m_field53 = source.m_field53;
    m_field54 = source.m_field54;
    m_LinkAreaSizes = source.m_LinkAreaSizes;
    m_field56 = source.m_field56;
    m_PanelValue = source.m_PanelValue;
    m_field58 = source.m_field58;
    m_field59 = source.m_field59;
    m_field60 = source.m_field60;
    m_field61 = source.m_field61;
    m_field62 = source.m_field62;
    m_ProjectFolder = source.m_ProjectFolder;
    m_AltProjectFolder = source.m_AltProjectFolder;
    m_ProjectName = source.m_ProjectName;
    m_ProjectPath = source.m_ProjectPath;
    m_field67 = source.m_field67;
    m_SecondParentFolder = source.m_SecondParentFolder;
    m_TargetFolder = source.m_TargetFolder;
    m_field70 = source.m_field70;
    m_field71 = source.m_field71;
    m_LibraryProtocolText = source.m_LibraryProtocolText;
    m_field73 = source.m_field73;
    m_ProtocolName = source.m_ProtocolName;
    m_FolderSelector = source.m_FolderSelector;
    m_field75 = source.m_field75;
    m_TypedSettings.CopyFrom(source.m_TypedSettings);
    m_Ethernet = source.m_Ethernet;
    m_Ports = source.m_Ports;
    m_Trigger.CopyFrom(source.m_Trigger);
    m_Links = source.m_Links;
    m_TextList = source.m_TextList;
    m_SourceKind = source.m_SourceKind;
    m_field84 = source.m_field84;
    m_field85.Copy(source.m_field85);
    m_StateKind = source.m_StateKind;
    m_NetworkAddresses = source.m_NetworkAddresses;
    m_Groups = source.m_Groups;
    m_Flags.CopyFrom(source.m_Flags);
    m_Link4 = source.m_Link4;
    m_OpenCode = source.m_OpenCode;
    m_NameDiffers = source.m_NameDiffers;
    m_field92 = source.m_field92;
    m_field93 = source.m_field93;
    m_NumberRangeFirst = source.m_NumberRangeFirst;
    m_NumberRangeLast = source.m_NumberRangeLast;
    m_field96 = source.m_field96;
    m_KeepSettings = source.m_KeepSettings;
    m_field98 = source.m_field98;
    m_Channel1.CopyFrom(source.m_Channel1);
    m_Channel2.CopyFrom(source.m_Channel2);
    m_field101 = source.m_field101;
    m_field102 = source.m_field102;
    m_field103 = source.m_field103;
    m_ConversionModelCode = source.m_ConversionModelCode;
    m_ConversionTargetText = source.m_ConversionTargetText;
    m_field106 = source.m_field106;
    m_Cancelled = source.m_Cancelled;
    m_field107 = source.m_field107;
    m_field108 = source.m_field108;
    m_DefaultScriptName = source.m_DefaultScriptName;
    m_TagProtocolKind = source.m_TagProtocolKind;
    m_HostImportFileName = source.m_HostImportFileName;
    m_TagSourceKind = source.m_TagSourceKind;
    m_field113 = source.m_field113;
    m_field114 = source.m_field114;
    m_ConversionPending = source.m_ConversionPending;
    m_field116 = source.m_field116;
    m_field117 = source.m_field117;
    m_field118 = source.m_field118;
    m_field119 = source.m_field119;
    m_SettingsKind = source.m_SettingsKind;
    m_field121 = source.m_field121;
    m_field122 = source.m_field122;
    m_TriggerTable.CopyFrom(source.m_TriggerTable);
    m_OperationLogEntryCount = source.m_OperationLogEntryCount;
    m_LogSampleCount = source.m_LogSampleCount;
    m_RefreshText = source.m_RefreshText;
    m_FormatVersionText = source.m_FormatVersionText;
    m_NetEnabled = source.m_NetEnabled;
    m_NetValue1 = source.m_NetValue1;
    m_NetValue2 = source.m_NetValue2;
    m_NetValue3 = source.m_NetValue3;
    m_NetValue4 = source.m_NetValue4;
    m_NetValue5 = source.m_NetValue5;
    m_NetValue6 = source.m_NetValue6;
    m_NetFlag1 = source.m_NetFlag1;
    m_NetFlag2 = source.m_NetFlag2;
    m_NetBit1 = source.m_NetBit1;
    m_NetBit2 = source.m_NetBit2;
    m_NetBit3 = source.m_NetBit3;
    m_NetBit4 = source.m_NetBit4;
    m_NetAddress1 = source.m_NetAddress1;
    m_NetAddress2 = source.m_NetAddress2;
    m_HostTableSize = source.m_HostTableSize;
    m_HostTableMode = source.m_HostTableMode;
    m_NetSelect = source.m_NetSelect;
    m_HostTexts = source.m_HostTexts;
    m_HostValues = source.m_HostValues;
    m_NetKeyText = source.m_NetKeyText;
    m_StationOption = source.m_StationOption;
    m_OptionCode = source.m_OptionCode;
    m_OptionFlags = source.m_OptionFlags;
    m_SubHostSelection = source.m_SubHostSelection;
    m_SubHostCode = source.m_SubHostCode;
    m_SubHostOption1 = source.m_SubHostOption1;
    m_SubHostOption2 = source.m_SubHostOption2;
    m_SubHostFlag1 = source.m_SubHostFlag1;
    m_SubHostFlag2 = source.m_SubHostFlag2;
    m_SubHostFlag3 = source.m_SubHostFlag3;
    m_SubHostHandles = source.m_SubHostHandles;
    m_SubHostHandle1 = source.m_SubHostHandle1;
    m_SubHostHandle2 = source.m_SubHostHandle2;
    m_PrinterType = source.m_PrinterType;
    m_PrinterOption1 = source.m_PrinterOption1;
    m_PrinterOption2 = source.m_PrinterOption2;
    m_PrinterCode = source.m_PrinterCode;
    m_PortEntries = source.m_PortEntries;
    m_ControllerName = source.m_ControllerName;
    m_OiLinkUse = source.m_OiLinkUse;
    m_OiLinkRole = source.m_OiLinkRole;
    m_OiLinkFlag = source.m_OiLinkFlag;
    m_SizeValueA = source.m_SizeValueA;
    m_SizeValueB = source.m_SizeValueB;
    m_SizeValueC = source.m_SizeValueC;
    m_SizeValueD = source.m_SizeValueD;
    m_ProjectLogFlag = source.m_ProjectLogFlag;
    m_ProtocolParameter2 = source.m_ProtocolParameter2;
    m_ProtocolParameterFlag = source.m_ProtocolParameterFlag;
    m_ProtocolOptionFlag = source.m_ProtocolOptionFlag;
    m_LampFontOption = source.m_LampFontOption;
    return *this;
}
