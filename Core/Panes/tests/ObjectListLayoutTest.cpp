// The object list's column layout: kept in section "OBJECT_LIST" of the model's settings file through
// the core (1091 at the first initial update, 1092 at the detach), its lookups by kind, and a section
// that holds junk.
#include <string>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "ObjectListFixture.h"
#include "Panes/ObjectListLayout.h"

class ObjectListLayoutTest : public ObjectListFixture
{
protected:
    // The model's settings file, as the core names it.
    std::string SettingsFile() const
    {
        int32_t model = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
        CString folder;
        CString name;
        SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(model),
                   reinterpret_cast<LPARAM>(&name));
        std::string path = static_cast<LPCSTR>(folder);
        if (!path.empty() && path.back() != '\\')
            path += '\\';
        return path + static_cast<LPCSTR>(name);
    }
    std::string Stored(const char* key) const
    {
        char text[256] = "";
        ::GetPrivateProfileStringA("OBJECT_LIST", key, "", text, sizeof text, SettingsFile().c_str());
        return text;
    }
    // A second object list, made and attached as the docking bar and the screen frame make it.
    CScreenEntitiesTextView* AttachNewView()
    {
        m_parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, 0);
        auto* view = new CScreenEntitiesTextView;
        if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 480, 380), &m_parent,
                          AFX_IDW_PANE_FIRST))
            return nullptr;
        Document().AddView(view);
        view->SendMessage(WM_PANE_REFRESH, 0, 0);
        return view;
    }
    void TearDown() override
    {
        if (m_parent.GetSafeHwnd() != nullptr)
            m_parent.DestroyWindow();
        ObjectListFixture::TearDown();
    }
    CWnd m_parent;
};

TEST_F(ObjectListLayoutTest, TheLayoutIsSavedOnDetachAndReadByTheNextViewsFirstUpdate)
{
    ASSERT_NE(Open({RectangleAt({10, 10, 50, 40})}), nullptr);
    ShowColumns({OBJCOL_KIND, OBJCOL_NAME, OBJCOL_TEXT});
    List().SetColumnWidth(0, 33);
    List().SetColumnWidth(2, 123);
    ASSERT_EQ(m_list->SendMessage(WM_TEXTVIEW_DETACH, 0, 0), 1);
    EXPECT_EQ(Stored("VISIBLE"), "1,0,8");
    EXPECT_EQ(Stored("WIDTHS"), "33,60,123,60");
    EXPECT_EQ(Rows(), 0) << "the detached view keeps no rows";

    CScreenEntitiesTextView* next = AttachNewView();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->List().m_header.GetItemCount(), 4);
    EXPECT_EQ(next->List().GetColumnWidth(2), 123);
    EXPECT_EQ(next->Layout().ColumnKind(2), OBJCOL_TEXT);
    EXPECT_EQ(next->List().GetItemCount(), 1);
}

TEST_F(ObjectListLayoutTest, ASectionOfJunkGivesColumnsThatMatchTheirKindsAndNoWidthPastTheColumns)
{
    ASSERT_NE(Open({RectangleAt({10, 10, 50, 40})}), nullptr);
    const std::string file = SettingsFile();
    ::WritePrivateProfileStringA("OBJECT_LIST", "VISIBLE", "2,x9,99,-4,0", file.c_str());
    ::WritePrivateProfileStringA("OBJECT_LIST", "WIDTHS", "40,41,42,43,44,45,46,47,48,49", file.c_str());
    CScreenEntitiesTextView* next = AttachNewView();
    ASSERT_NE(next, nullptr);
    const int columns = next->List().m_header.GetItemCount();
    EXPECT_EQ(columns, next->Layout().VisibleCount() + 1);
    for (int column = 1; column < columns; ++column)
        EXPECT_EQ(next->List().GetColumnWidth(column), 40 + column);
    EXPECT_EQ(next->Layout().ColumnKind(0), OBJCOL_ADDRESS);
    for (int column = 1; column < columns; ++column)
    {
        char header[64] = "";
        HDITEMA item = {};
        item.mask = HDI_TEXT;
        item.pszText = header;
        item.cchTextMax = sizeof header;
        next->List().m_header.SendMessage(HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
        const int32_t kind = next->Layout().KindOfListColumn(column);
        EXPECT_EQ(std::string(header).empty(), kind < 0 || kind >= kObjectColumnKindCount) << "column " << column;
    }
    EXPECT_EQ(next->List().GetItemCount(), 1);
}

TEST(ObjectListLayoutLookupTest, LookupsByKind)
{
    ObjectListLayout layout;
    for (DWORD kind : {OBJCOL_NAME, OBJCOL_TEXT, OBJCOL_SECURITY_2, OBJCOL_TEXT})
        layout.VisibleKinds().Add(kind);
    EXPECT_EQ(layout.TextColumn(), 2) << "the first one counts";
    EXPECT_EQ(layout.MessageNumberColumn(), 5) << "not shown: past the last column";
    EXPECT_EQ(layout.Security1Column(), -1);
    EXPECT_EQ(layout.Security2Column(), 3);
    EXPECT_EQ(layout.KindOfListColumn(0), -1) << "the row numbers";
    EXPECT_EQ(layout.KindOfListColumn(9), -1);
    CDWordArray dropped;
    dropped.Add(1);
    dropped.Add(7); // past the end: ignored
    layout.RemovePositions(dropped);
    EXPECT_EQ(layout.VisibleCount(), 3);
    EXPECT_EQ(layout.ColumnKind(1), OBJCOL_SECURITY_2);
    EXPECT_EQ(ColumnHeaderTextNumber(OBJCOL_VISIBLE_TRIGGER), 5472u);
    EXPECT_EQ(ColumnHeaderTextNumber(11), 0u);
}
