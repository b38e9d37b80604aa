// Numbers of the requests that the trigger-condition library answers in SLOT_TRIGGER_CONDITIONS. A
// condition is kept by its number and travels whole in a FigureTextRecord, its condition request: the
// first trigger's text in m_FirstConditionText and its lists in the m_First... arrays, the second
// trigger's in m_SecondConditionText and the m_Second... arrays. Each trigger has three lists:
// - operands (m_FirstTexts): m_Text the address or tag as written, or the constant as written;
//   m_Values[TRIG_OPERAND_KIND] TRIGGER_ENTRY_ADDRESS for a device operand, else a constant;
//   m_Values[TRIG_OPERAND_TAG] the address handle (0 while not registered);
//   m_Values[TRIG_OPERAND_OPTION] 1 when the operand's option is set; the constant's value, a double,
//   in the two words from TRIG_OPERAND_VALUE (OperandValue, SetOperandValue);
// - operators (m_FirstIndexed): m_Index the operator code (TRIG_OPERATOR_...; -1 for a bracket or a
//   symbol outside the table), m_Text the operator as written;
// - tokens (m_FirstPairs): the condition in written order, m_First TRIG_TOKEN_OPERAND or
//   TRIG_TOKEN_OPERATOR, m_Second the place in its list.
// The flags lists (m_FirstFlags) carry nothing the library needs; the condition editor empties them.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "Records/ScreenObjects/FigureTextRecord.h"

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
// wParam TRIG_PREPARE_STORE (or 0, from a page before it stores), lParam FigureTextRecord*: the texts
// follow the lists' texts again. wParam TRIG_PREPARE_EXPRESSION: the record holds a rebuilt
// expression, whose text stands as it is: 1 when the last WM_TRIG_REBUILD_EXPRESSION gave this record
// its text, 0 (the text kept) when its code gave none; from the condition editor, which built the lists
// and tokens itself, it announces that the next check of this record writes the text from them.
constexpr UINT WM_TRIG_PREPARE_CONDITION = 1034;
constexpr UINT WM_TRIG_PREPARE_CONDITION_2 = 1169;

constexpr WPARAM TRIG_PREPARE_STORE = 40;
constexpr WPARAM TRIG_PREPARE_EXPRESSION = 1;
constexpr int32_t TRIGGER_ENTRY_ADDRESS = 1;

// Where the operands' words are (m_Values of a TextValuesEntry).
constexpr int TRIG_OPERAND_KIND = 0;
constexpr int TRIG_OPERAND_TAG = 1;
constexpr int TRIG_OPERAND_OPTION = 2;
constexpr int TRIG_OPERAND_VALUE = 3; // and the word after it
constexpr int32_t TRIGGER_ENTRY_CONSTANT = 0;

inline double OperandValue(const TextValuesEntry& operand)
{
    double value = 0;
    std::memcpy(&value, &operand.m_Values[TRIG_OPERAND_VALUE], sizeof value);
    return value;
}

inline void SetOperandValue(TextValuesEntry& operand, double value)
{
    std::memcpy(&operand.m_Values[TRIG_OPERAND_VALUE], &value, sizeof value);
}

// Token kinds of the written order.
constexpr uint32_t TRIG_TOKEN_OPERAND = 1;
constexpr uint32_t TRIG_TOKEN_OPERATOR = 2;

// The operator codes 0 to 15 and how each is written; 16 ends a condition in the editor (no operand
// follows). The editor's operator texts are these symbols, so that its texts read back.
constexpr int32_t TRIG_OPERATOR_COUNT = 16;
constexpr int32_t TRIG_OPERATOR_END = 16;
constexpr const char* TRIG_OPERATOR_SYMBOLS[TRIG_OPERATOR_COUNT] = {
    "=", "<>", ">", ">=", "<", "<=", "+", "-", "*", "/", "%", "&", "|", "^", "&&", "||"};

// A condition is at most this long in operands; longer lists are refused, as are longer texts.
constexpr int TRIG_MOST_OPERANDS = 32;

// Sent by the library to a request's window while it checks (lParam ConditionRefusal*): the reason
// why the condition is refused, for the window to show. The message is registered by name, so that no
// window takes a dialog manager's message (1025 is DM_SETDEFID) for a refusal; receivers map it with
// ON_REGISTERED_MESSAGE.
constexpr char TRIG_REFUSAL_MESSAGE_NAME[] = "VQTriggerConditionRefusal";
inline const UINT WM_TRIG_NOTIFY_REFUSAL = ::RegisterWindowMessageA(TRIG_REFUSAL_MESSAGE_NAME);

#pragma pack(push, 1)
struct ConditionRefusal
{
    int32_t m_Trigger = 1;  // 1 or 2
    int32_t m_Place = -1;   // the place in the text where reading stopped; -1 for the whole text
    int32_t m_Reserved = 0;
    CString m_Text;
};
#pragma pack(pop)
static_assert(sizeof(ConditionRefusal) == 16, "ConditionRefusal: three words and the text");
