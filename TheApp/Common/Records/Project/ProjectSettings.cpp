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
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_ModelVariant = source.m_ModelVariant;
    m_field13 = source.m_field13;
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    m_field16 = source.m_field16;
    m_field17 = source.m_field17;
    m_field18 = source.m_field18;
    m_field19 = source.m_field19;
    m_field20 = source.m_field20;
    m_field21 = source.m_field21;
    m_field22 = source.m_field22;
    m_field23 = source.m_field23;
    m_field24 = source.m_field24;
    m_field25 = source.m_field25;
    m_field26 = source.m_field26;
    m_field27 = source.m_field27;
    m_field28 = source.m_field28;
    m_field29 = source.m_field29;
    m_field30 = source.m_field30;
    m_field31 = source.m_field31;
    m_field32 = source.m_field32;
    m_field33 = source.m_field33;
    m_field34 = source.m_field34;
    m_field35 = source.m_field35;
    m_field36 = source.m_field36;
    m_field37 = source.m_field37;
    m_field38 = source.m_field38;
    m_CommInterfaceCode = source.m_CommInterfaceCode;
    m_field40 = source.m_field40;
    m_StationNumberMode = source.m_StationNumberMode;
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
    m_field57 = source.m_field57;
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
    m_field68 = source.m_field68;
    m_field69 = source.m_field69;
    m_field70 = source.m_field70;
    m_field71 = source.m_field71;
    m_field72 = source.m_field72;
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
    m_field86 = source.m_field86;
    m_NetworkAddresses = source.m_NetworkAddresses;
    m_Groups = source.m_Groups;
    m_Flags.CopyFrom(source.m_Flags);
    m_Link4 = source.m_Link4;
    m_OpenCode = source.m_OpenCode;
    m_NameDiffers = source.m_NameDiffers;
    m_field92 = source.m_field92;
    m_field93 = source.m_field93;
    m_field94 = source.m_field94;
    m_field95 = source.m_field95;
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
    m_field112 = source.m_field112;
    m_field113 = source.m_field113;
    m_field114 = source.m_field114;
    m_field115 = source.m_field115;
    m_field116 = source.m_field116;
    m_field117 = source.m_field117;
    m_field118 = source.m_field118;
    m_field119 = source.m_field119;
    m_SettingsKind = source.m_SettingsKind;
    m_field121 = source.m_field121;
    m_field122 = source.m_field122;
    m_TriggerTable.CopyFrom(source.m_TriggerTable);
    return *this;
}
