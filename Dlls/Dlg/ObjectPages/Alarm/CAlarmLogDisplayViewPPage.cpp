#include "ObjectPages/Alarm/CAlarmLogDisplayViewPPage.h"

#include "CustomControls/CColorButton.h"
#include "CDC.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CommonPages/DesignShapeLocks.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Module.h"
#include "Choosers/PatternTable.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"

#include <commctrl.h>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CAlarmLogDisplayViewPPage, CPartPropertyPage)

namespace
{
constexpr int kPlaceLength = 3;
constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 240;
constexpr int kSmallestSide = 20;

// The colour buttons and the view field each edits: the frame shape's pair, the list area's pair, the
// plate and the extra colour. The frame is the list layer's, which is drawn, and kept in the screen
// file, in the OFF words, as the alarm list display's View page has them; the ON words are the area's.
struct ColourControl
{
    int button;
    uint32_t AlarmLogRecord::*field;
};
const ColourControl kColours[6] = {
    {IDC_ALOG_FLANGE_COLOUR, &AlarmLogRecord::m_Colour2},   {IDC_ALOG_FLANGE_COLOUR_2, &AlarmLogRecord::m_OffColour2},
    {IDC_ALOG_OFF_COLOUR, &AlarmLogRecord::m_Colour1},      {IDC_ALOG_OFF_COLOUR_2, &AlarmLogRecord::m_OnColour2},
    {IDC_ALOG_PLATE_COLOUR, &AlarmLogRecord::m_Colour3},    {IDC_ALOG_EXTRA_COLOUR, &AlarmLogRecord::m_ExtraColor},
};

// The four placement edits with their spins and the message text that names each.
struct PlaceControl
{
    int edit;
    int spin;
    int name;
};
constexpr PlaceControl kPlaces[4] = {{IDC_ALOG_PLACE_X, IDC_ALOG_PLACE_X_SPIN, TXT_MSG_ALOG_PLACE_X},
                                     {IDC_ALOG_PLACE_Y, IDC_ALOG_PLACE_Y_SPIN, TXT_MSG_ALOG_PLACE_Y},
                                     {IDC_ALOG_PLACE_W, IDC_ALOG_PLACE_W_SPIN, TXT_MSG_ALOG_PLACE_WIDTH},
                                     {IDC_ALOG_PLACE_H, IDC_ALOG_PLACE_H_SPIN, TXT_MSG_ALOG_PLACE_HEIGHT}};

// An edit's decimal value, -1 when it is empty.
int PlaceValue(CWnd& page, int edit)
{
    return GeneralPageSteps::TextOf(page, edit).IsEmpty() ? -1 : GeneralPageSteps::NumberOf(page, edit);
}

void SpinRange(HWND page, int spin, int& low, int& high)
{
    low = high = 0;
    ::SendDlgItemMessageA(page, spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
}
} // namespace

CAlarmLogDisplayViewPPage::CAlarmLogDisplayViewPPage(AlarmLogRecord* record)
    : CPartPropertyPage(IDD_SEVA_ALARM_LOG_VIEW, record)
{
}

CAlarmLogDisplayViewPPage::~CAlarmLogDisplayViewPPage()
{
    for (CColorButton* button : m_colours)
        delete button;
}

AlarmLogRecord& CAlarmLogDisplayViewPPage::Log() const
{
    return *static_cast<AlarmLogRecord*>(Record());
}

// The area shape takes the record's colours: the edits place the list area inside the design.
bool CAlarmLogDisplayViewPPage::PlacesArea() const
{
    return ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_ALOG_OFF_COLOUR)) != FALSE;
}

BOOL CAlarmLogDisplayViewPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Record() == nullptr)
        return TRUE;
    AlarmLogRecord& log = Log();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW, reinterpret_cast<WPARAM>(&log), 0);
    for (size_t i = 0; i < m_colours.size(); ++i)
    {
        m_colours[i] = new CColorButton(log.*kColours[i].field, 0);
        m_colours[i]->SubclassWindow(::GetDlgItem(m_hWnd, kColours[i].button));
    }
    GeneralPageSteps::Enable(*this, {IDC_ALOG_OFF_COLOUR, IDC_ALOG_OFF_COLOUR_2, IDC_ALOG_OFF_PATTERN}, false);
    LoadStyleButtons();
    ApplyDesignShapes();
    GeneralPageSteps::Check(*this, IDC_ALOG_EXTRA_COLOUR_ON, log.m_ExtraColorOn == 1);
    GeneralPageSteps::Enable(*this, {IDC_ALOG_EXTRA_COLOUR}, log.m_ExtraColorOn == 1);
    m_keys = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_SEVA_ALARM_LOG_VIEW_KEYS));
    SetPlacementSpins();
    for (const PlaceControl& place : kPlaces)
        ::SendDlgItemMessageA(m_hWnd, place.edit, EM_LIMITTEXT, kPlaceLength, 0);
    if (!PlacesArea())
        log.m_AreaHeight = static_cast<uint32_t>(log.m_EndPoint.y - log.m_StartPoint.y + 1);
    ShowPlacement(true);
    m_initialised = true;
    return TRUE;
}

void CAlarmLogDisplayViewPPage::ShowPlacement(bool withWidth)
{
    const AlarmLogRecord& log = Log();
    const bool area = PlacesArea();
    GeneralPageSteps::SetNumber(*this, IDC_ALOG_PLACE_X, area ? static_cast<int>(log.m_AreaX) : log.m_StartPoint.x);
    GeneralPageSteps::SetNumber(*this, IDC_ALOG_PLACE_Y, area ? static_cast<int>(log.m_AreaY) : log.m_StartPoint.y);
    if (withWidth)
        GeneralPageSteps::SetNumber(*this, IDC_ALOG_PLACE_W,
                                    area ? static_cast<int>(log.m_AreaWidth) : log.m_EndPoint.x - log.m_StartPoint.x + 1);
    GeneralPageSteps::SetNumber(*this, IDC_ALOG_PLACE_H, static_cast<int>(log.m_AreaHeight));
}

void CAlarmLogDisplayViewPPage::LoadStyleButtons()
{
    AlarmLogRecord& log = Log();
    for (size_t i = 0; i + 1 < m_colours.size(); ++i)
        m_colours[i]->Refresh(log.*kColours[i].field, TRUE);
    if (log.m_ExtraColorOn == 1)
        m_colours[5]->Refresh(log.m_ExtraColor, TRUE);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_FLANGE_PATTERN, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(PatternIcon(log.m_OffFillPattern)));
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_OFF_PATTERN, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(PatternIcon(log.m_OnFillPattern)));
    GeneralPageSteps::Enable(*this, {IDC_ALOG_FLANGE_PATTERN}, true);
}

void CAlarmLogDisplayViewPPage::ApplyDesignShapes()
{
    DesignShapeLocks::Apply(
        *this, Log(),
        {{"FLANGE_CMPLX",
          {{IDC_ALOG_FLANGE_COLOUR, IDC_ALOG_FLANGE_COLOUR_LABEL},
           {IDC_ALOG_FLANGE_COLOUR_2, IDC_ALOG_FLANGE_COLOUR_2_LABEL},
           {IDC_ALOG_FLANGE_PATTERN, IDC_ALOG_FLANGE_PATTERN_LABEL}}},
         {"OFF_CMPLX",
          {{IDC_ALOG_OFF_COLOUR, IDC_ALOG_OFF_COLOUR_LABEL},
           {IDC_ALOG_OFF_COLOUR_2, IDC_ALOG_OFF_COLOUR_2_LABEL},
           {IDC_ALOG_OFF_PATTERN, IDC_ALOG_OFF_PATTERN_LABEL}}},
         {"PLATE", {{IDC_ALOG_PLATE_COLOUR, IDC_ALOG_PLATE_COLOUR_LABEL}, {0, 0}, {0, 0}}}});
}

// The active screen's size from the main window; 320 x 240 when it gives none.
void CAlarmLogDisplayViewPPage::SetPlacementSpins()
{
    int32_t size[2] = {0, 0};
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size));
    m_width = size[0] != 0 && size[1] != 0 ? size[0] : kDefaultWidth;
    m_height = size[0] != 0 && size[1] != 0 ? size[1] : kDefaultHeight;
    const int ranges[4][2] = {{0, m_width - 1}, {0, m_height - 1}, {kSmallestSide, m_width}, {kSmallestSide, m_height}};
    for (int i = 0; i < 4; ++i)
    {
        GeneralPageSteps::SetSpinRange(*this, kPlaces[i].spin, ranges[i][0], ranges[i][1]);
        UDACCEL step = {0, 1};
        ::SendDlgItemMessageA(m_hWnd, kPlaces[i].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
}

void CAlarmLogDisplayViewPPage::DrawPreview()
{
    HWND preview = ::GetDlgItem(m_hWnd, IDC_ALOG_PREVIEW);
    if (preview == nullptr)
        return;
    HDC handle = ::GetDC(preview);
    CDC dc;
    dc.Attach(handle);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&m_viewOptions));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_PREVIEW, reinterpret_cast<WPARAM>(&Log()), reinterpret_cast<LPARAM>(&dc));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&m_viewOptions));
    dc.Detach();
    ::ReleaseDC(preview, handle);
}

void CAlarmLogDisplayViewPPage::OnColorButton(int index)
{
    HWND button = ::GetDlgItem(m_hWnd, kColours[index].button);
    CColorButton* control = m_colours[static_cast<size_t>(index)];
    if (control == nullptr || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    control->ChooseColor(1, 0, 0, 0);
    Log().*kColours[index].field = control->GetColor();
    control->Refresh(control->GetColor(), TRUE);
    DrawPreview();
}

void CAlarmLogDisplayViewPPage::OnPatternButton(bool off)
{
    uint32_t& field = off ? Log().m_OnFillPattern : Log().m_OffFillPattern;
    PatternChoice choice;
    choice.m_PatternNumber = static_cast<int32_t>(field);
    choice.m_ShowFlag = 1;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, reinterpret_cast<LPARAM>(&choice));
    if (choice.m_ChosenFlag == 0)
        return;
    ::SendDlgItemMessageA(m_hWnd, off ? IDC_ALOG_OFF_PATTERN : IDC_ALOG_FLANGE_PATTERN, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(choice.m_Icon));
    field = static_cast<uint32_t>(choice.m_PatternNumber);
    DrawPreview();
}

void CAlarmLogDisplayViewPPage::OnExtraColorCheck()
{
    const bool on = GeneralPageSteps::IsChecked(*this, IDC_ALOG_EXTRA_COLOUR_ON);
    Log().m_ExtraColorOn = on ? 1 : 0;
    GeneralPageSteps::Enable(*this, {IDC_ALOG_EXTRA_COLOUR}, on);
}

void CAlarmLogDisplayViewPPage::OnChooseDesign()
{
    AlarmLogRecord& log = Log();
    PartRepresentationRecord request(log);
    request.m_NumberEnabled = 0; // the copy leaves the 20-dot layout
    SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_DESIGN_NAME, reinterpret_cast<WPARAM>(&request), 0);
    const LRESULT answer =
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DESIGN_CHOOSER, reinterpret_cast<LPARAM>(&request));
    const uint32_t chosen = request.m_DesignNumbers[0];
    if (chosen != log.SecondDesignNumber())
    {
        log.SecondDesignNumber() = log.FirstDesignNumber() = chosen;
        SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(&log), 0);
        ApplyDesignShapes();
        OnExtraColorCheck();
    }
    if (answer == 1)
    {
        log.m_NumberEnabled = 0;
        log.m_Number = 0;
    }
    SetPlacementSpins();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    ::UpdateWindow(m_hWnd);
}

BOOL CAlarmLogDisplayViewPPage::OnSetActive()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        ShowPlacement(false);
        SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(&Log()), 0);
        ApplyDesignShapes();
        OnExtraColorCheck();
        SetPlacementSpins();
        DrawPreview();
    }
    return CPartPropertyPage::OnSetActive();
}

// Only numbers reach the record: an emptied edit keeps its field. The part keeps its size when its
// corner moves.
BOOL CAlarmLogDisplayViewPPage::OnKillActive()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnKillActive();
    AlarmLogRecord& log = Log();
    const int x = PlaceValue(*this, IDC_ALOG_PLACE_X);
    const int y = PlaceValue(*this, IDC_ALOG_PLACE_Y);
    const int h = PlaceValue(*this, IDC_ALOG_PLACE_H);
    if (PlacesArea())
    {
        if (x >= 0)
            log.m_AreaX = static_cast<uint32_t>(x);
        if (y >= 0)
            log.m_AreaY = static_cast<uint32_t>(y);
    }
    else if (x >= 0 && y >= 0)
    {
        const int dx = x - log.m_StartPoint.x;
        const int dy = y - log.m_StartPoint.y;
        log.m_StartPoint = CPoint(x, y);
        log.m_EndPoint = CPoint(log.m_EndPoint.x + dx, log.m_EndPoint.y + dy);
    }
    if (h >= 0)
        log.m_AreaHeight = static_cast<uint32_t>(h);
    return CPartPropertyPage::OnKillActive();
}

BOOL CAlarmLogDisplayViewPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    int values[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        values[i] = PlaceValue(*this, kPlaces[i].edit);
        int low = 0, high = 0;
        SpinRange(m_hWnd, kPlaces[i].spin, low, high);
        if (values[i] >= low && values[i] <= high)
            continue;
        CString range;
        range.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), low, high);
        AfxShowMessageBox(m_hWnd, MessageText(kPlaces[i].name) + "\n" + range, nullptr, MB_OK, 0);
        GeneralPageSteps::FocusAndSelect(*this, kPlaces[i].edit);
        return FALSE;
    }
    AlarmLogRecord& log = Log();
    if (PlacesArea())
    {
        log.m_AreaX = static_cast<uint32_t>(values[0]);
        log.m_AreaY = static_cast<uint32_t>(values[1]);
        log.m_AreaWidth = static_cast<uint32_t>(values[2]);
        log.m_AreaHeight = static_cast<uint32_t>(values[3]);
    }
    else
    {
        log.m_StartPoint = CPoint(values[0], values[1]);
        log.m_EndPoint = CPoint(values[0] + values[2] - 1, values[1] + values[3] - 1);
    }
    return TRUE;
}

WPARAM CAlarmLogDisplayViewPPage::ApplyUpdateCode() const
{
    return Record() != nullptr && Log().m_MultiObjectFlag == 1 ? 0 : kSingleObjectUpdate;
}

BOOL CAlarmLogDisplayViewPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Record() == nullptr || m_hWnd == nullptr || code != BN_CLICKED || id == ID_APPLY_NOW)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    for (int i = 0; i < 6; ++i)
        if (id == kColours[i].button)
        {
            OnColorButton(i);
            return TRUE;
        }
    if (id == IDC_ALOG_FLANGE_PATTERN || id == IDC_ALOG_OFF_PATTERN)
        OnPatternButton(id == IDC_ALOG_OFF_PATTERN);
    else if (id == IDC_ALOG_CHOOSE_DESIGN)
        OnChooseDesign();
    else if (id == IDC_ALOG_EXTRA_COLOUR_ON)
        OnExtraColorCheck();
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

LRESULT CAlarmLogDisplayViewPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CPartPropertyPage::WindowProc(message, wParam, lParam);
    if (message == WM_PAINT && Record() != nullptr && m_initialised)
        DrawPreview();
    return result;
}

BOOL CAlarmLogDisplayViewPPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_keys != nullptr && m_hWnd != nullptr && ::TranslateAcceleratorA(m_hWnd, m_keys, pMsg) != 0)
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

CPropertyPage* __cdecl CreateAlarmLogDisplayViewPage(void* record)
{
    return new CAlarmLogDisplayViewPPage(static_cast<AlarmLogRecord*>(record));
}
