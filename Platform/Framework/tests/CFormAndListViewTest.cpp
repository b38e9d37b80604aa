// The form view on a real template of the test program (a child window in its parent, controls
// bound once, radio groups exchanged both ways, a missing template refused) and the list view (a
// list-view window reached through its list control, deleted with its window).
#include "CComboBox.h"
#include "CFormView.h"
#include "CImageList.h"
#include "CListView.h"
#include "fixtures/DialogFixture.h"
#include <gtest/gtest.h>

namespace CFormAndListViewTests
{
// A form whose exchange binds one combo box and one radio group. Its destructor counts, which lets
// a test see that destroying the window also deleted the object.
class CFixtureForm : public CFormView
{
public:
    explicit CFixtureForm(UINT templateId = IDD_FIXTURE_FORM) : CFormView(templateId) {}
    ~CFixtureForm() override { ++s_deleted; }

    CComboBox m_combo;
    // Zero-based place of the checked button in its group: 0 is the first, 1 the second, -1 none.
    // Starting at 1 makes the first exchange visible, as the second button must come up checked.
    int m_radio = 1;
    // Static because it is read after the object is gone. It runs on through the tests of the
    // program, so a test compares it with a value taken just before.
    static inline int s_deleted = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_FIXTURE_FORM_COMBO, m_combo);
        DDX_Radio(pDX, IDC_FIXTURE_FORM_RADIO_FIRST, m_radio);
    }
};

class CFixtureListView : public CListView
{
public:
    ~CFixtureListView() override { ++s_deleted; }
    static inline int s_deleted = 0;
};

class FormAndListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, 0);
    }
    // Windows destroys children with their parent, so a view left behind by a failed assertion
    // goes here too.
    void TearDown() override { m_parent.DestroyWindow(); }
    CWnd m_parent;
};

bool IsChecked(HWND form, int id)
{
    return ::IsDlgButtonChecked(form, id) == BST_CHECKED;
}

TEST_F(FormAndListViewTest, FormIsAChildOfItsCreatorWithTheTemplatesControls)
{
    // On the heap and without a delete in the test: DestroyWindow at the end runs the destructor,
    // so an object on the stack would be destroyed twice.
    auto* form = new CFixtureForm;
    ASSERT_TRUE(form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 6, 205, 156), &m_parent,
                             0xE900));
    EXPECT_EQ(::GetParent(form->m_hWnd), m_parent.m_hWnd);
    EXPECT_EQ(form->GetDlgCtrlID(), 0xE900);
    // The mask takes in WS_POPUP and WS_CAPTION to show that neither is left on the form; the
    // border asked for in Create must be there.
    EXPECT_EQ(form->GetStyle() & (WS_CHILD | WS_BORDER | WS_POPUP | WS_CAPTION), DWORD(WS_CHILD | WS_BORDER));
    CRect placed;
    // The rectangle comes in screen coordinates, while Create took the parent's client
    // coordinates. The mapping treats the rectangle as two points and converts both before the
    // comparison.
    form->GetWindowRect(&placed);
    ::MapWindowPoints(nullptr, m_parent.m_hWnd, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed, CRect(5, 6, 205, 156));

    // After this call the combo is bound to its window and the 1 in m_radio shows as the second
    // button checked; the combo calls below need that binding.
    form->OnInitialUpdate();
    ASSERT_EQ(form->m_combo.m_hWnd, ::GetDlgItem(form->m_hWnd, IDC_FIXTURE_FORM_COMBO));
    EXPECT_EQ(CWnd::FromHandlePermanent(form->m_combo.m_hWnd), &form->m_combo);
    EXPECT_FALSE(IsChecked(form->m_hWnd, IDC_FIXTURE_FORM_RADIO_FIRST));
    EXPECT_TRUE(IsChecked(form->m_hWnd, IDC_FIXTURE_FORM_RADIO_SECOND));

    ::CheckRadioButton(form->m_hWnd, IDC_FIXTURE_FORM_RADIO_FIRST, IDC_FIXTURE_FORM_RADIO_SECOND,
                       IDC_FIXTURE_FORM_RADIO_FIRST);
    ASSERT_TRUE(form->UpdateData(TRUE)); // binding again is no failure
    EXPECT_EQ(form->m_radio, 0);
    ::CheckDlgButton(form->m_hWnd, IDC_FIXTURE_FORM_RADIO_FIRST, BST_UNCHECKED);
    // CheckRadioButton had already cleared the second button, so with the first cleared too the
    // group has none checked and the exchange gives -1.
    form->UpdateData(TRUE);
    EXPECT_EQ(form->m_radio, -1);

    // The combo's prefix search: case ignored, from the item after the start, round to the top.
    for (const char* item : {"Alpha", "Beta", "alpine"})
        form->m_combo.AddString(item);
    // The indexes rely on the items staying in the order added: Alpha 0, Beta 1, alpine 2. A start
    // of -1 searches from the top, a start of 0 begins at Beta and finds 2, and a start of 2 wraps
    // round to 0.
    EXPECT_EQ(form->m_combo.FindString(-1, "AL"), 0);
    EXPECT_EQ(form->m_combo.FindString(0, "al"), 2);
    EXPECT_EQ(form->m_combo.FindString(2, "al"), 0);
    EXPECT_EQ(form->m_combo.FindString(-1, "Gamma"), CB_ERR);
    EXPECT_EQ(form->m_combo.SelectString(-1, "be"), 1);
    EXPECT_EQ(form->m_combo.GetCurSel(), 1);
    EXPECT_EQ(form->m_combo.SelectString(-1, "Gamma"), CB_ERR);
    EXPECT_EQ(form->m_combo.GetCurSel(), 1) << "no match keeps the selection";

    const int deleted = CFixtureForm::s_deleted;
    form->DestroyWindow();
    EXPECT_EQ(CFixtureForm::s_deleted, deleted + 1);
}

TEST_F(FormAndListViewTest, FormWithoutItsTemplateIsRefused)
{
    // This form can live on the stack because the refused Create leaves no window that would
    // delete it. Create must not delete the object on failure either.
    CFixtureForm form(IDD_FIXTURE_MISSING);
    EXPECT_FALSE(form.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &m_parent, 1));
    EXPECT_EQ(form.m_hWnd, nullptr);
}

TEST_F(FormAndListViewTest, ListViewIsAListControlOnItsOwnWindow)
{
    auto* view = new CFixtureListView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 200), &m_parent,
                             0xE900));
    char className[64] = {};
    ::GetClassNameA(view->m_hWnd, className, sizeof className);
    EXPECT_STREQ(className, WC_LISTVIEWA);
    // The control shares the view's window handle, so items inserted through it land in the view
    // itself.
    CListCtrl& list = view->GetListCtrl();
    EXPECT_EQ(list.m_hWnd, view->m_hWnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(view->m_hWnd), view); // the view, not its control, is mapped
    EXPECT_EQ(list.InsertItem(0, "first"), 0);
    EXPECT_EQ(list.InsertItem(1, "second"), 1);
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_STREQ(list.GetItemText(1, 0), "second");

    const int deleted = CFixtureListView::s_deleted;
    view->DestroyWindow();
    EXPECT_EQ(CFixtureListView::s_deleted, deleted + 1);
}

TEST(CImageListIcons, BitmapsAreAddedReplacedRemovedAndCounted)
{
    CImageList images;
    // The list starts with no images and grows by one. It is created without ILC_MASK, hence the
    // null masks below.
    ASSERT_TRUE(images.Create(32, 24, ILC_COLOR24, 0, 1));
    EXPECT_EQ(images.GetImageSize().cx, 32);
    EXPECT_EQ(images.GetImageSize().cy, 24);
    HDC screen = ::GetDC(nullptr);
    // As wide as one image, so each Add appends exactly one. The image list copies the pixels,
    // which leaves the bitmap for the test to delete.
    HBITMAP picture = ::CreateCompatibleBitmap(screen, 32, 24);
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(images.Add(picture, static_cast<HBITMAP>(nullptr)), 0);
    EXPECT_EQ(images.Add(picture, static_cast<HBITMAP>(nullptr)), 1);
    EXPECT_TRUE(images.Replace(1, picture, nullptr));
    EXPECT_TRUE(images.Remove(0));
    EXPECT_EQ(images.GetImageCount(), 1);
    EXPECT_TRUE(images.SetImageCount(4));
    EXPECT_EQ(images.GetImageCount(), 4);
    // An index of -1 removes all images at once.
    EXPECT_TRUE(images.Remove(-1));
    EXPECT_EQ(images.GetImageCount(), 0);
    ::DeleteObject(picture);
    CImageList none;
    EXPECT_EQ(none.GetImageSize().cx, 0);
}
} // namespace CFormAndListViewTests
