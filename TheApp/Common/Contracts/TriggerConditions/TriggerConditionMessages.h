// Numbers of the requests that the trigger-condition library answers in SLOT_TRIGGER_CONDITIONS. A
// condition is kept by its number and travels whole in a FigureTextRecord: the first trigger's text in
// m_field1 and its entries in m_FirstTexts, the second trigger's in m_field3 and m_SecondTexts. Each
// entry's m_Values[0] is its kind (TRIGGER_ENTRY_ADDRESS for a device address), m_Values[1] the address
// handle and m_Text the address text. The first and second trigger of a part use their own numbers.
#pragma once
#include <windows.h>

#include <cstdint>

// wParam the condition number, or the TriggerConditionSetting* of a part whose condition number of the
// trigger names it; lParam FigureTextRecord*: stores (or first creates) the condition; 1 when stored.
constexpr UINT WM_TRIG_STORE_CONDITION = 1026;
constexpr UINT WM_TRIG_STORE_CONDITION_2 = 2026;
// wParam the TriggerConditionSetting*, lParam FigureTextRecord*: parses the record's text of the
// trigger into its entries; greater than 0 when the text is a valid condition.
constexpr UINT WM_TRIG_CHECK_CONDITION = 1025;
constexpr UINT WM_TRIG_CHECK_CONDITION_2 = 2027;
// wParam the TriggerConditionSetting*, lParam CByteArray*: the stored condition compiled to code.
constexpr UINT WM_TRIG_COMPILE_CONDITION = 1032;
constexpr UINT WM_TRIG_COMPILE_CONDITION_2 = 1167;
// wParam the TriggerConditionSetting*, lParam FigureTextRecord*: the record set up for a rebuild.
constexpr UINT WM_TRIG_PREPARE_FROM_SETTING = 1035;
constexpr UINT WM_TRIG_PREPARE_FROM_SETTING_2 = 1170;
// wParam the compiled code (CByteArray*), lParam FigureTextRecord*: the condition rebuilt from its
// code; 1 when done.
constexpr UINT WM_TRIG_REBUILD_CONDITION = 1036;
constexpr UINT WM_TRIG_REBUILD_CONDITION_2 = 1171;
// wParam the compiled code (CByteArray*) of a value expression, the script compiler's form of
// TRIG_EXPRESSION_HEAD + expression + TRIG_EXPRESSION_TAIL; lParam 0 (or a FigureTextRecord*): the
// first text of the record the last WM_TRIG_PREPARE_FROM_SETTING prepared (or of the one given)
// becomes the expression; 1 when done, 0 for code of another form.
constexpr UINT WM_TRIG_REBUILD_EXPRESSION = 1037;
constexpr char TRIG_EXPRESSION_HEAD[] = "RETURN = ";
constexpr char TRIG_EXPRESSION_TAIL[] = ";";
// wParam the number, lParam CString*: the condition's first (second) text; 1 when known.
constexpr UINT WM_TRIG_GET_TEXT = 1027;
constexpr UINT WM_TRIG_GET_TEXT_2 = 2028;
// wParam the number, lParam FigureTextRecord* to fill: 1 when known.
constexpr UINT WM_TRIG_GET_CONDITION = 1028;
constexpr UINT WM_TRIG_GET_CONDITION_2 = 2029;
constexpr UINT WM_TRIG_RELEASE_CONDITION = 1031; // lParam 0: the condition is no longer used
// wParam the number, lParam 0: the library steps the addresses of a condition it evaluates itself.
constexpr UINT WM_TRIG_STEP_CONDITION = 1033;
// After tags were renamed: every stored condition takes its tags' present names; answers 1.
constexpr UINT WM_TRIG_REFRESH_CONDITIONS = 1173;
// wParam TRIG_PREPARE_STORE, lParam FigureTextRecord*: the texts follow the entries' texts again.
// wParam TRIG_PREPARE_EXPRESSION: the record holds a rebuilt expression, whose text stands as it is.
constexpr UINT WM_TRIG_PREPARE_CONDITION = 1034;
constexpr UINT WM_TRIG_PREPARE_CONDITION_2 = 1169;

constexpr WPARAM TRIG_PREPARE_STORE = 40;
constexpr WPARAM TRIG_PREPARE_EXPRESSION = 1;
constexpr int32_t TRIGGER_ENTRY_ADDRESS = 1;
