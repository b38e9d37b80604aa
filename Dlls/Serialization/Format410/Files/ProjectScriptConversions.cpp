#include "Format410/Files/ProjectScriptConversions.h"

#include <cstdlib>
#include <cstring>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/ScriptManager/ScriptUse.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Format470/ProjectFileAddress.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/PartBases/StoredDataType.h"
#include "SlotTable.h"

using ProjectFileAddress::Bits;

namespace ser410
{
namespace ProjectScriptConversions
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
} // namespace

void Save(ProjectScriptBlock& script, ProjectSettings& settings, const SerializerSeries& series)
{
    ProjectTriggerSetting& trigger = settings.m_Trigger;
    if (trigger.m_EnableFlag != 1)
    {
        script.enabled = 0;
        return;
    }
    script.enabled = 1;
    script.number = static_cast<uint16_t>(trigger.m_ScriptNumber);
    const uint32_t kind = trigger.m_Condition.m_ConditionKind;
    script.kind = kind < sizeof kKindToStored ? kKindToStored[kind] : 255;
    script.reserved301 = 0;
    script.edge = 0;
    FigureTextRecord condition;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, trigger.m_Condition.m_ConditionNumbers[0],
               reinterpret_cast<LPARAM>(&condition));
    if (condition.m_FirstTexts.IsEmpty())
        return;
    const TextValuesEntry& operand = condition.m_FirstTexts[0];
    if (IsAddressKind(kind))
    {
        const TagRefSpec stored =
            ProjectFileAddress::Store(static_cast<uint32_t>(operand.m_Values[1]), Bits::Kept, series);
        memcpy(script.operand, &stored, sizeof stored);
    }
    else if (kind == kValueKind)
    {
        // The panel keeps the value's integer part in tenths; stored files rely on it.
        const int32_t tenths = static_cast<int32_t>(atof(operand.m_Text)) * kValueScale;
        memset(script.operand, 0, sizeof script.operand);
        memcpy(script.operand, &tenths, sizeof tenths);
    }
}

void Load(const ProjectScriptBlock& script, ProjectSettings& settings, const SerializerSeries& series)
{
    ProjectTriggerSetting& trigger = settings.m_Trigger;
    if (script.enabled != 1)
    {
        trigger.m_EnableFlag = 0;
        return;
    }
    trigger.m_EnableFlag = 1;
    trigger.m_ScriptNumber = script.number;
    TriggerConditionSetting& setting = trigger.m_Condition;
    setting.m_ConditionKind = static_cast<uint32_t>(
        script.kind < sizeof kStoredToKind / sizeof kStoredToKind[0] ? kStoredToKind[script.kind] : -1);
    setting.m_ModeWord = EditorDataTypeOfCode(script.edge);
    const WPARAM key = reinterpret_cast<WPARAM>(&setting);
    FigureTextRecord condition;
    uint32_t handle = 0;
    bool rebuild = true;
    if (IsAddressKind(setting.m_ConditionKind))
    {
        TagRefSpec stored;
        memcpy(&stored, script.operand, sizeof stored);
        if (!ProjectFileAddress::Register(stored, Bits::Kept, handle, series))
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
        memcpy(&tenths, script.operand, sizeof tenths);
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
} // namespace ProjectScriptConversions
} // namespace ser410
