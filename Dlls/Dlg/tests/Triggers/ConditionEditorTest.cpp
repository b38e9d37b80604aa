// The condition editor, dialog code 40 of the installed "Seva\SevaDlg.dll", on a condition request
// with the installed trigger-condition library: what OK writes (operands, operators and tokens in
// written order, the library's text), the refusals that keep it open, how it opens a request, its
// spins, and Cancel.
#include "TriggerConditionFixture.h"

#include <commctrl.h>

#include "CDialog.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/ScreenObjects/FigureTextRecord.h"

namespace ConditionEditorTests
{
class ConditionEditorTest : public TriggerConditionFixture
{
protected:
    // A request for the first condition (the second with trigger 2) of the data type.
    static FigureTextRecord Request(int dataType, int trigger = 1)
    {
        FigureTextRecord request;
        if (trigger == 2)
        {
            request.m_SecondConditionMarker = 66;
            request.m_SecondDataType = static_cast<uint32_t>(dataType);
        }
        else
        {
            request.m_FirstConditionMarker = 0;
            request.m_FirstDataType = static_cast<uint32_t>(dataType);
        }
        return request;
    }

    // Row 1 a device operand, operator 1, row 2 a constant, operator 2 the end; then OK.
    void QueueTwoOperands(const std::string& device, int op, const std::string& constant)
    {
        m_driver.Queue([=](CDialog& dialog) {
            const HWND editor = dialog.GetSafeHwnd();
            Click(editor, IDC_COND_DEVICE_1);
            SetText(editor, IDC_COND_TEXT_1, device);
            SelectData(editor, IDC_COND_OPERATOR_1, op);
            Click(editor, IDC_COND_CONSTANT_2);
            SetText(editor, IDC_COND_TEXT_2, constant);
            SelectData(editor, IDC_COND_OPERATOR_2, TRIG_OPERATOR_END);
            Click(editor, IDOK);
        });
    }

    int Run(FigureTextRecord& request) { return m_createDialog(DLG_TRIGGER_CONDITION, &request); }

    static void Step(HWND dialog, int spin, int delta)
    {
        NMUPDOWN step = {};
        step.hdr.hwndFrom = ::GetDlgItem(dialog, spin);
        step.hdr.idFrom = static_cast<UINT_PTR>(spin);
        step.hdr.code = static_cast<UINT>(UDN_DELTAPOS);
        step.iDelta = delta;
        ::SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&step));
    }
};

// Two operands with operator 2 at the end: the tokens (1,0), (2,0), (1,1); operands 3 to 5 new,
// operators 3 and 4 -1, operator 2 the end; the library's text in the request, for either condition.
TEST_F(ConditionEditorTest, OkWritesTheOperandsOperatorsAndTokensInWrittenOrderAndTakesTheLibrarysText)
{
    for (int trigger : {1, 2})
    {
        FigureTextRecord request = Request(3, trigger);
        QueueTwoOperands("Level", 4, "-7"); // "<"
        ASSERT_EQ(Run(request), IDOK) << trigger;
        EXPECT_STREQ(trigger == 2 ? request.m_SecondConditionText : request.m_FirstConditionText, "Level < -7");
        const auto& operands = trigger == 2 ? request.m_SecondTexts : request.m_FirstTexts;
        const auto& operators = trigger == 2 ? request.m_SecondIndexed : request.m_FirstIndexed;
        const auto& tokens = trigger == 2 ? request.m_SecondPairs : request.m_FirstPairs;
        ASSERT_EQ(tokens.GetSize(), 3);
        const uint32_t expected[][2] = {{1, 0}, {2, 0}, {1, 1}};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(tokens[i].m_First, expected[i][0]) << i;
            EXPECT_EQ(tokens[i].m_Second, expected[i][1]) << i;
        }
        ASSERT_EQ(operands.GetSize(), 5);
        EXPECT_EQ(operands[0].m_Values[TRIG_OPERAND_KIND], TRIGGER_ENTRY_ADDRESS);
        EXPECT_EQ(operands[0].m_Values[TRIG_OPERAND_TAG], 8) << "the tag's handle from the library's reading";
        EXPECT_EQ(operands[1].m_Values[TRIG_OPERAND_KIND], TRIGGER_ENTRY_CONSTANT);
        EXPECT_DOUBLE_EQ(OperandValue(operands[1]), -7.0);
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(operands[i].m_Values[TRIG_OPERAND_KIND], TextValuesEntry().m_Values[TRIG_OPERAND_KIND]) << i;
        ASSERT_EQ(operators.GetSize(), 5);
        EXPECT_EQ(operators[0].m_Index, 4);
        EXPECT_STREQ(operators[0].m_Text, "<");
        EXPECT_EQ(operators[1].m_Index, TRIG_OPERATOR_END);
        EXPECT_EQ(operators[2].m_Index, -1);
        EXPECT_EQ(operators[3].m_Index, -1);
        EXPECT_EQ(trigger == 2 ? request.m_FirstConditionMarker : request.m_SecondConditionMarker, -1);
    }
}

// Constants are read by the data type: whole numbers up to their first other character, float texts
// as a whole; the text the library writes shows the value read.
TEST_F(ConditionEditorTest, ConstantsAreReadByTheirDataType)
{
    const struct
    {
        int type;
        const char* typed;
        const char* text;
    } cases[] = {
        {3, "12abc", "D100 = 12"},
        {3, "  -40", "D100 = -40"},
        {6, "1.5e+3", "D100 = 1500"},
        {6, "-0.25", "D100 = -0.25"},
        {0, "65535", "D100 = 65535"},
    };
    for (const auto& c : cases)
    {
        FigureTextRecord request = Request(c.type);
        QueueTwoOperands("D100", 0, c.typed);
        ASSERT_EQ(Run(request), IDOK) << c.typed;
        EXPECT_STREQ(request.m_FirstConditionText, c.text) << c.typed;
    }
}

// A refused OK keeps the dialog open with its message: an empty operand (by its radio), a constant
// that cannot be read, a condition the library refuses (its own reason).
TEST_F(ConditionEditorTest, RefusedOperandsKeepTheDialogOpenWithTheirMessage)
{
    const struct
    {
        int type;
        const char* device;
        const char* constant;
        std::string message;
    } cases[] = {
        {0, "", "5", UiTextOf(TXT_UI_CONDITION_DEVICE_MISSING)},
        {0, "D100", "", UiTextOf(TXT_UI_CONDITION_CONSTANT_MISSING)},
        {3, "D100", "abc", UiTextOf(TXT_UI_CONDITION_CONSTANT_UNREADABLE)},
        {6, "D100", "1e5", UiTextOf(TXT_UI_CONDITION_CONSTANT_UNREADABLE)},
        {6, "D100", "1.5.3", UiTextOf(TXT_UI_CONDITION_CONSTANT_UNREADABLE)},
        {0, "Pump", "1", "\"Pump\" is neither a device address, a tag nor a number."},
    };
    for (const auto& c : cases)
    {
        FigureTextRecord request = Request(c.type);
        const int refused = m_driver.Refused();
        const size_t boxes = m_boxes.Count();
        QueueTwoOperands(c.device, 0, c.constant);
        EXPECT_EQ(Run(request), IDCANCEL) << c.constant;
        EXPECT_EQ(m_driver.Refused(), refused + 1) << c.device << " " << c.constant;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.device << " " << c.constant;
        EXPECT_EQ(m_boxes.Last().text, c.message);
        EXPECT_TRUE(request.m_FirstConditionText.IsEmpty());
    }
}

// A request whose operator 2 is unset opens with combo 1023 at the end and the rows after it closed
// and empty; a constant operand of no kind shows 0; Cancel leaves the lists sized 5 and 4.
TEST_F(ConditionEditorTest, ARequestWithoutASecondOperatorOpensWithTheLaterRowsClosed)
{
    FigureTextRecord request = Request(0);
    TextValuesEntry device;
    device.m_Values[TRIG_OPERAND_KIND] = TRIGGER_ENTRY_ADDRESS;
    device.m_Text = "D100";
    request.m_FirstTexts.Add(device);
    IndexedTextEntry equals;
    equals.m_Index = 0;
    request.m_FirstIndexed.Add(equals);
    request.m_FirstFlags.Add(SingleValueEntry());
    struct
    {
        std::string op1, op2, text1, text2;
        bool row2, row3, combo3, device1;
    } seen;
    m_driver.Queue([&](CDialog& dialog) {
        const HWND editor = dialog.GetSafeHwnd();
        seen = {SelectedText(editor, IDC_COND_OPERATOR_1), SelectedText(editor, IDC_COND_OPERATOR_2),
                ControlText(editor, IDC_COND_TEXT_1),      ControlText(editor, IDC_COND_TEXT_2),
                Enabled(editor, IDC_COND_TEXT_2),          Enabled(editor, IDC_COND_TEXT_3) || Enabled(editor, IDC_COND_TEXT_5),
                Enabled(editor, IDC_COND_OPERATOR_3),      Checked(editor, IDC_COND_DEVICE_1)};
        Click(editor, IDCANCEL);
    });
    EXPECT_EQ(Run(request), IDCANCEL);
    EXPECT_EQ(seen.op1, "=");
    EXPECT_EQ(seen.op2, UiTextOf(TXT_UI_CONDITION_OPERATOR_END));
    EXPECT_EQ(seen.text1, "D100");
    EXPECT_EQ(seen.text2, "0");
    EXPECT_TRUE(seen.row2);
    EXPECT_FALSE(seen.row3);
    EXPECT_FALSE(seen.combo3);
    EXPECT_TRUE(seen.device1);
    EXPECT_EQ(request.m_FirstTexts.GetSize(), 5);
    EXPECT_EQ(request.m_FirstIndexed.GetSize(), 4);
    EXPECT_EQ(request.m_FirstIndexed[2].m_Index, TRIG_OPERATOR_END);
    EXPECT_TRUE(request.m_FirstFlags.IsEmpty());
    EXPECT_TRUE(request.m_FirstPairs.IsEmpty());
}

// Choosing an operator other than the end opens the next row; the spins step within the type's range
// and leave their own position; the float type has no spin.
TEST_F(ConditionEditorTest, OperatorsOpenRowsAndSpinsStayInTheTypesRange)
{
    struct
    {
        bool row3Open, row4Open;
        std::string top, bottom;
    } seen;
    FigureTextRecord request = Request(0);
    m_driver.Queue([&](CDialog& dialog) {
        const HWND editor = dialog.GetSafeHwnd();
        SelectData(editor, IDC_COND_OPERATOR_2, 6);
        seen.row3Open = Enabled(editor, IDC_COND_TEXT_3);
        seen.row4Open = Enabled(editor, IDC_COND_TEXT_4);
        SetText(editor, IDC_COND_TEXT_1, "65534");
        Step(editor, IDC_COND_SPIN_1, -3);
        seen.top = ControlText(editor, IDC_COND_TEXT_1);
        SetText(editor, IDC_COND_TEXT_2, "-5");
        Step(editor, IDC_COND_SPIN_2, 1);
        seen.bottom = ControlText(editor, IDC_COND_TEXT_2);
        Click(editor, IDCANCEL);
    });
    EXPECT_EQ(Run(request), IDCANCEL);
    EXPECT_TRUE(seen.row3Open);
    EXPECT_FALSE(seen.row4Open) << "operator 3 still at the end";
    EXPECT_EQ(seen.top, "65535");
    EXPECT_EQ(seen.bottom, "0");
    EXPECT_EQ(request.m_FirstIndexed[1].m_Index, 6) << "the combo writes its code at once";

    FigureTextRecord floating = Request(6);
    bool spinEnabled = true;
    m_driver.Queue([&](CDialog& dialog) {
        spinEnabled = Enabled(dialog.GetSafeHwnd(), IDC_COND_SPIN_1);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(Run(floating), IDCANCEL);
    EXPECT_FALSE(spinEnabled);
}
} // namespace ConditionEditorTests

namespace ConditionEditorTests
{
// The editor sizes the request's lists to its five rows and four operators however long they came;
// an older library edits the first condition only and leaves the second lists as they came, a
// request marked for the second included. OK there writes the first condition and leaves its four
// operators, where the Seva build's OK leaves five.
TEST_F(ConditionEditorTest, TheListsTakeTheRowsLengthsAndAnOlderBuildLeavesTheSecondAlone)
{
    const struct
    {
        const char* library;
        int operands;     // how many the request brings, to both conditions
        INT_PTR second;   // the second condition's operands after the editor opened
    } cases[] = {
        {"Seva\\SevaDlg.dll", 7, 5},
        {"Seva\\SevaDlg.dll", 2, 5},
        {"Lobi\\LobiDlg.dll", 7, 7},
        {"Tavo\\TavoDlg.dll", 2, 2},
        {"Brax\\BraxDlg.dll", 0, 0},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        FigureTextRecord request = Request(3);
        request.m_FirstTexts.SetSize(c.operands);
        request.m_FirstIndexed.SetSize(c.operands);
        request.m_SecondTexts.SetSize(c.operands);
        request.m_SecondIndexed.SetSize(c.operands);
        INT_PTR seen[2] = {};
        m_driver.Queue([&](CDialog& dialog) {
            seen[0] = request.m_FirstTexts.GetSize();
            seen[1] = request.m_FirstIndexed.GetSize();
            DialogDriver::Press(IDCANCEL)(dialog);
        });
        EXPECT_EQ(Run(request), IDCANCEL) << c.library;
        EXPECT_EQ(seen[0], 5) << c.library << " " << c.operands;
        EXPECT_EQ(seen[1], 4) << c.library << " " << c.operands;
        EXPECT_EQ(request.m_SecondTexts.GetSize(), c.second) << c.library << " " << c.operands;
        EXPECT_EQ(request.m_SecondIndexed.GetSize(), c.second == 5 ? 4 : c.second) << c.library << " " << c.operands;
    }
    // a request marked for the second condition edits the first in an older build
    UseSeriesLibrary("Cimo\\CimoDlg.dll");
    FigureTextRecord marked = Request(3, 2);
    marked.m_FirstDataType = 3;
    QueueTwoOperands("Level", 4, "-7");
    ASSERT_EQ(Run(marked), IDOK);
    EXPECT_STREQ(marked.m_FirstConditionText, "Level < -7");
    EXPECT_TRUE(marked.m_SecondConditionText.IsEmpty());
    EXPECT_EQ(marked.m_SecondTexts.GetSize(), 0);
    ASSERT_EQ(marked.m_FirstIndexed.GetSize(), 4);
    EXPECT_EQ(marked.m_FirstIndexed[1].m_Index, TRIG_OPERATOR_END);
    EXPECT_EQ(marked.m_FirstIndexed[3].m_Index, -1);
}
} // namespace ConditionEditorTests
