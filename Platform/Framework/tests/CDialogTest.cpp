// The dialog class on real templates of the test program: modal results through the system's
// modal loop, data exchange in both directions, a refused OK, a handler of the dialog's own map,
// a missing template, and a modeless dialog that destroys itself.
#include "CDialog.h"
#include "DialogDriver.h"
#include "fixtures/DialogFixture.h"
#include <gtest/gtest.h>

namespace
{
class CEditDialog : public CDialog
{
public:
    explicit CEditDialog(UINT templateId = IDD_FIXTURE_EDIT) : CDialog(templateId) {}

    CString m_text;
    int m_editId = IDC_FIXTURE_EDIT; // another id makes the exchange refuse
    int m_initCalls = 0;

    BOOL OnInitDialog() override
    {
        ++m_initCalls;
        return CDialog::OnInitDialog();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, m_editId, m_text); }
    afx_msg void OnFinish() { EndDialog(7); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEditDialog, CDialog)
ON_COMMAND(IDC_FIXTURE_FINISH, OnFinish)
END_MESSAGE_MAP()
} // namespace

TEST(CDialog, OkExchangesTheTypedTextAndCancelKeepsTheMember)
{
    struct Case
    {
        int button;
        INT_PTR result;
        const char* member;
    } cases[] = {{IDOK, IDOK, "typed"}, {IDCANCEL, IDCANCEL, "initial"}, {IDC_FIXTURE_FINISH, 7, "initial"}};
    for (const Case& c : cases)
    {
        DialogDriver driver;
        std::string shown;
        driver.Queue(
            [&shown, &c](CDialog& dialog)
            {
                shown = DialogDriver::TextOf(dialog, IDC_FIXTURE_EDIT);
                DialogDriver::FillAndPress({{IDC_FIXTURE_EDIT, "typed"}}, c.button)(dialog);
            });
        CEditDialog dialog;
        dialog.m_text = "initial";
        EXPECT_EQ(dialog.DoModal(), c.result) << "button " << c.button;
        EXPECT_EQ(shown, "initial") << "button " << c.button;
        EXPECT_STREQ(dialog.m_text, c.member) << "button " << c.button;
        EXPECT_EQ(dialog.m_initCalls, 1);
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << "the window goes with the modal loop";
        EXPECT_EQ(driver.Opened(), std::vector<UINT>{IDD_FIXTURE_EDIT});
        EXPECT_EQ(driver.Refused(), 0);
    }
}

TEST(CDialog, ARefusedExchangeKeepsTheDialogOpen)
{
    DialogDriver driver;
    driver.Queue(DialogDriver::Press(IDOK));
    CEditDialog dialog;
    dialog.m_editId = 4242; // no such control
    dialog.m_text = "kept";
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(driver.Refused(), 1);
    EXPECT_STREQ(dialog.m_text, "kept");
}

TEST(CDialog, AMissingTemplateOpensNothing)
{
    DialogDriver driver;
    CEditDialog modal(IDD_FIXTURE_MISSING);
    EXPECT_EQ(modal.DoModal(), -1);
    CEditDialog modeless;
    EXPECT_FALSE(modeless.Create(IDD_FIXTURE_MISSING));
    EXPECT_EQ(modeless.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(driver.Opened().empty());
}

TEST(CDialog, AModelessDialogRunsBesideTheCallerUntilItEnds)
{
    DialogDriver driver;
    CEditDialog dialog(IDD_FIXTURE_MODELESS);
    dialog.m_text = "shown";
    ASSERT_TRUE(dialog.Create(IDD_FIXTURE_MODELESS));
    ASSERT_NE(dialog.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(dialog.IsModal());
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(DialogDriver::TextOf(dialog, IDC_FIXTURE_EDIT), "shown");
    EXPECT_EQ(driver.Opened(), std::vector<UINT>{IDD_FIXTURE_MODELESS});

    // Messages reach its map while the caller goes on; ending it destroys the window.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

// A dialog opened without a parent while a sheet or dialog is open over the main window belongs to
// that window, so that closing it gives the activation back to it and not to the main window.
namespace
{
HWND OwnerOfParentlessDialog()
{
    HWND owner = nullptr;
    DialogDriver driver;
    driver.Queue(
        [&owner](CDialog& dialog)
        {
            owner = ::GetWindow(dialog.GetSafeHwnd(), GW_OWNER);
            dialog.EndDialog(IDCANCEL);
        });
    CEditDialog dialog;
    dialog.DoModal();
    return owner;
}
} // namespace

TEST(CDialog, WithoutAParentItIsOwnedByThePopupOpenOverTheMainWindow)
{
    CWinApp app("Owner Test");
    CWnd mainWindow;
    ASSERT_TRUE(mainWindow.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0));
    app.m_pMainWnd = &mainWindow;
    EXPECT_EQ(OwnerOfParentlessDialog(), mainWindow.GetSafeHwnd());

    CWnd sheet;
    ASSERT_TRUE(sheet.CreateEx(0, nullptr, "sheet", WS_POPUP | WS_VISIBLE, RECT{10, 10, 100, 100}, &mainWindow, 0));
    ::SetActiveWindow(sheet.GetSafeHwnd());
    EXPECT_EQ(OwnerOfParentlessDialog(), sheet.GetSafeHwnd());

    sheet.DestroyWindow();
    app.m_pMainWnd = nullptr;
    mainWindow.DestroyWindow();
}

namespace
{
RECT OpenAndClose(UINT templateId)
{
    RECT opened = {};
    DialogDriver driver;
    driver.Queue(
        [&opened](CDialog& dialog)
        {
            ::GetWindowRect(dialog.GetSafeHwnd(), &opened);
            dialog.EndDialog(IDCANCEL);
        });
    CEditDialog dialog(templateId);
    dialog.DoModal();
    return opened;
}
} // namespace

// Over a main window at 100, 80 of 400 x 300: a template at 0, 0 opens centred on it (to the pixel an
// odd size rounds to); one placed by its template keeps the place the system gives it, up and left.
TEST(CDialog, ATemplateWithoutAPlaceOpensCentredOnItsOwner)
{
    CWinApp app("Centre Test");
    CWnd mainWindow;
    ASSERT_TRUE(
        mainWindow.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, RECT{100, 80, 500, 380}, nullptr, 0));
    app.m_pMainWnd = &mainWindow;
    const RECT centred = OpenAndClose(IDD_FIXTURE_EDIT);
    EXPECT_NEAR((centred.left + centred.right) / 2, 300, 1) << "across";
    EXPECT_NEAR((centred.top + centred.bottom) / 2, 230, 1) << "down";
    const RECT placed = OpenAndClose(IDD_FIXTURE_PLACED);
    EXPECT_LT(placed.left, 300 - (placed.right - placed.left) / 2 - 20) << "left of the centred place";
    EXPECT_LT(placed.top, 230 - (placed.bottom - placed.top) / 2 - 20) << "above it";
    app.m_pMainWnd = nullptr;
    mainWindow.DestroyWindow();
}
