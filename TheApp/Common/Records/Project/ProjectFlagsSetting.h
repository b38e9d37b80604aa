// Option flags of a project, with the ordered index list whose changes the core detects
// through OrderedIndexSetting::IsDifferent.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"

#pragma pack(push, 1)

class OrderedIndexSetting
{
public:
    // construction: Order starts as 0, 1, 2, 3, 4, 7, 8, 9, 10, 6, 5
    OrderedIndexSetting();
    OrderedIndexSetting(const OrderedIndexSetting& source) = default;
    OrderedIndexSetting& operator=(const OrderedIndexSetting& source) = default;
    virtual ~OrderedIndexSetting();

    // operations
    virtual OrderedIndexSetting& CopyFrom(const OrderedIndexSetting& source);
    // 0 when both hold the same eleven words and the same Order; nonzero otherwise.
    BOOL IsDifferent(const OrderedIndexSetting& other) const;

    // attributes
    // The workspace panes, each under its key of the settings file.
    uint32_t m_ShowWorkspace = 1;           // "ShowWorkspace"
    uint32_t m_ThumbNail = 0;               // "ThumbNail"
    uint32_t m_ThumbNailZoomFactor = 0;     // "ThumbNailZoomFactor"
    uint32_t m_SeparateObjectList = 0;      // "SeperateObjList"
    uint32_t m_SeparatePartsList = 0;       // "SeparatePartsRepresentationList": the part pane's layout
    uint32_t m_SeparateToolBox = 0;         // "SeperateToolBoxList"
    uint32_t m_ShowImageName = 0;           // "ShowImageName": the screen list shows image names
    int32_t m_field3 = -1;
    int32_t m_PartKindIndex = 0;    // the parts palette's chosen part kind, by its place in the kind list
    int32_t m_PartLibraryIndex = 0; // and its chosen category or library, by place
    uint32_t m_ToolBoxPage = 0;             // "ToolBoxPage"
    CDWordArray m_Order;
};

class ProjectFlagsSetting
{
public:
    // construction
    ProjectFlagsSetting() = default;
    ProjectFlagsSetting(const ProjectFlagsSetting& source) = default;
    ProjectFlagsSetting& operator=(const ProjectFlagsSetting& source) = default;
    virtual ~ProjectFlagsSetting();

    // operations
    virtual ProjectFlagsSetting& CopyFrom(const ProjectFlagsSetting& source);

    // attributes
    // Each setting under its key of the settings file's [UserSettings] section.
    uint32_t m_AddressIncrement = 1;       // "IncrementAddress"
    uint32_t m_StationNumberIncrement = 0; // "IncrementStationNo"
    uint32_t m_OperationMode = 0;          // "OperationMode"
    uint32_t m_PropertySettingMode = 0;    // "PropertySettingMode"
    uint32_t m_NotationMode = 1;           // "NotationMode"
    CString m_DefaultProjectFolder;
    uint32_t m_AutoSaveInterval = 15;
    CString m_AutoSaveFolder;
    uint32_t m_AutoSave = 0;
    uint32_t m_AddressIncrementInForce = 1;      // "EnableIncrementAddress"
    uint32_t m_StationIncrementInForce = 0;      // "EnableIncrementStationNo"
    uint32_t m_TextAutoResize = 0;               // "TextAutoResize"
    uint32_t m_MinimizePropertiesOnPreview = 0;  // "MinimizePropertiesOnClickPreviewButton"
    uint32_t m_SpaceBetweenSymbolAndAddress = 1; // "EnableAddSpaceBetDevSymbolAndAddr"
    uint32_t m_ImeInDeviceSettings = 0;          // "EnableImeToDeviceSettings": the address edits take the input method
    OrderedIndexSetting m_OrderedIndex;
    uint32_t m_PinoCompatible = 0;            // "PinoCompatible"
    uint32_t m_PreviousVersionCompatible = 0; // "PreviousVersionFnsCompatible"
};

#pragma pack(pop)

static_assert(sizeof(OrderedIndexSetting) == 64, "OrderedIndexSetting layout");
static_assert(sizeof(ProjectFlagsSetting) == 136, "ProjectFlagsSetting layout");
