// The editor's view options: zoom and display flags with which the main frame, the screen views,
// the screen-object library and the grid-frame manager draw. Exchanged whole by copy.
#pragma once
#include <cstdint>

#pragma pack(push, 1)

struct EditorViewOptions
{
    float m_Zoom = 1.0f;
    int32_t m_Option1 = 0;  // "SHOW_PART_NAME"
    int32_t m_Option2 = 1;  // set again whenever a stored screen is opened
    int32_t m_Option3 = 0;
    int32_t m_Option4 = 0;  // "SHOW_DEVICE"
    int32_t m_Option5 = 0;  // "SHOW_TRG_CONDTN"
    int32_t m_Option6 = 0;  // "SECURITY_GRP_DISPLAY"
    int32_t m_Option7 = 0;  // "SECURITY_GRP_INPUT"
    int32_t m_GridValue = 90;
    int32_t m_Option9 = 1;  // "SHOW_CMD_OBJ"
    int32_t m_Option10 = 0; // "SHOW_POPUP_SCREEN"
    int32_t m_Option11 = 0; // "SHOW_POPUP_SCREEN_NO"
    int32_t m_Option12 = 0; // "SHOW_POPUP_SCREEN_PART_NAME"
    // The input-order display of the screen views; also cleared while overlay screens are drawn.
    int32_t m_OverlayFlag = 0;
    int16_t m_Option14 = 0;
    int32_t m_Option15 = 0;
    int32_t m_FilterAll = 1;
    int16_t m_FilterIndex = 0;
};

#pragma pack(pop)

static_assert(sizeof(EditorViewOptions) == 68, "EditorViewOptions layout");
