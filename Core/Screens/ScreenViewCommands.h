// The commands and the message that the screen editing views answer themselves, and the numbers they
// send to their frame and to the dialog library.
#pragma once
#include <windows.h>

// The overlay layers 0 to 4 of the screen, shown or hidden one by one.
constexpr UINT CMD_VIEW_OVERLAY_LAYER_FIRST = 32798;
constexpr UINT CMD_VIEW_OVERLAY_LAYER_LAST = 32802;
constexpr UINT CMD_VIEW_REDRAW = 32962;
constexpr UINT CMD_VIEW_ZOOM = 32971;
// Ends tool mode and vertex editing: the pointer selects again.
constexpr UINT CMD_SELECT_POINTER = 25601;
// The screen child frame's command that fits the frame to its screen.
constexpr UINT CMD_FRAME_FIT_TO_SCREEN = 26003;
// To a screen view: wParam nonzero for the unscaled size, lParam int32_t[2] receiving the scrollable
// size; 1.
constexpr UINT WM_SCREEN_VIEW_GET_EXTENT = 6057;

// The arrangement, drawing-style, edit and property commands of the screen editing views.
// Rotating and mirroring.
constexpr UINT CMD_ROTATE_MINUS_90 = 25721;
constexpr UINT CMD_ROTATE_PLUS_90 = 25722;
constexpr UINT CMD_FLIP_90 = 25724;
constexpr UINT CMD_FLIP_0 = 25725;
// Aligning, sizing alike and distributing; 35053 is the ribbon's align menu button.
constexpr UINT CMD_ALIGN_LEFT = 25707;
constexpr UINT CMD_ALIGN_CENTER = 25713;
constexpr UINT CMD_ALIGN_RIGHT = 25708;
constexpr UINT CMD_ALIGN_TOP = 25709;
constexpr UINT CMD_ALIGN_MIDDLE = 25712;
constexpr UINT CMD_ALIGN_BOTTOM = 25710;
constexpr UINT CMD_ALIGN_MENU = 35053;
constexpr UINT CMD_SAME_WIDTH = 25719;
constexpr UINT CMD_SAME_HEIGHT = 25718;
constexpr UINT CMD_DISTRIBUTE_HORIZONTALLY = 25715;
constexpr UINT CMD_DISTRIBUTE_VERTICALLY = 25716;
// Line types 1, 2, 3 and 5.
constexpr UINT CMD_LINE_TYPE_1 = 25645;
constexpr UINT CMD_LINE_TYPE_2 = 25681;
constexpr UINT CMD_LINE_TYPE_3 = 25647;
constexpr UINT CMD_LINE_TYPE_5 = 25682;
// Line widths 0 to 5.
constexpr UINT CMD_LINE_WIDTH_0 = 25650;
constexpr UINT CMD_LINE_WIDTH_1 = 25651;
constexpr UINT CMD_LINE_WIDTH_2 = 25683;
constexpr UINT CMD_LINE_WIDTH_3 = 25652;
constexpr UINT CMD_LINE_WIDTH_4 = 25684;
constexpr UINT CMD_LINE_WIDTH_5 = 25685;
// Text effects 1, 2 and 3.
constexpr UINT CMD_TEXT_EFFECT_1 = 32824;
constexpr UINT CMD_TEXT_EFFECT_2 = 32820;
constexpr UINT CMD_TEXT_EFFECT_3 = 32821;
// The colour and pattern dialogs.
constexpr UINT CMD_LINE_COLOUR = 32774;
constexpr UINT CMD_FILL_COLOUR = 32775;
constexpr UINT CMD_FILL_PATTERN = 32772;
constexpr UINT CMD_TEXT_COLOUR_14 = 25660;
constexpr UINT CMD_TEXT_COLOUR_15 = 32833;
constexpr UINT CMD_TEXT_COLOUR_16 = 32834;
// The edit commands.
constexpr UINT CMD_EDIT_UNDO = 25401;
constexpr UINT CMD_EDIT_REDO = 25415;
constexpr UINT CMD_EDIT_CUT = 25402;
constexpr UINT CMD_EDIT_COPY = 25403;
constexpr UINT CMD_EDIT_PASTE = 25404;
constexpr UINT CMD_EDIT_DUPLICATE = 25405;
constexpr UINT CMD_EDIT_DELETE = 32868;
constexpr UINT CMD_EDIT_DELETE_ALL = 25414;
constexpr UINT CMD_EDIT_SELECT_ALL = 33039;
constexpr UINT CMD_EDIT_VERTICES = 25409;
constexpr UINT CMD_EDIT_GROUP = 25406;
constexpr UINT CMD_EDIT_UNGROUP = 25407;
constexpr UINT CMD_ORDER_TO_FRONT = 25701;
constexpr UINT CMD_ORDER_TO_FRONT_MENU = 35052;
constexpr UINT CMD_ORDER_TO_BACK = 25702;
constexpr UINT CMD_ORDER_BACKWARD = 32870;
constexpr UINT CMD_ORDER_FORWARD = 32871;
constexpr UINT CMD_PREVIOUS_SCREEN = 32876;
constexpr UINT CMD_NEXT_SCREEN = 32877;
// Ribbon items whose commands are handled elsewhere; the view only enables them.
constexpr UINT CMD_OVERLAY_MENU = 35095;
constexpr UINT CMD_OPEN_SCREENS_COMMAND = 59394;
constexpr UINT CMD_RIBBON_MENU_35054 = 35054;
constexpr UINT CMD_RIBBON_MENU_35301 = 35301;
// The properties of the selection (or of the screen), by kind.
constexpr UINT CMD_EDIT_PROPERTIES = 25408;
constexpr UINT CMD_FIGURE_PROPERTIES = 59411;
constexpr UINT CMD_TEXT_PROPERTIES = 59412;
constexpr UINT CMD_PART_PROPERTIES = 59413;
constexpr UINT CMD_PART_PROPERTIES_2 = 59414;
// A part opened on a page or state.
constexpr UINT CMD_PART_PAGE_32908 = 32908;
constexpr UINT CMD_PART_PAGE_32898 = 32898;
constexpr UINT CMD_PART_PAGE_32906 = 32906;
constexpr UINT CMD_PART_PAGE_32887 = 32887;
constexpr UINT CMD_PART_PAGE_1229 = 1229;
constexpr UINT CMD_PART_PAGE_32907 = 32907;
// Parts converted into another kind.
constexpr UINT CMD_CONVERT_TO_BIT_BUTTON = 32972;
constexpr UINT CMD_CONVERT_TO_WORD_BUTTON = 32973;
constexpr UINT CMD_CONVERT_TO_SCREEN_BUTTON = 32974;
constexpr UINT CMD_CONVERT_TO_KEY_BUTTON = 32975;
constexpr UINT CMD_CONVERT_TO_PRINT_BUTTON = 32976;
constexpr UINT CMD_CONVERT_TO_MULTI_BUTTON = 33024;
constexpr UINT CMD_CONVERT_TO_MULTI_FUNCTION = 33025;
constexpr UINT CMD_CONVERT_TO_NUM_INPUT = 33020;
constexpr UINT CMD_CONVERT_TO_NUM_DISPLAY = 33021;
// The security setting of the selected parts or of the screen.
constexpr UINT CMD_SECURITY_SETTING = 32999;
