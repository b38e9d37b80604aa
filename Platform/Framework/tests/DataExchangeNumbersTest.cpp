// The exchange of 8-, 16- and 32-bit numbers and of bounded texts with an edit of a modeless dialog on
// the test program's template: what the edit shows, which texts each width takes, and that a refused
// text leaves the member as it was.
#include "CDialog.h"
#include "DataExchangeNumbers.h"
#include "fixtures/DialogFixture.h"
#include <gtest/gtest.h>

#include <string>

namespace
{
// Exchanges one member of the kind the test sets.
class CNumberDialog : public CDialog
{
public:
    enum Kind
    {
        Byte,
        Short,
        Int,
        Unsigned,
        Bounded
    };

    // All kinds run on one template with a single edit, so a test picks the exchange by setting
    // m_kind and not by choosing another dialog.
    CNumberDialog() : CDialog(IDD_FIXTURE_EDIT) {}

    Kind m_kind = Int;
    // The numbers start at 7, a value that no table row types, so finding 7 after an exchange
    // shows that the member was not written.
    uint8_t m_byte = 7;
    int16_t m_short = 7;
    int32_t m_int = 7;
    uint32_t m_unsigned = 7;
    CString m_text = "seven";

protected:
    // Runs in both directions: Create comes here to fill the edit from the member,
    // UpdateData(TRUE) to read the edit back. The kind must therefore be set before Create.
    void DoDataExchange(CDataExchange* pDX) override
    {
        switch (m_kind)
        {
        case Byte:
            DDX_Text(pDX, IDC_FIXTURE_EDIT, m_byte);
            break;
        case Short:
            DDX_Text(pDX, IDC_FIXTURE_EDIT, m_short);
            break;
        case Int:
            DDX_Text(pDX, IDC_FIXTURE_EDIT, m_int);
            break;
        case Unsigned:
            DDX_Text(pDX, IDC_FIXTURE_EDIT, m_unsigned);
            break;
        case Bounded:
            DDX_Text(pDX, IDC_FIXTURE_EDIT, m_text);
            // Has to follow the DDX_Text of the same edit: on the way out it sets the edit's limit
            // to 5, on the way in it checks the text just stored in m_text.
            DDV_MaxChars(pDX, m_text, 5);
            break;
        }
    }
};

std::string EditText(CDialog& dialog)
{
    char text[64] = {};
    ::GetDlgItemTextA(dialog.GetSafeHwnd(), IDC_FIXTURE_EDIT, text, sizeof text);
    return text;
}

// Widened to long long, which holds both INT32_MIN and UINT32_MAX, so one comparison serves the
// signed and unsigned kinds.
long long Member(const CNumberDialog& dialog)
{
    switch (dialog.m_kind)
    {
    case CNumberDialog::Byte:
        return dialog.m_byte;
    case CNumberDialog::Short:
        return dialog.m_short;
    case CNumberDialog::Unsigned:
        return dialog.m_unsigned;
    default:
        return dialog.m_int;
    }
}
} // namespace

TEST(DataExchangeNumbers, EachWidthTakesTheDecimalIntegersOfItsRangeAndRefusesTheRest)
{
    const struct
    {
        CNumberDialog::Kind kind;
        const char* typed;
        bool taken;
        // The member after the exchange: the number read if the text is taken, else the initial 7.
        // For Byte, "255" gives 255, while "256" is one past the range and leaves 7.
        long long value;
    } cases[] = {
        {CNumberDialog::Byte, "255", true, 255},          {CNumberDialog::Byte, "256", false, 7},
        {CNumberDialog::Byte, "-1", false, 7},            {CNumberDialog::Short, "-32768", true, -32768},
        {CNumberDialog::Short, "32768", false, 7},        {CNumberDialog::Int, " 128 ", true, 128},
        {CNumberDialog::Int, "-2147483648", true, INT32_MIN}, {CNumberDialog::Int, "2147483648", false, 7},
        {CNumberDialog::Int, "12a", false, 7},            {CNumberDialog::Int, "", false, 7},
        {CNumberDialog::Int, "-", false, 7},              {CNumberDialog::Unsigned, "4294967295", true, UINT32_MAX},
        {CNumberDialog::Unsigned, "-5", false, 7},
    };
    for (const auto& c : cases)
    {
        // A new dialog for each row, so a number taken in one row cannot pass for the result of
        // the next.
        CNumberDialog dialog;
        dialog.m_kind = c.kind;
        ASSERT_TRUE(dialog.Create(IDD_FIXTURE_EDIT));
        EXPECT_EQ(EditText(dialog), "7") << "the member shown at opening";
        ::SetDlgItemTextA(dialog.GetSafeHwnd(), IDC_FIXTURE_EDIT, c.typed);
        EXPECT_EQ(dialog.UpdateData(TRUE), c.taken ? TRUE : FALSE) << c.typed;
        EXPECT_EQ(Member(dialog), c.value) << c.typed;
        dialog.DestroyWindow();
    }
}

TEST(DataExchangeNumbers, ABoundedTextLimitsTheEditAndRefusesALongerText)
{
    CNumberDialog dialog;
    dialog.m_kind = CNumberDialog::Bounded;
    ASSERT_TRUE(dialog.Create(IDD_FIXTURE_EDIT));
    EXPECT_EQ(::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_FIXTURE_EDIT, EM_GETLIMITTEXT, 0, 0), 5);
    ::SetDlgItemTextA(dialog.GetSafeHwnd(), IDC_FIXTURE_EDIT, "eight");
    // Five characters for a bound of 5: the bound itself is still accepted.
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_STREQ(dialog.m_text, "eight");
    ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_FIXTURE_EDIT, EM_LIMITTEXT, 0, 0);
    ::SetDlgItemTextA(dialog.GetSafeHwnd(), IDC_FIXTURE_EDIT, "seventy");
    // Seven characters exceed the bound, so the exchange fails. Unlike a refused number, the
    // refused text has already replaced the member.
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_STREQ(dialog.m_text, "seventy") << "the text is read before its bound refuses it";
    dialog.DestroyWindow();
}
