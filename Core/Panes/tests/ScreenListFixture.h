// What the screen list tests share: a project manager stand-in in its slot that lists a table of
// screens with a solid-colour thumbnail each and answers the screen requests the pane sends from that
// table; the core's settings and lookups; string resources that name each text by its number; the
// resource library's menu and keys; and the pane itself in a framework window, so that its control's
// notices reach it as they do in the docking pane.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Panes/CScreenListView.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenListRecord.h"
#include "WorkspaceHost.h"

// One row of the table behind the fake project manager. The handlers read the row when a request
// arrives, so a test can change a field between two refreshes and the next request sees it.
struct ListedScreen
{
    uint32_t key;
    int32_t kind; // 0 base, 1 popup
    int32_t number;
    std::string name;
    COLORREF colour = RGB(200, 0, 0); // the thumbnail's one colour
    // Given out as the provisional mark in the list and as the answer to the screen bit request.
    // While nonzero, the row's number counts as free in NumberUsed; a renumbering sets it back to
    // 0.
    int32_t invalid = 0;
    // Decides only what an activation request answers. Recording an open request does not set it,
    // so a test that wants the screen open afterwards must set it itself.
    bool open = false;
    bool withThumbnail = true;
};

// Plays the project manager: requests reach Answer through the window's script, are served from
// the public table, and those that change or open something are also recorded for the test to
// check. The script captures this, so the object must outlive any message sent to its window.
class FakeScreenList
{
public:
    FakeScreenList() { m_window.SetScript([this](UINT m, WPARAM w, LPARAM l) { return Answer(m, w, l); }); }
    ~FakeScreenList() { DropThumbnails(); }

    RecordingWindow& Window() { return m_window; }
    std::vector<ListedScreen> screens;
    // Only its parity matters to the thumbnails: an even value makes them 96 by 72, an odd one 72
    // by 96.
    int32_t orientation = 0;
    // The records of the renumbering requests (107) and the names of WM_PM_SET_SCREEN_NAME, in order.
    std::vector<ScreenFileRequest> renumbered;
    std::vector<std::string> renamed;
    std::vector<uint32_t> opened;

    // Returns the first row with the key, or null. The pointer goes into the vector, so adding or
    // removing screens can leave it dangling.
    ListedScreen* Find(uint32_t key)
    {
        for (ListedScreen& screen : screens)
            if (screen.key == key)
                return &screen;
        return nullptr;
    }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_LIST_ALL_SCREENS:
            return List(*reinterpret_cast<ScreenListRecord*>(lParam));
        case WM_PM_GET_SCREEN_THUMBNAIL:
            return Thumbnail(static_cast<uint32_t>(wParam), reinterpret_cast<HBITMAP*>(lParam));
        case WM_PM_GET_ORIENTATION:
            *reinterpret_cast<int32_t*>(lParam) = orientation;
            return 1;
        case WM_PM_GET_SCREEN_TITLE_FONT:
        {
            auto* font = reinterpret_cast<LOGFONTA*>(lParam);
            *font = LOGFONTA{};
            // The rest of the font stays zeroed, including the height, for which GDI picks its
            // default.
            font->lfCharSet = SHIFTJIS_CHARSET;
            lstrcpyA(font->lfFaceName, "Courier New");
            return 1;
        }
        case WM_PM_GET_SCREEN_BIT:
            if (ListedScreen* screen = Find(static_cast<uint32_t>(wParam)))
                *reinterpret_cast<int32_t*>(lParam) = screen->invalid;
            // The result says whether the key is known, while the bit itself travels through
            // lParam. A valid screen thus gives 1 with a 0 written, and an unknown key gives 0
            // with nothing written.
            return Find(static_cast<uint32_t>(wParam)) != nullptr;
        case WM_PM_ACTIVATE_SCREEN:
        {
            ListedScreen* screen = Find(static_cast<uint32_t>(wParam));
            return screen != nullptr && screen->open ? 1 : 0;
        }
        case WM_PM_GET_SCREEN_RECORD:
            return Record(static_cast<uint32_t>(wParam), *reinterpret_cast<ScreenFileRequest*>(lParam));
        case WM_PM_SCREEN_NUMBER_EXISTS:
            // The kind comes in wParam by value, but lParam points to the number instead of
            // holding it.
            return NumberUsed(static_cast<int32_t>(wParam), *reinterpret_cast<int32_t*>(lParam));
        case WM_PM_SCREEN_LIST_COMMAND:
            return Renumber(wParam, lParam);
        case WM_PM_SET_SCREEN_NAME:
            // Recorded before the lookup, so a rename for an unknown key still shows up in the
            // list.
            renamed.emplace_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
            if (ListedScreen* screen = Find(static_cast<uint32_t>(wParam)))
                screen->name = renamed.back();
            return 1;
        case WM_PM_OPEN_SCREEN_AND_NOTIFY:
            opened.push_back(static_cast<uint32_t>(wParam));
            return 1;
        default:
            return 0;
        }
    }
    // Hands out addresses of entries that stay owned here. Clearing first frees the previous
    // answer's entries, so a receiver may use them only until the next list request.
    LRESULT List(ScreenListRecord& list)
    {
        m_listed.clear();
        for (const ListedScreen& screen : screens)
        {
            auto entry = std::make_unique<ScreenViewInfo>();
            entry->m_ScreenKey = screen.key;
            entry->m_ScreenKind = static_cast<uint32_t>(screen.kind);
            entry->m_ScreenNumber = screen.number;
            entry->m_Title = screen.name.c_str();
            entry->m_Provisional = screen.invalid;
            // The width depends on the kind, 640 for a base screen and 641 for a popup, so a test
            // can tell from the size which entry it came from.
            entry->m_Size = {640 + screen.kind, 480};
            list.Entries().Add(reinterpret_cast<DWORD_PTR>(entry.get()));
            // Moving the pointer does not move the entry, so the address added to the list just
            // before stays good.
            m_listed.push_back(std::move(entry));
        }
        return 1;
    }
    LRESULT Thumbnail(uint32_t key, HBITMAP* target)
    {
        ListedScreen* screen = Find(key);
        if (screen == nullptr || !screen->withThumbnail)
            return 0;
        // The first request for a key inserts a null handle here. Being a reference, the
        // assignment below stores the new bitmap in the map, which keeps ownership of it.
        HBITMAP& bitmap = m_thumbnails[key];
        if (bitmap != nullptr)
            ::DeleteObject(bitmap);
        // Drawn afresh at each request so that a changed colour or orientation takes effect. The
        // handle given out earlier for the same key is deleted by then.
        bitmap = SolidBitmap(screen->colour);
        *target = bitmap;
        return 1;
    }
    HBITMAP SolidBitmap(COLORREF colour) const
    {
        const int width = orientation % 2 == 0 ? 96 : 72;
        const int height = orientation % 2 == 0 ? 72 : 96;
        HDC screen = ::GetDC(nullptr);
        HDC memory = ::CreateCompatibleDC(screen);
        // Made to match the screen's DC, because a new memory DC holds a monochrome bitmap and a
        // match to that would lose the colour.
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        HBRUSH brush = ::CreateSolidBrush(colour);
        RECT all = {0, 0, width, height};
        ::FillRect(memory, &all, brush);
        ::DeleteObject(brush);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
        // The caller owns the bitmap. It has been selected out of the memory DC, which it must be
        // before another DC can select it.
        return bitmap;
    }
    // Fills these four fields and leaves the others as the caller set them; an unknown key leaves
    // the whole record untouched.
    LRESULT Record(uint32_t key, ScreenFileRequest& record)
    {
        ListedScreen* screen = Find(key);
        if (screen == nullptr)
            return 0;
        record.m_OwnerKey = key;
        record.m_ScreenKind = screen->kind;
        record.m_ScreenNumber = screen->number;
        record.m_Title = screen->name.c_str();
        return 1;
    }
    // A number is taken only within its own kind and only by a valid screen: base 5 does not block
    // popup 5, and a base 5 marked invalid leaves base 5 free.
    LRESULT NumberUsed(int32_t kind, int32_t number)
    {
        for (const ListedScreen& screen : screens)
            if (screen.kind == kind && screen.number == number && screen.invalid == 0)
                return 1;
        return 0;
    }
    // Takes only the pane's renumbering command; others answer 0 and leave no record. The request
    // is copied into the record first, then applied to the row, so the next refresh lists the new
    // number and name.
    LRESULT Renumber(WPARAM wParam, LPARAM lParam)
    {
        if (wParam != PM_RENUMBER_FROM_PANE)
            return 0;
        const auto& request = *reinterpret_cast<const ScreenFileRequest*>(lParam);
        renumbered.push_back(request);
        if (ListedScreen* screen = Find(request.m_OwnerKey))
        {
            screen->number = request.m_ScreenNumber;
            screen->name = static_cast<LPCSTR>(request.m_Title);
            screen->invalid = 0;
        }
        return 1;
    }
    void DropThumbnails()
    {
        for (auto& [key, bitmap] : m_thumbnails)
            ::DeleteObject(bitmap);
        m_thumbnails.clear();
    }

    RecordingWindow m_window;
    std::vector<std::unique_ptr<ScreenViewInfo>> m_listed;
    std::map<uint32_t, HBITMAP> m_thumbnails;
};

class ScreenListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_core.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerCore(m, w, l); });
        m_strings.SetScript(
            [](UINT message, WPARAM number, LPARAM text)
            {
                // The number becomes the text, so number 12 reads "message 12" or "ui 12" and a
                // test can tell both which text was asked for and from which table.
                if (message == WM_STR_GET_MESSAGE_TEXT)
                    TextAt(text).Format("message %u", static_cast<unsigned>(number));
                else if (message == WM_STR_GET_UI_TEXT)
                    TextAt(text).Format("ui %u", static_cast<unsigned>(number));
                return LRESULT(1);
            });
        m_host.Register(SLOT_CORE, m_core);
        m_host.Register(SLOT_PROJECT_MANAGER, m_screens.Window());
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        // Loaded as a data file, so its resources can be read without any of its code running.
        m_resources = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_resources, nullptr);
        m_ownResources = AfxGetResourceHandle();
        // MFC looks resources up through this handle, so it must be set before a pane is made; the
        // former handle is kept for TearDown.
        AfxSetResourceHandle(m_resources);
        m_parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 700, 500, nullptr, 0);
    }
    void TearDown() override
    {
        // Goes first because it destroys the pane too, and the pane may still need its resources
        // and the slots' answers while closing. After this m_view dangles.
        m_parent.DestroyWindow();
        AfxSetResourceHandle(m_ownResources);
        // Null when the load failed, since TearDown runs even after a fatal failure in SetUp.
        if (m_resources != nullptr)
            ::FreeLibrary(m_resources);
        for (int slot : {SLOT_CORE, SLOT_PROJECT_MANAGER, SLOT_STRING_RESOURCES})
            m_host.Process().Table().RegisterSlot(slot, nullptr);
    }

    // A pane made as the docking bar makes it, the view deleting itself with its window.
    CScreenListView& MakePane()
    {
        auto* view = new CScreenListView;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this method
        // has to return the view.
        EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 680, 480), &m_parent,
                                 AFX_IDW_PANE_FIRST));
        m_view = view;
        return *view;
    }
    // A refresh as the main frame sends it, with the sort the pane posts to itself, and the drawing of
    // the items in sight that follows it.
    void Refresh(WPARAM wParam = 1)
    {
        ASSERT_EQ(m_view->SendMessage(WM_CORE_PANE_VIEW_REFRESH, wParam, 0), 1);
        // Runs the posted sort before painting, so that the items are drawn in their final order;
        // the second call handles whatever the painting posted.
        Pump();
        m_view->UpdateWindow();
        Pump();
    }
    // Empties the queue for the view and its child windows without waiting. Messages are
    // dispatched directly, so MFC's PreTranslateMessage is not called and no character messages
    // are made from keys.
    void Pump()
    {
        MSG msg;
        while (::PeekMessageA(&msg, m_view->m_hWnd, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (int item = 0; item < m_view->GetListCtrl().GetItemCount(); ++item)
            labels.emplace_back(static_cast<LPCSTR>(m_view->GetListCtrl().GetItemText(item, 0)));
        return labels;
    }
    // The item data is the address of the pane's own record, so the reference lasts only as long
    // as that item does. The index must exist, as the control gives 0 for others.
    const PaneItemRecord& RecordOf(int item) const
    {
        return *reinterpret_cast<const PaneItemRecord*>(m_view->GetListCtrl().GetItemData(item));
    }
    // Gives -1 for a key that is not shown. A sort can move items, so look the index up again
    // after a refresh.
    int ItemOfKey(uint32_t key) const
    {
        for (int item = 0; item < m_view->GetListCtrl().GetItemCount(); ++item)
            if (RecordOf(item).m_ScreenKey == key)
                return item;
        return -1;
    }
    // The colour in the middle of the image an item shows.
    COLORREF ImageColourOf(int item) const
    {
        LVITEMA query = {};
        query.mask = LVIF_IMAGE;
        query.iItem = item;
        m_view->GetListCtrl().GetItem(&query);
        HDC screen = ::GetDC(nullptr);
        HDC memory = ::CreateCompatibleDC(screen);
        HBITMAP canvas = ::CreateCompatibleBitmap(screen, 8, 8);
        ::ReleaseDC(nullptr, screen);
        HGDIOBJ old = ::SelectObject(memory, canvas);
        const SIZE size = m_view->GetThumbnails().GetImageSize();
        // the image's middle drawn at the canvas's corner
        ImageList_DrawEx(m_view->GetThumbnails().GetSafeHandle(), query.iImage, memory, -size.cx / 2, -size.cy / 2,
                         0, 0, CLR_NONE, CLR_NONE, ILD_NORMAL);
        // With a 96 by 72 image drawn at (-48, -36), the canvas's pixel (0, 0) is the image's
        // pixel (48, 36).
        const COLORREF colour = ::GetPixel(memory, 0, 0);
        ::SelectObject(memory, old);
        ::DeleteObject(canvas);
        ::DeleteDC(memory);
        return colour;
    }
    // A left click or double click on an item, as the mouse would give it.
    POINT CentreOf(int item) const
    {
        CRect icon;
        // The rectangle is in client coordinates of the list control, which is the view's own
        // window, so its centre can go straight into a mouse message sent to the view.
        m_view->GetListCtrl().GetItemRect(item, &icon, LVIR_ICON);
        return {icon.CenterPoint().x, icon.CenterPoint().y};
    }
    void Click(int item) { ClickAt(CentreOf(item)); }
    void ClickAt(POINT point)
    {
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    // Sends the full sequence Windows gives: down, up, double click, up. The centre is read again
    // after the first click in case that click moved the item.
    void DoubleClick(int item)
    {
        Click(item);
        const POINT point = CentreOf(item);
        m_view->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    // The two settings are read from the members at each request, so a test can change them before
    // a refresh. Help numbers 99 and 110 give 204614 and 5007; any other gives 0 with nothing
    // written.
    LRESULT AnswerCore(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_CORE_GET_VALUE && wParam == WSV_THUMBNAIL)
            *reinterpret_cast<int32_t*>(lParam) = thumbnailSetting;
        else if (message == WM_CORE_GET_VALUE && wParam == WSV_THUMBNAIL_ZOOM)
            *reinterpret_cast<int32_t*>(lParam) = zoom;
        else if (message == WM_CORE_GET_HELP_CONTEXT && (wParam == 99 || wParam == 110))
            *reinterpret_cast<int32_t*>(lParam) = wParam == 99 ? 204614 : 5007;
        else if (message == WM_CORE_GET_HELP_CONTEXT)
            return 0;
        return 1;
    }

    WorkspaceHost m_host;
    RecordingWindow m_core;
    RecordingWindow m_strings;
    FakeScreenList m_screens;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_resources = nullptr;
    HINSTANCE m_ownResources = nullptr;
    CWnd m_parent;
    // Not owned: the view deletes itself when its window is destroyed. A second MakePane points
    // the helpers at the newer pane.
    CScreenListView* m_view = nullptr;
    int32_t thumbnailSetting = 1;
    int32_t zoom = 0;
};
