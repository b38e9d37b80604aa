// Numbers of the requests that the message manager answers in SLOT_MESSAGE_MANAGER, with the codes
// its parameters take. Records passed by pointer stay the sender's; tables of messages are
// ConditionListRecord with LabelTable elements, languages CMessageTextList.
#pragma once
#include <windows.h>

#include "Records/Editor/CMessageTextList.h"

// wParam MSGM_EDIT_BROWSE, MSGM_EDIT_PICK or MSGM_EDIT_NEW_NUMBER; lParam the caller's
// ConditionListRecord (required for pick and new number): 1138 or 1139 from the browser, else 0.
constexpr UINT WM_MSGM_EDIT_MESSAGE = 1025;
constexpr UINT WM_MSGM_FREEZE_MODIFIED = 1026;
constexpr UINT WM_MSGM_UNFREEZE_MODIFIED = 1027;
constexpr UINT WM_MSGM_GET_LONGEST_LINE = 1029; // lParam int*
constexpr UINT WM_MSGM_COPY_MESSAGE = 1030;     // wParam number, lParam LabelTable*
constexpr UINT WM_MSGM_EXPORT_MESSAGES = 1031;  // lParam ConditionListRecord*: appends
// wParam number, lParam ScreenReference* (Contracts/MessageManager/ScreenReference.h).
constexpr UINT WM_MSGM_ADD_SCREEN_REFERENCE = 1032;
constexpr UINT WM_MSGM_REMOVE_SCREEN_REFERENCE = 1033;
constexpr UINT WM_MSGM_GET_MODIFIED = 1034;  // lParam int*
constexpr UINT WM_MSGM_SET_MODIFIED = 1035;  // lParam the new value
constexpr UINT WM_MSGM_LOAD_MESSAGES = 1036; // wParam 0 current format, nonzero the version serializer
// wParam number, lParam ScreenObjectRecord*: its first object on the screen m_OwnerKey; the number
// the object must keep is written into m_OperationValue.
constexpr UINT WM_MSGM_ADD_OBJECT_REFERENCE = 1037;
constexpr UINT WM_MSGM_REMOVE_OBJECT_REFERENCE = 1038;
constexpr UINT WM_MSGM_REBIND_REFERENCES = 1039; // lParam ScreenObjectRecord*
// wParam MSGM_EDIT_PICK with lParam the CMessageTextList to edit, or MSGM_LANGUAGES_NEW.
constexpr UINT WM_MSGM_EDIT_LANGUAGES = 1040;
constexpr UINT WM_MSGM_GET_LANGUAGES = 1041;     // wParam int* current, lParam CStringArray* names
constexpr UINT WM_MSGM_GET_LANGUAGE_LIST = 1042; // wParam CMessageTextList*
constexpr UINT WM_MSGM_SET_LANGUAGE_LIST =
    1043; // wParam CMessageTextList*, lParam MSGM_LANGUAGES_PARTIAL or other
// wParam language index, lParam a char buffer of MESSAGE_LANGUAGE_NAME_MAX bytes.
constexpr UINT WM_MSGM_GET_LANGUAGE_NAME = 1044;
constexpr UINT WM_MSGM_GET_LANGUAGE_COUNT = 1045; // wParam int*
constexpr UINT WM_MSGM_GET_MESSAGE = 1046;        // wParam number, lParam TextFontRecord*
constexpr UINT WM_MSGM_LOCK = 1047;               // wParam MSGM_LOCK_PASTE or MSGM_LOCK_REFERENCES
constexpr UINT WM_MSGM_UNLOCK = 1048;
constexpr UINT WM_MSGM_GET_TEXT = 1051; // wParam number, lParam CString*
// wParam MSGM_LANGUAGE_NEXT, MSGM_LANGUAGE_PREVIOUS, or another value with lParam the index: 1 when changed.
constexpr UINT WM_MSGM_SELECT_LANGUAGE = 1052;
constexpr UINT WM_MSGM_CAN_STEP_LANGUAGE = 1053; // wParam next or previous: 1 with two or more languages
constexpr UINT WM_MSGM_GET_CURRENT_LANGUAGE_NAME = 1054; // lParam CString*
constexpr UINT WM_MSGM_GET_LANGUAGE_TITLES = 1055;       // lParam CStringArray*
constexpr UINT WM_MSGM_COUNT_LANGUAGE_FILES = 1056;      // wParam CString* prefix, lParam int*
constexpr UINT WM_MSGM_SET_MESSAGE = 1059;               // wParam number (not 0), lParam TextFontRecord*
// wParam number, lParam MessageMetricsRecord*.
constexpr UINT WM_MSGM_GET_MESSAGE_METRICS = 1060;
constexpr UINT WM_MSGM_EXPORT_TABLE = 1061; // lParam ConditionListRecord*: emptied, then filled
constexpr UINT WM_MSGM_IMPORT_TABLE = 1062; // lParam ConditionListRecord* of changes
constexpr UINT WM_MSGM_CLEAR_REFERENCES = 1063;
constexpr UINT WM_MSGM_SWITCH_LANGUAGE_DEVICE = 1064; // lParam CMessageTextList*
constexpr UINT WM_MSGM_REFRESH_LANGUAGE_DEVICE = 1065;
constexpr UINT WM_MSGM_CHECK_LANGUAGE_DEVICE = 1066; // lParam int*
constexpr UINT WM_MSGM_SET_PASTE_MODE = 1067;        // lParam int*: MSGM_PASTE_ASK, _OVERWRITE_ALL, _KEEP_ALL
constexpr UINT WM_MSGM_SET_ALTERNATE_LOAD = 1068;
// wParam CString* (in: the number as decimal text; out: the text), lParam language index.
constexpr UINT WM_MSGM_GET_TEXT_IN_LANGUAGE = 1069;
constexpr UINT WM_MSGM_EDIT_MESSAGE_EX = 1070;
constexpr UINT WM_MSGM_TRANSLATE_NUMBER = 1071; // wParam number, lParam int*
// wParam TextFontRecord*, lParam two 32-bit words: number, language index.
constexpr UINT WM_MSGM_GET_MESSAGE_IN_LANGUAGE = 1072;
// lParam an empty MessageFontTable* to fill: the printed report's table of message fonts; 1 when filled.
constexpr UINT WM_MSGM_GET_FONT_TABLE = 1073;

constexpr WPARAM MSGM_EDIT_BROWSE = 28;
constexpr WPARAM MSGM_EDIT_PICK = 29;
constexpr WPARAM MSGM_EDIT_NEW_NUMBER = 175;
constexpr WPARAM MSGM_LANGUAGES_NEW = 94;
constexpr LPARAM MSGM_LANGUAGES_PARTIAL = 26;
constexpr WPARAM MSGM_LANGUAGE_NEXT = 121;
constexpr WPARAM MSGM_LANGUAGE_PREVIOUS = 122;
constexpr WPARAM MSGM_LOCK_PASTE = 2;
constexpr WPARAM MSGM_LOCK_REFERENCES = 10;
constexpr int MSGM_PASTE_ASK = 0;
constexpr int MSGM_PASTE_OVERWRITE_ALL = 1;
constexpr int MSGM_PASTE_KEEP_ALL = 2;
constexpr LRESULT MSGM_BROWSER_CHOSEN = 1138;
constexpr LRESULT MSGM_BROWSER_CHANGED = 1139;
