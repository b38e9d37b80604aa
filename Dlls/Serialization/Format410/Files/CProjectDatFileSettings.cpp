// The format-4.10 binary project file's conversion between its blocks and the settings records, with
// the components that keep what the file stores of theirs: the project database (format version),
// the device manager (addresses), the trigger-condition library and the script manager (the project
// script), the message manager (message format) and the string resources (group name 0).
#include "Format410/Files/CProjectDatFile.h"

#include <cstdlib>
#include <cstring>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/ScriptManager/ScriptUse.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectFileAddress.h"
#include "Format470/ProjectFileConversions.h"
#include "Format470/SystemBlockConversions.h"
#include "FormatProfile.h"
#include "MessageBox.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "UiText.h"

using ProjectFileAddress::Bits;

namespace ser410
{
namespace
{
constexpr uint32_t kProjectScriptUse = 6;

// The trigger kinds of the project script and the codes the panel stores for them.
constexpr uint8_t kKindToStored[] = {3, 4, 5, 2, 0, 1, 6, 7};
constexpr int32_t kStoredToKind[] = {4, 5, 3, 0, 1, 2, 6, 7};
constexpr uint32_t kValueKind = 7;
constexpr int kValueScale = 10;

bool IsAddressKind(uint32_t kind)
{
    return kind == 4 || kind == 5;
}

int32_t EdgeOf(uint16_t stored)
{
    switch (stored & 0xF)
    {
    case 1:
        return 4;
    case 2:
        return 0;
    case 3:
        return 1;
    case 9:
        return 5;
    case 10:
        return 2;
    case 11:
        return 3;
    case 13:
        return 6;
    default:
        return -1;
    }
}
} // namespace

int CProjectDatFile::FromSettings(ProjectSettingsBundle& bundle)
{
    ProjectSettings& settings = bundle.m_Settings;
    AddressListSetting& list = bundle.m_UserAccountSettings;
    if (!UsersFromList(list))
    {
        CString text;
        FetchMessageText(TXT_MSG_SER_TOO_MANY_ACCOUNTS, text);
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        return 0;
    }
    HeaderFromSettings(settings);
    OptionsFromSettings(settings);
    MessageFormatFromManager();
    ScriptFromSettings(settings);

    EntryListBlock& head = m_userList;
    head.flags = 0;
    ProjectFileConversions::SaveBit(head.flags, 1, list.ListFlag1());
    ProjectFileConversions::SaveBit(head.flags, 2, list.ListFlag2());
    ProjectFileConversions::SaveBit(head.flags, 3, list.ListFlag3());
    ProjectFileConversions::SaveBit(head.flags, 4, list.ListFlag4());
    ProjectFileConversions::SaveBit(head.flags, 5, list.ListFlag5());
    head.listValue1 = static_cast<uint8_t>(static_cast<uint16_t>(list.ListValue1()));
    if (list.ListFlag2() == 1)
        head.listValue2 = static_cast<uint8_t>(list.ListValue2());
    if (list.ListFlag1() == 1)
        head.listAddress1 = ProjectFileAddress::Store(list.ListAddress1(), Bits::Kept, *m_profile.series);
    if (list.ListFlag3() == 1)
        head.listAddress2 = ProjectFileAddress::Store(list.ListAddress2(), Bits::Kept, *m_profile.series);

    CString firstGroup;
    FetchUiText(TXT_UI_SER_FIRST_GROUP_NAME, firstGroup);
    CopyText(m_groupNames[0].name, firstGroup, true);
    for (int field = 1; field < GROUP_FIELDS; ++field)
    {
        const int record = field - 1;
        const auto* name = record < list.m_Names.GetSize()
                               ? static_cast<const IndexedNameSetting*>(list.m_Names[record])
                               : nullptr;
        CopyText(m_groupNames[static_cast<size_t>(field)].name, name ? name->m_Name : CString(), true);
    }
    SetLengthFields();
    return 1;
}

void CProjectDatFile::HeaderFromSettings(ProjectSettings& settings)
{
    const bool kept = m_profile.KeepsHeaderModel(settings.m_ModelCode);
    m_header.model = kept ? static_cast<uint8_t>(settings.m_ModelCode) : 0;
    float version = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    settings.m_FormatVersionText.Format("%0.4f", static_cast<double>(version));
    ::CProjectDatFile parser;
    parser.ParseVersion(settings.m_FormatVersionText);
    m_header.versionFirst = parser.m_header.versionFirst;
    m_header.versionSecond = parser.m_header.versionSecond;
    m_header.versionThird = parser.m_header.versionThird;
    m_header.versionForm = m_profile.switches.projectHeaderForm;
    m_header.opt8 = settings.m_Opt8;
    m_header.mode = static_cast<uint8_t>(settings.m_ModelVariant);
    m_header.opt18 = settings.m_Opt18;
    m_header.opt19 = settings.m_Opt19;
    m_header.opt20 = settings.m_Opt20;
    m_header.opt21 = static_cast<uint8_t>(settings.m_Opt21);
}

void CProjectDatFile::OptionsFromSettings(const ProjectSettings& settings)
{
    SystemBlockConversions::Save(m_options, m_address56, settings, *m_profile.series);
    m_option64.opt64 = settings.m_Opt64 != 0 ? 1 : 0;
    m_optionPair.opt76 = ProjectFileConversions::SaveIsOne(settings.m_Opt76);
    m_optionPair.opt77 = ProjectFileConversions::SaveIsOne(settings.m_Opt77);
    m_address80 = ProjectFileAddress::Store(settings.m_Addr80, Bits::Kept, *m_profile.series);

    SystemBlockConversions::Save(m_system88, Bits::Kept, settings, *m_profile.series);
    const bool linkAreas = m_profile.switches.projectFileKeepsLinkAreas;
    m_system88.word108 = linkAreas ? static_cast<int16_t>(settings.m_LinkAreaSizes[0]) : 0;
    m_system88.word110 = linkAreas ? static_cast<int16_t>(settings.m_LinkAreaSizes[1]) : 0;

    NameOptionBlock& n = m_system112;
    ProjectFileConversions::SaveBit(n.bits112, 0, settings.m_Opt112b0);
    const bool all = settings.m_Opt113All == 1;
    n.bits113 = all ? 0xFC : 0x00;
    ProjectFileConversions::SaveBit(n.bits113, 0, settings.m_Opt113b0);
    ProjectFileConversions::SaveBit(n.bits113, 1, settings.m_Opt113b1);
    n.bits114 = all ? 0xFF : 0x00;
    n.bits115 = all ? 0x3F : 0x00;
    n.addr116 = ProjectFileAddress::Store(settings.m_Addr116, Bits::Kept, *m_profile.series);
    CopyText(n.text124, settings.m_Text124, true);

    CopyText(m_names.projectName, settings.m_ProjectName, true);
    CopyText(m_names.text192, settings.m_Text192, true);
    CopyText(m_names.text236, settings.m_Text236, true);
    m_names.opt280 = settings.m_Opt280;
}

void CProjectDatFile::MessageFormatFromManager()
{
    SystemBlockConversions::MessageFormatFromManager(m_messageFormat, *m_profile.series);
}

void CProjectDatFile::ScriptFromSettings(ProjectSettings& settings)
{
    ProjectTriggerSetting& trigger = settings.m_Trigger;
    if (trigger.m_EnableFlag != 1)
    {
        m_script.enabled = 0;
        return;
    }
    m_script.enabled = 1;
    m_script.number = static_cast<uint16_t>(trigger.m_ScriptNumber);
    const uint32_t kind = trigger.m_Condition.m_ConditionKind;
    m_script.kind = kind < sizeof kKindToStored ? kKindToStored[kind] : 255;
    m_script.reserved301 = 0;
    m_script.edge = 0;
    FigureTextRecord condition;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, trigger.m_Condition.m_ConditionNumbers[0],
               reinterpret_cast<LPARAM>(&condition));
    if (condition.m_FirstTexts.IsEmpty())
        return;
    const TextValuesEntry& operand = condition.m_FirstTexts[0];
    if (IsAddressKind(kind))
    {
        const TagRefSpec stored = ProjectFileAddress::Store(static_cast<uint32_t>(operand.m_Values[1]),
                                                            Bits::Kept, *m_profile.series);
        memcpy(m_script.operand, &stored, sizeof stored);
    }
    else if (kind == kValueKind)
    {
        // The panel keeps the value's integer part in tenths; stored files rely on it.
        const int32_t tenths = static_cast<int32_t>(atof(operand.m_Text)) * kValueScale;
        memset(m_script.operand, 0, sizeof m_script.operand);
        memcpy(m_script.operand, &tenths, sizeof tenths);
    }
}

int CProjectDatFile::ToSettings(ProjectSettingsBundle& bundle)
{
    ProjectSettings& settings = bundle.m_Settings;
    settings.m_FileLength = m_header.lengthLow;
    settings.m_ModelCode = m_profile.ModelOfHeader(m_header.model);
    settings.m_FormatVersionText = FormatVersion();
    settings.m_Opt8 = m_header.opt8;
    settings.m_ModelVariant = m_header.mode;
    settings.m_Opt18 = m_header.opt18;
    settings.m_Opt19 = m_header.opt19;
    settings.m_Opt20 = m_header.opt20;
    settings.m_Opt21 = m_header.opt21;
    OptionsToSettings(settings);
    ScriptToSettings(settings);
    MessageFormatToManager();

    AddressListSetting& list = bundle.m_UserAccountSettings;
    const EntryListBlock& head = m_userList;
    list.ListFlag1() = ProjectFileConversions::LoadBit(head.flags, 1);
    list.ListFlag2() = ProjectFileConversions::LoadBit(head.flags, 2);
    list.ListFlag3() = ProjectFileConversions::LoadBit(head.flags, 3);
    list.ListFlag4() = ProjectFileConversions::LoadBit(head.flags, 4);
    list.ListFlag5() = ProjectFileConversions::LoadBit(head.flags, 5);
    list.ListValue1() = head.listValue1;
    if (list.ListFlag2() == 1)
        list.ListValue2() = head.listValue2;
    if (list.ListFlag1() == 1)
        ProjectFileAddress::Register(head.listAddress1, Bits::Kept, list.ListAddress1(), *m_profile.series);
    if (list.ListFlag3() == 1)
        ProjectFileAddress::Register(head.listAddress2, Bits::Kept, list.ListAddress2(), *m_profile.series);
    UserListToSettings(list);
    return 1;
}

void CProjectDatFile::OptionsToSettings(ProjectSettings& settings) const
{
    SystemBlockConversions::Load(m_options, m_address56, settings, *m_profile.series);
    settings.m_Opt64 = m_option64.opt64 != 0 ? 1 : 0;
    settings.m_Opt76 = ProjectFileConversions::LoadFlag(m_optionPair.opt76);
    settings.m_Opt77 = ProjectFileConversions::LoadFlag(m_optionPair.opt77);
    ProjectFileAddress::Register(m_address80, Bits::Kept, settings.m_Addr80, *m_profile.series);

    SystemBlockConversions::Load(m_system88, Bits::Kept, settings, *m_profile.series);
    if (m_profile.switches.projectFileKeepsLinkAreas)
        settings.m_LinkAreaSizes = {static_cast<uint16_t>(m_system88.word108),
                                    static_cast<uint16_t>(m_system88.word110)};

    const NameOptionBlock& n = m_system112;
    settings.m_Opt112b0 = ProjectFileConversions::LoadBit(n.bits112, 0);
    settings.m_Opt113b0 = ProjectFileConversions::LoadBit(n.bits113, 0);
    settings.m_Opt113b1 = ProjectFileConversions::LoadBit(n.bits113, 1);
    settings.m_Opt113All =
        (n.bits113 & 0xFC) == 0xFC && n.bits114 == 0xFF && (n.bits115 & 0x3F) == 0x3F ? 1 : 0;
    settings.m_Addr116 = 0;
    ProjectFileAddress::Register(n.addr116, Bits::Kept, settings.m_Addr116, *m_profile.series);
    settings.m_Text124 = FieldText(n.text124);

    settings.m_ProjectName = FieldText(m_names.projectName);
    settings.m_Text192 = FieldText(m_names.text192);
    settings.m_Text236 = FieldText(m_names.text236);
    settings.m_Opt280 = m_names.opt280;
    if (m_profile.switches.projectSerialIsValueCT)
        settings.m_ValueCT = m_names.opt280;
    settings.m_Opt460 = 0;
}

void CProjectDatFile::ScriptToSettings(ProjectSettings& settings)
{
    ProjectTriggerSetting& trigger = settings.m_Trigger;
    if (m_script.enabled != 1)
    {
        trigger.m_EnableFlag = 0;
        return;
    }
    trigger.m_EnableFlag = 1;
    trigger.m_ScriptNumber = m_script.number;
    TriggerConditionSetting& setting = trigger.m_Condition;
    setting.m_ConditionKind = static_cast<uint32_t>(
        m_script.kind < sizeof kStoredToKind / sizeof kStoredToKind[0] ? kStoredToKind[m_script.kind] : -1);
    setting.m_ModeWord = EdgeOf(m_script.edge);
    const WPARAM key = reinterpret_cast<WPARAM>(&setting);
    FigureTextRecord condition;
    uint32_t handle = 0;
    bool rebuild = true;
    if (IsAddressKind(setting.m_ConditionKind))
    {
        TagRefSpec stored;
        memcpy(&stored, m_script.operand, sizeof stored);
        if (!ProjectFileAddress::Register(stored, Bits::Kept, handle, *m_profile.series))
        {
            setting.m_ConditionNumbers[0] = 0;
            rebuild = false;
        }
        else if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle,
                            reinterpret_cast<LPARAM>(&condition.m_FirstConditionText)) == 0)
        {
            setting.m_ConditionKind = 0;
            rebuild = false;
        }
    }
    else if (setting.m_ConditionKind == kValueKind)
    {
        int32_t tenths = 0;
        memcpy(&tenths, m_script.operand, sizeof tenths);
        condition.m_FirstConditionText.Format("%d", tenths / kValueScale);
    }
    else
        rebuild = false;
    if (rebuild)
    {
        if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, key,
                       reinterpret_cast<LPARAM>(&condition)) < 1)
            setting.m_ConditionKind = 0;
        else
        {
            if (IsAddressKind(setting.m_ConditionKind))
            {
                if (condition.m_FirstTexts.IsEmpty())
                    condition.m_FirstTexts.Add(TextValuesEntry());
                condition.m_FirstTexts[0].m_Values[1] = static_cast<int32_t>(handle);
            }
            SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, key,
                       reinterpret_cast<LPARAM>(&condition));
        }
    }
    ScriptUse use;
    use.m_Owner = kProjectScriptUse;
    use.m_ObjectReference = 1;
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_REGISTER_USE, trigger.m_ScriptNumber,
               reinterpret_cast<LPARAM>(&use));
}

void CProjectDatFile::MessageFormatToManager() const
{
    SystemBlockConversions::MessageFormatToManager(m_messageFormat, *m_profile.series);
}
} // namespace ser410
