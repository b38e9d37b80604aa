// The type codes of the screen objects and the kind string each part's record stores: one table,
// one row per valid code. The screen-object library creates objects for exactly these codes.
#pragma once

#include <cstdint>

// Figures, 0 to 14.
constexpr int32_t TYPE_LINE = 0;
constexpr int32_t TYPE_POLYLINE = 1;
constexpr int32_t TYPE_POLYGON = 2;
constexpr int32_t TYPE_TRIANGLE = 3;
constexpr int32_t TYPE_DIAMOND = 4;
constexpr int32_t TYPE_PENTAGON = 5;
constexpr int32_t TYPE_PAINT_FILL = 6;
constexpr int32_t TYPE_HEXAGON = 7; // six corners under code 7
constexpr int32_t TYPE_OCTAGON = 8;
constexpr int32_t TYPE_RECTANGLE = 9;
constexpr int32_t TYPE_ELLIPSE = 10;
constexpr int32_t TYPE_ARC = 11;
constexpr int32_t TYPE_PIE = 12;
constexpr int32_t TYPE_TEXT = 13;
constexpr int32_t TYPE_PICTURE = 14;
// What the service window reports for group markers, and the popup-screen marker.
constexpr int32_t TYPE_GROUP_MARKER = 15;
constexpr int32_t TYPE_POPUP_MARKER = 16;

// Parts, 501 to 543.
constexpr int32_t TYPE_BIT_BUTTON = 501;
constexpr int32_t TYPE_WORD_BUTTON = 502;
constexpr int32_t TYPE_SCREEN_BUTTON = 503;
constexpr int32_t TYPE_KEY_BUTTON = 504;
constexpr int32_t TYPE_SELECTOR_SWITCH = 505;
constexpr int32_t TYPE_POTENTIO_METER = 506;
constexpr int32_t TYPE_NUM_INPUT = 507;
constexpr int32_t TYPE_CHR_INPUT = 508;
constexpr int32_t TYPE_LAMP = 509;
constexpr int32_t TYPE_PICTURE_DISPLAY = 510;
constexpr int32_t TYPE_MESSAGE_DISPLAY = 511;
constexpr int32_t TYPE_MESSAGE_SWITCH = 512;
constexpr int32_t TYPE_ALARM_LIST_DISPLAY = 513;
constexpr int32_t TYPE_ALARM_LOG = 514;
constexpr int32_t TYPE_NUM_DISPLAY = 515;
constexpr int32_t TYPE_BAR_GRAPH = 516;
constexpr int32_t TYPE_TREND_CHART = 517;
constexpr int32_t TYPE_PIE_CHART = 518;
constexpr int32_t TYPE_METER = 519;
constexpr int32_t TYPE_CALENDAR = 520;
constexpr int32_t TYPE_BIT_COMMAND = 521;
constexpr int32_t TYPE_WORD_COMMAND = 522;
constexpr int32_t TYPE_SCREEN_COMMAND = 523;
constexpr int32_t TYPE_TIMER = 524;
// A keypad design: placed as a group of key buttons, never as an object of its own.
constexpr int32_t TYPE_KEYPAD_DESIGN = 525;
constexpr int32_t TYPE_PRINT_BUTTON = 526;
constexpr int32_t TYPE_PRINT_COMMAND = 530;
constexpr int32_t TYPE_SCRIPT_COMMAND = 531;
constexpr int32_t TYPE_MULTI_LAMP = 534;
constexpr int32_t TYPE_MULTI_BUTTON = 535;
constexpr int32_t TYPE_MULTI_FUNCTION_COMMAND = 536;
constexpr int32_t TYPE_VIDEO_DISPLAY = 543;

// The record level a kind's record derives from.
enum class ScreenObjectLevel
{
    Figure,
    Parts,
    ButtonParts,
    DataParts,
};

struct ScreenObjectType
{
    int32_t m_TypeCode;
    const char* m_KindName; // the part's kind string; null for a figure, whose record has none
    ScreenObjectLevel m_Level;
};

// Every row, figures first, in code order.
const ScreenObjectType* GetScreenObjectTypes(int& count);
// The row of a code; null for a code that names no screen object.
const ScreenObjectType* FindScreenObjectType(int32_t typeCode);
// The code of a part's kind string (compared byte for byte); -1 for an unknown kind.
int32_t TypeCodeOfKind(const char* kindName);
// The kind string of a part's code; null for a figure or an unknown code.
const char* KindOfTypeCode(int32_t typeCode);
