// The editor's user settings as the workspace keeps them: which member of ProjectFlagsSetting holds
// each key of section "UserSettings" in "VQ.INI", how the keys are read and written, and which value
// ids of WM_CORE_GET_VALUE / WM_CORE_SET_VALUE reach them.
#pragma once
#include <windows.h>
#include <cstdint>

#include "CIniFile.h"
#include "Records/Project/ProjectFlagsSetting.h"

// The settings that have a word of their own in the record.
enum class UserSetting
{
    AutoSaveTime,
    IncrementAddress,
    OperationMode,
    PropertySettingMode,
    AutoSave,
    ThumbNail,
    SeparateObjectList,
    EnableIncrementAddress,
    ShowWorkspace,
    ThumbNailZoomFactor,
    SeparatePartsList,
    SeparateToolBox,
    ShowImageName,
    TextAutoResize,
    IncrementStationNo,
    EnableIncrementStationNo,
    MinimizePropertiesOnPreview,
    ToolBoxPage,
    PinoCompatible,
    PreviousVersionCompatible,
    NotationMode,
    SpaceBetweenSymbolAndAddress,
    ImeInDeviceSettings,
};

class UserSettings
{
public:
    static constexpr char kSection[] = "UserSettings";

    // The word of a setting, and the two texts.
    static uint32_t& Word(ProjectFlagsSetting& settings, UserSetting setting);
    static uint32_t Word(const ProjectFlagsSetting& settings, UserSetting setting);
    static CString& DefaultPath(ProjectFlagsSetting& settings) { return settings.m_DefaultProjectFolder; }
    static CString& AutoSavePath(ProjectFlagsSetting& settings) { return settings.m_AutoSaveFolder; }
    // The word of the ordered-index record that only memory holds (value id 65).
    static int32_t& OrderedIndexWord(ProjectFlagsSetting& settings)
    {
        return settings.m_OrderedIndex.m_field3;
    }

    // Reads every key of the section, each with its default when missing, into the record.
    static void Load(CIniFile& file, ProjectFlagsSetting& settings);
    // Writes every key of the section in the order the file keeps them.
    static void Save(CIniFile& file, const ProjectFlagsSetting& settings);

    // WM_CORE_GET_VALUE and WM_CORE_SET_VALUE: 1 for an id of their lists, else 0 and nothing changes.
    static BOOL GetValue(ProjectFlagsSetting& settings, int valueId, LPARAM target);
    static BOOL SetValue(ProjectFlagsSetting& settings, int valueId, LPARAM value);
};
