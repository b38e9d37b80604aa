// The editor's view options: the zoom and display switches with which the main frame, the screen
// views, the screen-object library and the grid-frame manager draw. Exchanged whole by copy; the
// screen objects take it as the drawing context of every drawing, outline, tracker and hit test.
#pragma once
#include <cstdint>

#pragma pack(push, 1)

struct EditorViewOptions
{
    float m_Zoom = 1.0f;             // screen (object) coordinates to view coordinates
    int32_t m_ShowNames = 0;         // "SHOW_PART_NAME": parts draw their name label
    int32_t m_Word3 = 1;             // set again whenever a stored screen is opened
    int32_t m_ViewKind = 0;          // 0 the editing view; 1 another view (labels only with m_ExtraFlag)
    int32_t m_ShowAddresses = 0;     // "SHOW_DEVICE": parts draw their device-address label
    int32_t m_ShowTriggerTexts = 0;  // "SHOW_TRG_CONDTN"
    int32_t m_ShowListNumber1 = 0;   // "SECURITY_GRP_DISPLAY"
    int32_t m_ShowListNumber2 = 0;   // "SECURITY_GRP_INPUT"
    int32_t m_DrawingMode = 90;      // 90 pen mode, any other value path mode
    int32_t m_Word10 = 1;            // "SHOW_CMD_OBJ"
    int32_t m_ShowMarkers = 0;       // "SHOW_POPUP_SCREEN": popup-screen markers draw and take the pointer
    int32_t m_ShowMarkerNumbers = 0; // "SHOW_POPUP_SCREEN_NO"
    int32_t m_ShowMarkerNames = 0;   // "SHOW_POPUP_SCREEN_PART_NAME"
    // The input-order display of the screen views; also cleared while overlay screens are drawn.
    int32_t m_ShowInputOrder = 0;
    int16_t m_ListedObjectCount = 0; // items of the last tracker list
    int32_t m_ExtraFlag = 0;         // with view kind 1, lets name and address labels show
    int32_t m_AllLists = 1;          // 1: parts draw whatever their list numbers; 0: m_ListFilter applies
    int16_t m_ListFilter = 0;        // the list number shown; -1 every list
    // 1: part designs draw a thinned-out OFF layer for pie charts, meters and multi-lamps.
    int32_t m_ShapeFilter = 0;
};

#pragma pack(pop)

static_assert(sizeof(EditorViewOptions) == 72, "EditorViewOptions layout");
