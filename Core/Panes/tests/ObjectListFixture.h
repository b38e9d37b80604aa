// What the object list tests share: a screen opened in the Seva main frame over the installed
// screen-object library, grid-frame manager and project database (ScreenViewHost), with the resource
// library's forms, so that the frame's own object list pane makes the real view and the screen's frame
// attaches it as in the program; string resources that name each text by its number; and helpers
// that drive the list with the window messages a user's clicks and keys give.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CBCGPDockingControlBar.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "ScreenViewHost.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/ScreenDocumentMessages.h"
#include "Screens/CSevaScreenView.h"

inline std::shared_ptr<FigureRecord> RectangleAt(RECT box)
{
    auto record = std::make_shared<RectangleFigureRecord>();
    record->m_TypeCode = TYPE_RECTANGLE;
    record->m_StartPoint = CPoint(box.left, box.top);
    record->m_EndPoint = CPoint(box.right, box.bottom);
    record->m_LineColour = RGB(255, 0, 0);
    record->m_FillPattern = 1;
    record->m_LineWidth = 1;
    return record;
}

inline std::shared_ptr<FigureRecord> TextAt(RECT box, const char* text)
{
    auto record = std::make_shared<TextFigureRecord>();
    record->m_TypeCode = TYPE_TEXT;
    record->m_StartPoint = CPoint(box.left, box.top);
    record->m_EndPoint = CPoint(box.right, box.bottom);
    record->m_FigureText = text;
    return record;
}

template <class Record> std::shared_ptr<FigureRecord> PartAt(int32_t type, RECT box)
{
    auto record = std::make_shared<Record>();
    record->m_TypeCode = type;
    record->m_StartPoint = CPoint(box.left, box.top);
    record->m_EndPoint = CPoint(box.right, box.bottom);
    return record;
}

class ObjectListFixture : public ::testing::Test
{
protected:
    static constexpr uint32_t kScreenKey = 71;

    void SetUp() override
    {
        m_resources = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_resources, nullptr);
        m_ownResources = AfxGetResourceHandle();
        AfxSetResourceHandle(m_resources);
        ASSERT_TRUE(m_views.Start({0, 0, 1000, 760}));
        m_strings.SetScript(
            [](UINT message, WPARAM number, LPARAM text)
            {
                if (message == WM_STR_GET_MESSAGE_TEXT)
                    reinterpret_cast<CString*>(text)->Format("message %u", static_cast<unsigned>(number));
                else if (message == WM_STR_GET_UI_TEXT)
                    reinterpret_cast<CString*>(text)->Format("ui %u", static_cast<unsigned>(number));
                return LRESULT(1);
            });
        Register(SLOT_STRING_RESOURCES, m_strings.Handle());
    }
    void TearDown() override
    {
        m_views.Stop();
        AfxSetResourceHandle(m_ownResources);
        if (m_resources != nullptr)
            ::FreeLibrary(m_resources);
    }
    static void Register(int slot, HWND window)
    {
        SendToSlot(SLOT_HUB, WM_HUB_REGISTER_SLOT, static_cast<WPARAM>(slot),
                   reinterpret_cast<LPARAM>(window));
    }
    // The handle the device manager in its slot registers for an address text; 0 when refused.
    static uint32_t RegisterAddress(const char* text)
    {
        AddressTextRequest request;
        request.m_AddressText = text;
        uint32_t handle = 0;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&handle));
        return handle;
    }

    // Opens the screen; the object list attached to it, null when either failed.
    CScreenEntitiesTextView* Open(ScreenViewHost::Records records, int32_t kind = 0, int32_t number = 5)
    {
        m_views.SetScreenObjects(kScreenKey, std::move(records));
        ScreenFileRequest record;
        record.m_OwnerKey = kScreenKey;
        record.ScreenKind() = kind;
        record.ScreenNumber() = number;
        record.m_Title = "Tank";
        m_views.SetScreenRecord(kScreenKey, record);
        m_screen = m_views.Open(record);
        if (m_screen == nullptr)
            return nullptr;
        m_list = dynamic_cast<CScreenEntitiesTextView*>(
            m_views.Frame()->GetPaneView(CSevaMainFrame::PaneView::ObjectText));
        // The user shows the object list's pane.
        if (auto* pane =
                m_list != nullptr ? dynamic_cast<CBCGPDockingControlBar*>(m_list->GetParent()) : nullptr)
            pane->ShowControlBar(TRUE, FALSE, TRUE);
        return m_list;
    }
    // The columns a user chose in the settings sheet, as the main frame relays them.
    void ShowColumns(std::vector<DWORD> kinds)
    {
        OrderedIndexSetting settings;
        settings.m_Order.RemoveAll();
        for (DWORD kind : kinds)
            settings.m_Order.Add(kind);
        ASSERT_EQ(m_list->SendMessage(WM_TEXTVIEW_SET_COLUMNS, 0, reinterpret_cast<LPARAM>(&settings)), 1);
    }
    CScreenDocBase& Document() const { return *m_screen->GetScreenDocument(); }
    CTextViewGridCtrl& List() const { return m_list->List(); }
    int Rows() const { return List().GetItemCount(); }
    std::string Cell(int row, int column) const
    {
        return static_cast<LPCSTR>(List().GetItemText(row, column));
    }
    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> cells;
        for (int row = 0; row < Rows(); ++row)
            cells.push_back(Cell(row, column));
        return cells;
    }
    std::vector<int> SelectedRows() const
    {
        std::vector<int> rows;
        for (int row = List().GetNextItem(-1, LVNI_SELECTED); row != -1;
             row = List().GetNextItem(row, LVNI_SELECTED))
            rows.push_back(row);
        return rows;
    }
    // The references of the document's list, markers included, in order.
    std::vector<uint32_t> Entries() const
    {
        std::vector<uint32_t> references;
        const CObjectGroupList& objects = *Document().GetObjectList();
        for (int index = 0; index < objects.GetItemCount(); ++index)
        {
            CObjectGroupItem item;
            objects.GetAt(index, item);
            references.push_back(item.GetReference());
        }
        return references;
    }
    std::vector<uint32_t> SelectedReferences() const
    {
        std::vector<uint32_t> references;
        const CObjectGroupList& selection = Document().GetSelection();
        for (int index = 0; index < selection.GetItemCount(); ++index)
            references.push_back(selection.GetObjectReference(index));
        return references;
    }
    uint32_t ReferenceOfRow(int row) const { return m_list->RowRecord(row)->reference; }
    // A left click on a cell of the list, as the mouse gives it.
    void ClickCell(int row, int column, UINT flags = 0)
    {
        CRect cell;
        List().GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        const CPoint at(cell.left + 4, cell.CenterPoint().y);
        List().SendMessage(WM_LBUTTONDOWN, flags | MK_LBUTTON, MAKELPARAM(at.x, at.y));
        List().SendMessage(WM_LBUTTONUP, flags, MAKELPARAM(at.x, at.y));
        Pump();
    }
    static void Pump()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    // A double click on a cell, as the mouse gives it after the click that made the cell current.
    void DoubleClickCell(int row, int column)
    {
        ClickCell(row, column);
        CRect cell;
        List().GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        const CPoint at(cell.left + 4, cell.CenterPoint().y);
        List().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        List().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        Pump();
    }
    void Command(UINT id) { m_list->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    ScreenViewHost m_views{400, 300};
    RecordingWindow m_strings;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_resources = nullptr;
    HINSTANCE m_ownResources = nullptr;
    CSevaScreenView* m_screen = nullptr;
    CScreenEntitiesTextView* m_list = nullptr;
};
