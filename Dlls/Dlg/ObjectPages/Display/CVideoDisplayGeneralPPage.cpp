#include "ObjectPages/Display/CVideoDisplayGeneralPPage.h"

#include <commctrl.h>

#include <cstring>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CVideoDisplayGeneralPPage, CPartGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 204696;
constexpr int kNameLength = 20;
constexpr WPARAM kVideoUpdate = 169;
// page list 5286 (places from 0): the Option page (3) only in the detail view, before Comment (2)
const std::vector<int> kDetailOnlyPlaces = {3};
constexpr int kCommentPlace = 2;
constexpr int kChoiceButtons[4] = {IDC_VIDEOGEN_SOURCE_1, IDC_VIDEOGEN_SOURCE_2, IDC_VIDEOGEN_SOURCE_3,
                                   IDC_VIDEOGEN_SOURCE_4};
constexpr int kNumberWidth = 40;
constexpr int kNameWidth = 162;
const BYTE kColumnTypes[2] = {50, 49};
constexpr int32_t kNoEntry = -1;
const std::initializer_list<int> kEntryControls = {IDC_VIDEOGEN_ENTRY, IDC_VIDEOGEN_ENTRY_LABEL, IDC_VIDEOGEN_ENTRY_SPIN,
                                                   IDC_VIDEOGEN_ENTRY_CHOOSE};
const std::initializer_list<int> kListControls = {IDC_VIDEOGEN_LIST, IDC_VIDEOGEN_ADD, IDC_VIDEOGEN_DELETE, IDC_VIDEOGEN_UP,
                                                  IDC_VIDEOGEN_DOWN, IDC_VIDEOGEN_LIST_FRAME};
} // namespace

CVideoDisplayGeneralPPage::CVideoDisplayGeneralPPage() : CVideoDisplayGeneralPPage(nullptr) {}

CVideoDisplayGeneralPPage::CVideoDisplayGeneralPPage(VideoDisplayRecord* record)
    : CPartGeneralPage(IDD_SEVA_VIDEO_GENERAL, record, kDetailOnlyPlaces, kCommentPlace)
{
    if (record != nullptr)
        ReadSettings();
}

CVideoDisplayGeneralPPage::~CVideoDisplayGeneralPPage() = default;

bool CVideoDisplayGeneralPPage::IsValidEntry(const SizeLimitsSetting& settings, int number)
{
    if (number < 1 || number > kHighestEntry || number > settings.m_Entries.GetSize())
        return false;
    const SizeLimitEntry& entry = settings.m_Entries[number - 1];
    return entry.m_Number != kNoEntry && !entry.m_FileName.IsEmpty();
}

// The list's eight 16-bit numbers are the record's sixteen settings bytes, low byte first.
CVideoDisplayGeneralPPage::EntryList CVideoDisplayGeneralPPage::ListOf(const VideoDisplayRecord& record)
{
    EntryList list = {};
    for (int i = 0; i < kListLength; ++i)
        list[i] = static_cast<uint16_t>(record.m_SettingsBlock[2 * i] | (record.m_SettingsBlock[2 * i + 1] << 8));
    return list;
}

void CVideoDisplayGeneralPPage::StoreList(VideoDisplayRecord& record, const EntryList& list)
{
    for (int i = 0; i < kListLength; ++i)
    {
        record.m_SettingsBlock[2 * i] = static_cast<uint8_t>(list[i] & 0xFF);
        record.m_SettingsBlock[2 * i + 1] = static_cast<uint8_t>(list[i] >> 8);
    }
}

WPARAM CVideoDisplayGeneralPPage::ApplyUpdateCode() const
{
    return Video() != nullptr && Video()->m_MultiObjectFlag == 1 ? 0 : kVideoUpdate;
}

void CVideoDisplayGeneralPPage::ReadSettings()
{
    SendToProjectManager(WM_PM_GET_SETTINGS_MEMBER, 0, reinterpret_cast<LPARAM>(&m_settings));
}

int CVideoDisplayGeneralPPage::Choice() const
{
    for (int i = 0; i < 4; ++i)
        if (m_choices[i])
            return i + 1;
    return 1;
}

BOOL CVideoDisplayGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    VideoDisplayRecord* video = Video();
    if (video == nullptr)
        return TRUE;
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_VIDEO_DISPLAY);
    ShowInitialView(0);
    if (video->m_CommentFlag == 1)
        ShowInitialView(1);
    ::SendDlgItemMessageA(m_hWnd, IDC_VIDEOGEN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_VIDEOGEN_NAME, video->m_KindName);
    const uint32_t flags[4] = {video->m_SourceChoice1, video->m_SourceChoice2, video->m_SourceChoice3, video->m_SourceChoice4};
    // a damaged record without exactly one choice opens with the first
    int set = 0;
    for (int i = 0; i < 4; ++i)
        set += flags[i] == 1 ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        m_choices[i] = set == 1 ? flags[i] == 1 : i == 0;
    GeneralPageSteps::SetNumber(*this, IDC_VIDEOGEN_ENTRY, static_cast<int>(video->m_EntryNumber));
    const uint32_t options[4] = {video->m_VideoOption1, video->m_VideoOption2, video->m_VideoOption3, video->m_VideoOption4};
    for (int i = 0; i < 4; ++i)
        GeneralPageSteps::Check(*this, IDC_VIDEOGEN_OPTION_1 + i, options[i] == 1);
    m_entries = ListOf(*video);
    FillHiddenList();
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_VIDEOGEN_LIST));
    CString face;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&face));
    m_list.SetOptionByte(1);
    m_list.InsertColumn(0, UiText(TXT_UI_VIDEOGEN_COLUMN_NUMBER), LVCFMT_LEFT, kNumberWidth);
    m_list.InsertColumn(1, UiText(TXT_UI_VIDEOGEN_COLUMN_NAME), LVCFMT_LEFT, kNameWidth);
    for (int column = 0; column < 2; ++column)
        m_list.SetCellFontName(face, column, 0);
    m_list.SetOptionByte(0);
    m_list.SetColumnTypes(kColumnTypes, 2);
    m_list.SetDrawMode(2);
    Refresh();
    FillList();
    GeneralPageSteps::SetSpinRange(*this, IDC_VIDEOGEN_ENTRY_SPIN, 1, kHighestEntry);
    const UDACCEL step = {1, 1};
    ::SendDlgItemMessageA(m_hWnd, IDC_VIDEOGEN_ENTRY_SPIN, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    return TRUE;
}

// The list the page never shows keeps its four sizes all the same.
void CVideoDisplayGeneralPPage::FillHiddenList()
{
    const HWND list = ::GetDlgItem(m_hWnd, IDC_VIDEOGEN_HIDDEN_LIST);
    for (int text : {TXT_UI_VIDEOGEN_SIZE_QUARTER, TXT_UI_REGTEXT_MAGNIFY_HALF, TXT_UI_REGTEXT_MAGNIFY_1,
                     TXT_UI_REGTEXT_MAGNIFY_2})
        ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
}

int CVideoDisplayGeneralPPage::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void CVideoDisplayGeneralPPage::SelectRow(int row)
{
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

void CVideoDisplayGeneralPPage::AddRow(int row, int number)
{
    CString text;
    text.Format("%d", number);
    m_list.InsertItem(row, text);
    m_list.SetItemText(row, 1, m_settings.m_Entries[number - 1].m_FileName);
}

// Rows stand for the list's positions in order: a position whose entry the settings do not hold is
// dropped, so that the stored list keeps no number it cannot show.
void CVideoDisplayGeneralPPage::FillList()
{
    m_list.DeleteAllItems();
    if (!m_choices[2])
        return;
    EntryList shown = {};
    int rows = 0;
    for (uint16_t number : m_entries)
        if (IsValidEntry(m_settings, number))
        {
            shown[rows] = number;
            AddRow(rows++, number);
        }
    m_entries = shown;
    if (rows > 0)
        SelectRow(0);
    ::InvalidateRect(m_list.GetSafeHwnd(), nullptr, TRUE);
    // the buttons follow the rows as the list's change notice would have them
    Refresh();
}

void CVideoDisplayGeneralPPage::Refresh()
{
    for (int i = 0; i < 4; ++i)
        GeneralPageSteps::Check(*this, kChoiceButtons[i], m_choices[i]);
    const int choice = Choice();
    if (choice != 3)
        m_entries.fill(0);
    GeneralPageSteps::Enable(*this, {IDC_VIDEOGEN_OPTION_3}, choice != 1);
    if (choice == 1)
        GeneralPageSteps::Check(*this, IDC_VIDEOGEN_OPTION_3, false);
    GeneralPageSteps::Enable(*this, {IDC_VIDEOGEN_OPTION_4}, choice == 2 || choice == 3);
    if (choice == 1)
        GeneralPageSteps::Check(*this, IDC_VIDEOGEN_OPTION_4, true);
    else if (choice == 4)
        GeneralPageSteps::Check(*this, IDC_VIDEOGEN_OPTION_4, false);
    GeneralPageSteps::Enable(*this, kEntryControls, choice == 2);
    if (choice == 2)
    {
        if (GeneralPageSteps::NumberOf(*this, IDC_VIDEOGEN_ENTRY) == 0)
            ::SetDlgItemTextA(m_hWnd, IDC_VIDEOGEN_ENTRY, "1");
    }
    else
        ::SetDlgItemTextA(m_hWnd, IDC_VIDEOGEN_ENTRY, "0");
    GeneralPageSteps::Enable(*this, kListControls, choice == 3);
    if (choice != 3)
        return;
    const int rows = m_list.GetItemCount();
    const int selected = SelectedRow();
    GeneralPageSteps::Enable(*this, {IDC_VIDEOGEN_ADD}, rows < kListLength);
    GeneralPageSteps::Enable(*this, {IDC_VIDEOGEN_DELETE}, rows >= 1);
    GeneralPageSteps::Enable(*this, {IDC_VIDEOGEN_UP}, selected != 0 && rows > 1);
    GeneralPageSteps::Enable(*this, {IDC_VIDEOGEN_DOWN}, selected + 1 != rows && rows != 1);
}

void CVideoDisplayGeneralPPage::ChoiceClicked(int choice)
{
    const bool checked = GeneralPageSteps::IsChecked(*this, kChoiceButtons[choice - 1]);
    for (int i = 0; i < 4; ++i)
        m_choices[i] = i == choice - 1 ? checked : false;
    if (choice != 3)
        m_list.DeleteAllItems();
    Refresh();
}

int CVideoDisplayGeneralPPage::ChooseThroughSettings()
{
    int32_t forChoice = 1;
    SendToProjectManager(WM_PM_SET_PROJECT_SETTING_F, 0, reinterpret_cast<LPARAM>(&forChoice));
    SendToProjectManager(WM_PM_MOVIE_SETTINGS_DIALOG, 0, 0);
    m_settings.m_ChosenEntry = kNoEntry;
    ReadSettings();
    return m_settings.m_ChosenEntry;
}

void CVideoDisplayGeneralPPage::AddEntry()
{
    const int rows = m_list.GetItemCount();
    if (rows >= kListLength)
        return;
    const int chosen = ChooseThroughSettings();
    if (IsValidEntry(m_settings, chosen))
    {
        m_entries[rows] = static_cast<uint16_t>(chosen);
        AddRow(rows, chosen);
        SelectRow(rows);
    }
    ::InvalidateRect(m_list.GetSafeHwnd(), nullptr, TRUE);
    Refresh();
}

void CVideoDisplayGeneralPPage::ExchangeRows(int first, int second)
{
    std::swap(m_entries[first], m_entries[second]);
    for (int row : {first, second})
    {
        const int number = m_entries[row];
        CString text;
        if (number != 0)
            text.Format("%d", number);
        m_list.SetItemText(row, 0, text);
        m_list.SetItemText(row, 1, number != 0 && IsValidEntry(m_settings, number) ? m_settings.m_Entries[number - 1].m_FileName : CString());
    }
}

void CVideoDisplayGeneralPPage::DeleteEntry()
{
    const int selected = SelectedRow();
    const int rows = m_list.GetItemCount();
    if (selected >= 0 && selected < kListLength)
    {
        m_entries[selected] = 0;
        if (selected == rows - 1)
        {
            m_list.DeleteItem(selected);
            if (selected > 0)
                SelectRow(selected - 1);
        }
        else
        {
            for (int row = selected; row + 1 < rows; ++row)
                ExchangeRows(row, row + 1);
            m_list.DeleteItem(rows - 1);
        }
    }
    Refresh();
}

void CVideoDisplayGeneralPPage::MoveEntry(int step)
{
    const int selected = SelectedRow();
    const int other = selected + step;
    if (selected >= 0 && other >= 0 && other < m_list.GetItemCount())
    {
        ExchangeRows(selected, other);
        m_list.SetItemState(selected, 0, LVIS_SELECTED | LVIS_FOCUSED);
        SelectRow(other);
        ::InvalidateRect(m_list.GetSafeHwnd(), nullptr, TRUE);
    }
    Refresh();
}

void CVideoDisplayGeneralPPage::ToggleDetail()
{
    const int detail = ToggleView();
    if (Video() != nullptr)
        Video()->m_CommentFlag = static_cast<uint32_t>(detail);
}

bool CVideoDisplayGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleDetail();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code != BN_CLICKED)
        return false;
    else if (id == IDC_VIDEOGEN_SOURCE_1 || id == IDC_VIDEOGEN_SOURCE_2 || id == IDC_VIDEOGEN_SOURCE_3 || id == IDC_VIDEOGEN_SOURCE_4)
        ChoiceClicked(id == IDC_VIDEOGEN_SOURCE_1 ? 1 : id == IDC_VIDEOGEN_SOURCE_2 ? 2 : id == IDC_VIDEOGEN_SOURCE_3 ? 3 : 4);
    else if (id == IDC_VIDEOGEN_ENTRY_CHOOSE)
    {
        const int chosen = ChooseThroughSettings();
        if (chosen != kNoEntry)
            GeneralPageSteps::SetNumber(*this, IDC_VIDEOGEN_ENTRY, chosen);
    }
    else if (id == IDC_VIDEOGEN_ADD)
        AddEntry();
    else if (id == IDC_VIDEOGEN_DELETE)
        DeleteEntry();
    else if (id == IDC_VIDEOGEN_UP || id == IDC_VIDEOGEN_DOWN)
        MoveEntry(id == IDC_VIDEOGEN_UP ? -1 : 1);
    else
        return false;
    return true;
}

BOOL CVideoDisplayGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_VIDEOGEN_LIST && header->code == LVN_ITEMCHANGED && Video() != nullptr)
        Refresh();
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CVideoDisplayGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    GeneralPageSteps::Show(*this, {IDC_VIDEOGEN_HIDDEN_LIST, IDC_VIDEOGEN_HIDDEN_LABEL}, false);
    return TRUE;
}

BOOL CVideoDisplayGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    if (Video() != nullptr)
        Video()->m_CommentFlag = IsDetail() ? 1 : 0;
    return TRUE;
}

BOOL CVideoDisplayGeneralPPage::OnApply()
{
    if (Video() == nullptr || !m_choices[1])
        return TRUE;
    const int number = GeneralPageSteps::NumberOf(*this, IDC_VIDEOGEN_ENTRY);
    if (!GeneralPageSteps::TextOf(*this, IDC_VIDEOGEN_ENTRY).IsEmpty() && number >= 1 && number <= kHighestEntry)
        return TRUE;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_VIDEOGEN_ENTRY_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_VIDEOGEN_ENTRY);
    return FALSE;
}

void CVideoDisplayGeneralPPage::CommitToRecord()
{
    VideoDisplayRecord* video = Video();
    if (video == nullptr || m_hWnd == nullptr)
        return;
    video->m_KindName = GeneralPageSteps::TextOf(*this, IDC_VIDEOGEN_NAME);
    video->m_SourceChoice1 = m_choices[0] ? 1 : 0;
    video->m_SourceChoice2 = m_choices[1] ? 1 : 0;
    video->m_EntryNumber = static_cast<uint32_t>(GeneralPageSteps::NumberOf(*this, IDC_VIDEOGEN_ENTRY));
    video->m_SourceChoice3 = m_choices[2] ? 1 : 0;
    video->m_SourceChoice4 = m_choices[3] ? 1 : 0;
    uint32_t* options[4] = {&video->m_VideoOption1, &video->m_VideoOption2, &video->m_VideoOption3, &video->m_VideoOption4};
    for (int i = 0; i < 4; ++i)
        *options[i] = GeneralPageSteps::IsChecked(*this, IDC_VIDEOGEN_OPTION_1 + i) ? 1 : 0;
    video->m_HiddenChoice = 0;
    video->m_CommentFlag = IsDetail() ? 1 : 0;
    StoreList(*video, m_entries);
}

void CVideoDisplayGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateVideoDisplayGeneralPage(void* record)
{
    return new CVideoDisplayGeneralPPage(static_cast<VideoDisplayRecord*>(record));
}
