/*
 * Moves the user's settings between a section of an ini file and the project flags record, and
 * reads or changes single values by number. Loading and saving each walk a table of keys that says
 * how a number is normalised; Word then finds the field in the record, and TextOf does the same
 * for the two paths. Requests by number first treat the few special values and look up the rest in
 * a third table, which also says what may be set. No state is kept here: the caller passes the
 * record each time.
 */
#include "UserSettings.h"

#include "Contracts/Core/WorkspaceValueId.h"

namespace
{
// Binary and Flag both load as a yes or no, but through different calls: Binary reads an integer
// and reduces it in Load, Flag leaves that to GetBool. They also differ in Save.
enum class ReadAs
{
    Integer,
    Binary, // an integer kept as 0 or 1
    Flag,   // any non-zero number counts as 1
    Text,
};

// One layout serves both tables. The default is used only by Load, so the zeros in the write table
// mean nothing: AutoSaveTime has 15 in the one and 0 in the other. A key must be spelled the same
// in both tables, or a saved value is not found again.
struct KeyRow
{
    LPCSTR key;
    ReadAs readAs;
    int defaultValue;
    UserSetting setting; // unused for texts
    bool isDefaultPath;  // texts: DefaultPath, else AutoSavePath
};

// Fills the setting column of the text rows. It is never used as a setting, because Load and Save
// deal with texts before they call Word.
constexpr UserSetting kNoWord = UserSetting::AutoSaveTime;

// In the order the keys are read.
const KeyRow kReadOrder[] = {
    {"AutoSaveTime", ReadAs::Integer, 15, UserSetting::AutoSaveTime, false},
    {"IncrementAddress", ReadAs::Integer, 1, UserSetting::IncrementAddress, false},
    {"OperationMode", ReadAs::Binary, 0, UserSetting::OperationMode, false},
    {"PropertySettingMode", ReadAs::Binary, 0, UserSetting::PropertySettingMode, false},
    {"AutoSavePath", ReadAs::Text, 0, kNoWord, false},
    {"DefaultPath", ReadAs::Text, 0, kNoWord, true},
    {"AutoSave", ReadAs::Flag, 0, UserSetting::AutoSave, false},
    {"ThumbNail", ReadAs::Flag, 0, UserSetting::ThumbNail, false},
    {"SeperateObjList", ReadAs::Flag, 0, UserSetting::SeparateObjectList, false},
    {"EnableIncrementAddress", ReadAs::Flag, 1, UserSetting::EnableIncrementAddress, false},
    {"ShowWorkspace", ReadAs::Flag, 1, UserSetting::ShowWorkspace, false},
    {"ThumbNailZoomFactor", ReadAs::Integer, 0, UserSetting::ThumbNailZoomFactor, false},
    {"SeparatePartsRepresentationList", ReadAs::Flag, 0, UserSetting::SeparatePartsList, false},
    {"SeperateToolBoxList", ReadAs::Flag, 0, UserSetting::SeparateToolBox, false},
    {"ShowImageName", ReadAs::Flag, 1, UserSetting::ShowImageName, false},
    {"TextAutoResize", ReadAs::Flag, 0, UserSetting::TextAutoResize, false},
    {"IncrementStationNo", ReadAs::Integer, 1, UserSetting::IncrementStationNo, false},
    {"EnableIncrementStationNo", ReadAs::Flag, 0, UserSetting::EnableIncrementStationNo, false},
    {"MinimizePropertiesOnClickPreviewButton", ReadAs::Flag, 0, UserSetting::MinimizePropertiesOnPreview,
     false},
    {"ToolBoxPage", ReadAs::Integer, 0, UserSetting::ToolBoxPage, false},
    {"PinoCompatible", ReadAs::Flag, 0, UserSetting::PinoCompatible, false},
    {"PreviousVersionFnsCompatible", ReadAs::Flag, 0, UserSetting::PreviousVersionCompatible, false},
    {"NotationMode", ReadAs::Binary, 0, UserSetting::NotationMode, false},
    {"EnableAddSpaceBetDevSymbolAndAddr", ReadAs::Flag, 1, UserSetting::SpaceBetweenSymbolAndAddress, false},
    {"EnableImeToDeviceSettings", ReadAs::Flag, 0, UserSetting::ImeInDeviceSettings, false},
};

// In the order the keys are written; the two compatibility flags are written as 1 or 0.
const KeyRow kWriteOrder[] = {
    {"DefaultPath", ReadAs::Text, 0, kNoWord, true},
    {"AutoSavePath", ReadAs::Text, 0, kNoWord, false},
    {"PropertySettingMode", ReadAs::Binary, 0, UserSetting::PropertySettingMode, false},
    {"IncrementAddress", ReadAs::Integer, 0, UserSetting::IncrementAddress, false},
    {"OperationMode", ReadAs::Integer, 0, UserSetting::OperationMode, false},
    {"AutoSaveTime", ReadAs::Integer, 0, UserSetting::AutoSaveTime, false},
    {"AutoSave", ReadAs::Integer, 0, UserSetting::AutoSave, false},
    {"ThumbNail", ReadAs::Integer, 0, UserSetting::ThumbNail, false},
    {"SeperateObjList", ReadAs::Integer, 0, UserSetting::SeparateObjectList, false},
    {"EnableIncrementAddress", ReadAs::Integer, 0, UserSetting::EnableIncrementAddress, false},
    {"ShowWorkspace", ReadAs::Integer, 0, UserSetting::ShowWorkspace, false},
    {"ThumbNailZoomFactor", ReadAs::Integer, 0, UserSetting::ThumbNailZoomFactor, false},
    {"SeparatePartsRepresentationList", ReadAs::Integer, 0, UserSetting::SeparatePartsList, false},
    {"SeperateToolBoxList", ReadAs::Integer, 0, UserSetting::SeparateToolBox, false},
    {"ShowImageName", ReadAs::Integer, 0, UserSetting::ShowImageName, false},
    {"TextAutoResize", ReadAs::Integer, 0, UserSetting::TextAutoResize, false},
    {"IncrementStationNo", ReadAs::Integer, 0, UserSetting::IncrementStationNo, false},
    {"EnableIncrementStationNo", ReadAs::Integer, 0, UserSetting::EnableIncrementStationNo, false},
    {"MinimizePropertiesOnClickPreviewButton", ReadAs::Integer, 0, UserSetting::MinimizePropertiesOnPreview,
     false},
    {"ToolBoxPage", ReadAs::Integer, 0, UserSetting::ToolBoxPage, false},
    {"PinoCompatible", ReadAs::Flag, 0, UserSetting::PinoCompatible, false},
    {"PreviousVersionFnsCompatible", ReadAs::Flag, 0, UserSetting::PreviousVersionCompatible, false},
    {"NotationMode", ReadAs::Integer, 0, UserSetting::NotationMode, false},
    {"EnableAddSpaceBetDevSymbolAndAddr", ReadAs::Integer, 0, UserSetting::SpaceBetweenSymbolAndAddress,
     false},
    {"EnableImeToDeviceSettings", ReadAs::Integer, 0, UserSetting::ImeInDeviceSettings, false},
};

// A row that is not settable can be read by its number, but SetValue refuses it. Such a value can
// still change when the whole record is replaced.
struct ValueRow
{
    int valueId;
    UserSetting setting;
    bool settable;
};

const ValueRow kValueIds[] = {
    {WSV_AUTO_SAVE_TIME, UserSetting::AutoSaveTime, false},
    {WSV_OPERATION_MODE, UserSetting::OperationMode, false},
    {WSV_PROPERTY_SETTING_MODE, UserSetting::PropertySettingMode, false},
    {WSV_NOTATION_MODE, UserSetting::NotationMode, false},
    {WSV_MINIMIZE_PROPERTIES_ON_PREVIEW, UserSetting::MinimizePropertiesOnPreview, false},
    {WSV_AUTO_SAVE, UserSetting::AutoSave, true},
    {WSV_THUMBNAIL, UserSetting::ThumbNail, true},
    {WSV_SEPARATE_OBJECT_LIST, UserSetting::SeparateObjectList, true},
    {WSV_SHOW_WORKSPACE, UserSetting::ShowWorkspace, true},
    {WSV_THUMBNAIL_ZOOM, UserSetting::ThumbNailZoomFactor, true},
    {WSV_SEPARATE_PARTS_LIST, UserSetting::SeparatePartsList, true},
    {WSV_SEPARATE_TOOL_BOX, UserSetting::SeparateToolBox, true},
    {WSV_SHOW_IMAGE_NAME, UserSetting::ShowImageName, true},
    {WSV_TEXT_AUTO_RESIZE, UserSetting::TextAutoResize, true},
    {WSV_TOOL_BOX_PAGE, UserSetting::ToolBoxPage, true},
    {WSV_PINO_COMPATIBLE, UserSetting::PinoCompatible, true},
    {WSV_PREVIOUS_VERSION_COMPATIBLE, UserSetting::PreviousVersionCompatible, true},
    {WSV_IME_IN_DEVICE_SETTINGS, UserSetting::ImeInDeviceSettings, true},
};

// Null when the number has no row. That includes the numbers GetValue answers itself, such as the
// two paths and the increments, so SetValue refuses those as well.
const ValueRow* FindValueRow(int valueId)
{
    for (const ValueRow& row : kValueIds)
        if (row.valueId == valueId)
            return &row;
    return nullptr;
}

// Returns a reference into the record, so Load can assign to it and Save can read from it.
CString& TextOf(ProjectFlagsSetting& settings, const KeyRow& row)
{
    return row.isDefaultPath ? UserSettings::DefaultPath(settings) : UserSettings::AutoSavePath(settings);
}
} // namespace

// Where each setting lives in the record: the workspace panes' settings in its ordered-index part.
uint32_t& UserSettings::Word(ProjectFlagsSetting& s, UserSetting setting)
{
    // The result is a reference to the field, so this one switch serves both reading and writing.
    OrderedIndexSetting& panes = s.m_OrderedIndex;
    switch (setting)
    {
    case UserSetting::IncrementAddress:
        return s.m_AddressIncrement;
    case UserSetting::IncrementStationNo:
        return s.m_StationNumberIncrement;
    case UserSetting::OperationMode:
        return s.m_OperationMode;
    case UserSetting::PropertySettingMode:
        return s.m_PropertySettingMode;
    case UserSetting::NotationMode:
        return s.m_NotationMode;
    case UserSetting::AutoSaveTime:
        return s.m_AutoSaveInterval;
    case UserSetting::AutoSave:
        return s.m_AutoSave;
    case UserSetting::EnableIncrementAddress:
        return s.m_AddressIncrementInForce;
    case UserSetting::EnableIncrementStationNo:
        return s.m_StationIncrementInForce;
    case UserSetting::TextAutoResize:
        return s.m_TextAutoResize;
    case UserSetting::MinimizePropertiesOnPreview:
        return s.m_MinimizePropertiesOnPreview;
    case UserSetting::SpaceBetweenSymbolAndAddress:
        return s.m_SpaceBetweenSymbolAndAddress;
    case UserSetting::ImeInDeviceSettings:
        return s.m_ImeInDeviceSettings;
    case UserSetting::PinoCompatible:
        return s.m_PinoCompatible;
    case UserSetting::PreviousVersionCompatible:
        return s.m_PreviousVersionCompatible;
    case UserSetting::ShowWorkspace:
        return panes.m_ShowWorkspace;
    case UserSetting::ThumbNail:
        return panes.m_ThumbNail;
    case UserSetting::ThumbNailZoomFactor:
        return panes.m_ThumbNailZoomFactor;
    case UserSetting::SeparateObjectList:
        return panes.m_SeparateObjectList;
    case UserSetting::SeparatePartsList:
        return panes.m_SeparatePartsList;
    case UserSetting::SeparateToolBox:
        return panes.m_SeparateToolBox;
    case UserSetting::ShowImageName:
        return panes.m_ShowImageName;
    case UserSetting::ToolBoxPage:
        return panes.m_ToolBoxPage;
    }
    // Reached by a setting without a case above. A new setting therefore needs its own case, or it
    // would share the address increment.
    return s.m_AddressIncrement;
}

// The cast only lets the switch above be used again. The value is returned as a copy, so the
// constant record stays unchanged.
uint32_t UserSettings::Word(const ProjectFlagsSetting& settings, UserSetting setting)
{
    return Word(const_cast<ProjectFlagsSetting&>(settings), setting);
}

void UserSettings::Load(CIniFile& file, ProjectFlagsSetting& settings)
{
    // The section has to be chosen first, since the reads that follow name only the key.
    file.SetSection(kSection);
    for (const KeyRow& row : kReadOrder)
    {
        if (row.readAs == ReadAs::Text)
        {
            TextOf(settings, row) = file.GetString(row.key, "");
            continue;
        }
        // A missing key takes the row's default, so a file without any of the keys gives a
        // complete set of settings.
        int value = row.readAs == ReadAs::Flag ? file.GetBool(row.key, row.defaultValue)
                                               : file.GetInt(row.key, row.defaultValue);
        if (row.readAs == ReadAs::Binary)
            value = value != 0 ? 1 : 0;
        // A negative number is kept as its unsigned pattern, and the check after the loop casts it
        // back. A file value of -5 is stored as 4294967291, is read there as -5 and gives way to
        // 15, while 1 is kept.
        Word(settings, row.setting) = static_cast<uint32_t>(value);
    }
    // A zero or negative interval would make the auto-save timer fire without pause.
    if (static_cast<int32_t>(Word(settings, UserSetting::AutoSaveTime)) < 1)
        Word(settings, UserSetting::AutoSaveTime) = 15;
}

void UserSettings::Save(CIniFile& file, const ProjectFlagsSetting& settings)
{
    file.SetSection(kSection);
    // TextOf needs a record that is not constant. The paths are only read through it here.
    ProjectFlagsSetting& source = const_cast<ProjectFlagsSetting&>(settings);
    for (const KeyRow& row : kWriteOrder)
    {
        if (row.readAs == ReadAs::Text)
        {
            file.WriteString(row.key, TextOf(source, row));
            continue;
        }
        uint32_t word = Word(settings, row.setting);
        // A Flag row writes 1 only for exactly 1, a Binary row for anything but 0, and an Integer
        // row writes the word as it is. A word of 2 is thus written as 0, 1 or 2, depending on the
        // row.
        if (row.readAs != ReadAs::Integer)
            word = row.readAs == ReadAs::Flag ? (word == 1 ? 1 : 0) : (word != 0 ? 1 : 0);
        file.WriteInt(row.key, static_cast<int>(word));
    }
}

// The target is an address whose type depends on the number: a CString for the paths, a whole
// record for all settings, and 32-bit words for the rest. An unknown number returns FALSE and
// leaves the target untouched.
BOOL UserSettings::GetValue(ProjectFlagsSetting& settings, int valueId, LPARAM target)
{
    switch (valueId)
    {
    case WSV_DEFAULT_PATH:
        *reinterpret_cast<CString*>(target) = DefaultPath(settings);
        return TRUE;
    case WSV_AUTO_SAVE_PATH:
        *reinterpret_cast<CString*>(target) = AutoSavePath(settings);
        return TRUE;
    case WSV_INCREMENTS:
    {
        // Only elements 1 and 2 are written, so the caller needs room for at least three words and
        // element 0 keeps its content. An increment counts only while its enabling flag is exactly
        // 1: with an increment of 4, the flag 1 gives 4 and the flag 0 gives 0.
        auto* words = reinterpret_cast<int32_t*>(target);
        words[1] = Word(settings, UserSetting::EnableIncrementAddress) == 1
                       ? static_cast<int32_t>(Word(settings, UserSetting::IncrementAddress))
                       : 0;
        words[2] = Word(settings, UserSetting::EnableIncrementStationNo) == 1
                       ? static_cast<int32_t>(Word(settings, UserSetting::IncrementStationNo))
                       : 0;
        return TRUE;
    }
    case WSV_ALL_SETTINGS:
        reinterpret_cast<ProjectFlagsSetting*>(target)->CopyFrom(settings);
        return TRUE;
    case WSV_ORDERED_INDEX_WORD:
        *reinterpret_cast<int32_t*>(target) = OrderedIndexWord(settings);
        return TRUE;
    }
    const ValueRow* row = FindValueRow(valueId);
    if (row == nullptr)
        return FALSE;
    *reinterpret_cast<uint32_t*>(target) = Word(settings, row->setting);
    return TRUE;
}

// The value is the number itself, except for all settings, where it is the address of a record to
// copy from.
BOOL UserSettings::SetValue(ProjectFlagsSetting& settings, int valueId, LPARAM value)
{
    if (valueId == WSV_ALL_SETTINGS)
    {
        // Replaces everything at once, including the values that cannot be set singly, and without
        // the normalising that Load does.
        settings.CopyFrom(*reinterpret_cast<const ProjectFlagsSetting*>(value));
        return TRUE;
    }
    if (valueId == WSV_ORDERED_INDEX_WORD)
    {
        OrderedIndexWord(settings) = static_cast<int32_t>(value);
        return TRUE;
    }
    const ValueRow* row = FindValueRow(valueId);
    // An unknown number and a value that may only be read are refused alike, and the record stays
    // as it was.
    if (row == nullptr || !row->settable)
        return FALSE;
    // The number is stored as given. Reducing it to 0 or 1 is left to Save, which does so for Flag
    // and Binary rows.
    Word(settings, row->setting) = static_cast<uint32_t>(value);
    return TRUE;
}
