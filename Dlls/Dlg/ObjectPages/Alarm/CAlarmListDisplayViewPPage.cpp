/*
 * Edits the alarm list display's record in place and keeps a preview of it on the page.
 * OnInitDialog fills the controls from the record, and OnCommand sends clicks and accelerator keys
 * to handlers that change the record at once. The four geometry numbers are different: they stay
 * in their edit fields until OnApply has checked them. Whether those numbers mean the part itself
 * or its second area is read from the enabled state of one button, so ApplyShapes has to run
 * before ShowGeometry. The preview is requested in OnInitDialog and released in the destructor.
 */
#include "ObjectPages/Alarm/CAlarmListDisplayViewPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "ObjectPages/Alarm/AlarmListPageSteps.h"
#include "CustomControls/CColorButton.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Alarm/DesignLookSteps.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Module.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CAlarmListDisplayViewPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CAlarmListDisplayViewPPage, CPartPropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

using Steps = GeneralPageSteps;

namespace
{
// The colour buttons in the order of the page's owned buttons, and the record field each sets.
struct ColourButton
{
    int button;
    // A pointer to member, so one handler can read and write whichever colour field belongs to the
    // pressed button.
    uint32_t AlarmListDisplayRecord::*field;
};
// The position in this table is also the index into m_colours. The extra colour has to stay last,
// because OnInitDialog refreshes the first five as a group and treats index 5 on its own.
const ColourButton kColours[6] = {
    {IDC_ALVIEW_FLANGE, &AlarmListDisplayRecord::m_Colour2},
    {IDC_ALVIEW_FLANGE_2, &AlarmListDisplayRecord::m_OffColour2},
    {IDC_ALVIEW_OFF, &AlarmListDisplayRecord::m_Colour1},
    {IDC_ALVIEW_OFF_2, &AlarmListDisplayRecord::m_OnColour2},
    {IDC_ALVIEW_PLATE, &AlarmListDisplayRecord::m_Colour3},
    {IDC_ALVIEW_EXTRA, &AlarmListDisplayRecord::m_ExtraColor},
};

// The order x, y, width, height is shared with the ranges in SetSpinRanges and the value arrays in
// ShowGeometry and OnApply; reordering one means reordering all of them.
const DesignLookSteps::GeometryEdit kGeometry[4] = {
    {IDC_ALVIEW_X, IDC_ALVIEW_X_SPIN, TXT_UI_VIEW_X_POSITION},
    {IDC_ALVIEW_Y, IDC_ALVIEW_Y_SPIN, TXT_UI_VIEW_Y_POSITION},
    {IDC_ALVIEW_WIDTH, IDC_ALVIEW_WIDTH_SPIN, TXT_UI_VIEW_WIDTH},
    {IDC_ALVIEW_HEIGHT, IDC_ALVIEW_HEIGHT_SPIN, TXT_UI_VIEW_HEIGHT},
};

// Doubles as the test for "is this a colour button": OnCommand takes any result from 0 up as a
// colour click.
int ColourIndexOf(int button)
{
    for (int i = 0; i < 6; ++i)
        if (kColours[i].button == button)
            return i;
    return -1;
}
} // namespace

CAlarmListDisplayViewPPage::CAlarmListDisplayViewPPage(AlarmListDisplayRecord* record)
    : CPartPropertyPage(IDD_SEVA_ALARM_LIST_VIEW, record)
{
    // Only the value 1 counts as on. Without a record the flag keeps its initial 0.
    if (record != nullptr)
        m_extraOn = record->m_ExtraColorOn == 1 ? 1 : 0;
}

CAlarmListDisplayViewPPage::~CAlarmListDisplayViewPPage()
{
    // The members would be destroyed after this body anyway; resetting them here puts that ahead
    // of the release message below.
    for (std::unique_ptr<CColorButton>& colour : m_colours)
        colour.reset();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_RELEASE_PREVIEW, 0, 0);
    // The record is written once more here, so it has to outlive the page.
    if (Record() != nullptr)
        Alarms().m_DrawingWord = 0;
}

// Dereferences without a test; the message handlers and overrides check Record() before they get
// here.
AlarmListDisplayRecord& CAlarmListDisplayViewPPage::Alarms() const
{
    return *static_cast<AlarmListDisplayRecord*>(Record());
}

// The second area's edits while the design has an "OFF_CMPLX" shape that it lets the page colour.
bool CAlarmListDisplayViewPPage::EditsOffArea() const
{
    // The const_cast is needed only to pass the page to IsEnabled from a const method.
    return Steps::IsEnabled(const_cast<CAlarmListDisplayViewPPage&>(*this), IDC_ALVIEW_OFF);
}

BOOL CAlarmListDisplayViewPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    // Without a record no colour button is created, and OnCommand, OnPaint and OnApply each stop
    // on the same condition.
    if (Record() == nullptr)
        return TRUE;
    AlarmListDisplayRecord& alarms = Alarms();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW, reinterpret_cast<WPARAM>(&alarms), 0);
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    for (int i = 0; i < 6; ++i)
    {
        // Member access binds tighter than .*, so this reads the field named by table entry i from
        // the record.
        m_colours[i] = std::make_unique<CColorButton>(alarms.*kColours[i].field, 0);
        m_colours[i]->SubclassWindow(::GetDlgItem(m_hWnd, kColours[i].button));
    }
    // The second area's controls start disabled, so EditsOffArea answers false until ApplyShapes
    // has looked at the design.
    Steps::Enable(*this, {IDC_ALVIEW_OFF, IDC_ALVIEW_OFF_2, IDC_ALVIEW_OFF_PATTERN}, false);
    for (int i = 0; i < 5; ++i)
        m_colours[i]->Refresh(alarms.*kColours[i].field, TRUE);
    DesignLookSteps::ShowPattern(*this, IDC_ALVIEW_FLANGE_PATTERN, alarms.m_OffFillPattern);
    DesignLookSteps::ShowPattern(*this, IDC_ALVIEW_OFF_PATTERN, alarms.m_OnFillPattern);
    // The extra colour is refreshed only while it is switched on; the other five are refreshed
    // unconditionally above.
    if (alarms.m_ExtraColorOn == 1)
        m_colours[5]->Refresh(alarms.m_ExtraColor, TRUE);
    ApplyShapes();
    Steps::Check(*this, IDC_ALVIEW_EXTRA_ON, m_extraOn == 1);
    Steps::Enable(*this, {IDC_ALVIEW_EXTRA}, m_extraOn == 1);
    // A table loaded from a resource is released by Windows when the program ends, so the page
    // does not destroy it.
    m_accelerators = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kAccelerators));
    SetSpinRanges();
    // Has to follow ApplyShapes, whose result decides which rectangle is shown.
    ShowGeometry();
    return TRUE;
}

void CAlarmListDisplayViewPPage::ApplyShapes()
{
    // Each shape name is followed by three pairs of control and label. A 0 as label means the
    // control has none, and {0, 0} fills an unused pair.
    DesignLookSteps::ApplyShapes(
        *this, Alarms(),
        {{"FLANGE_CMPLX", {{IDC_ALVIEW_FLANGE, 0}, {IDC_ALVIEW_FLANGE_2, 0}, {IDC_ALVIEW_FLANGE_PATTERN, 0}}},
         {"OFF_CMPLX",
          {{IDC_ALVIEW_OFF, IDC_ALVIEW_OFF_LABEL_1},
           {IDC_ALVIEW_OFF_2, IDC_ALVIEW_OFF_LABEL_2},
           {IDC_ALVIEW_OFF_PATTERN, IDC_ALVIEW_OFF_LABEL_3}}},
         {"PLATE", {{IDC_ALVIEW_PLATE, IDC_ALVIEW_PLATE_LABEL}, {0, 0}, {0, 0}}}});
}

void CAlarmListDisplayViewPPage::SetSpinRanges()
{
    const SIZE screen = DesignLookSteps::ScreenSize();
    // Positions are counted from 0, sizes from kLeastSize. On a screen 640 wide, x runs from 0 to
    // 639 and the width from 20 to 640.
    const int ranges[4][2] = {
        {0, screen.cx - 1}, {0, screen.cy - 1}, {kLeastSize, screen.cx}, {kLeastSize, screen.cy}};
    // A single entry starting at second 0 keeps the step at 1 however long the arrow is held down.
    UDACCEL step = {0, 1};
    for (int i = 0; i < 4; ++i)
    {
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_SETRANGE32, ranges[i][0], ranges[i][1]);
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
}

void CAlarmListDisplayViewPPage::ShowGeometry()
{
    const AlarmListDisplayRecord& alarms = Alarms();
    int values[4] = {};
    if (EditsOffArea())
    {
        values[0] = static_cast<int>(alarms.m_OffAreaLeft);
        values[1] = static_cast<int>(alarms.m_OffAreaTop);
        values[2] = static_cast<int>(alarms.m_OffAreaWidth);
        values[3] = static_cast<int>(alarms.m_OffAreaHeight);
    }
    else
    {
        values[0] = alarms.m_StartPoint.x;
        values[1] = alarms.m_StartPoint.y;
        // Both end points belong to the part, hence the + 1: from x 10 to x 109 is a width of 100.
        // OnApply reverses this.
        values[2] = alarms.m_EndPoint.x - alarms.m_StartPoint.x + 1;
        values[3] = alarms.m_EndPoint.y - alarms.m_StartPoint.y + 1;
    }
    for (int i = 0; i < 4; ++i)
    {
        Steps::SetNumber(*this, kGeometry[i].edit, values[i]);
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].edit, EM_LIMITTEXT, 3, 0);
    }
}

void CAlarmListDisplayViewPPage::OnColour(int button)
{
    const int index = ColourIndexOf(button);
    HWND control = ::GetDlgItem(m_hWnd, button);
    // an accelerator reaches a disabled or hidden button too
    if (index < 0 || !::IsWindowEnabled(control) || !::IsWindowVisible(control))
        return;
    m_colours[index]->ChooseColor(0, 0, 0, 0);
    // The chosen colour goes into the record field first, and the button and preview are then
    // redrawn from that field.
    Alarms().*kColours[index].field = m_colours[index]->GetColor();
    m_colours[index]->Refresh(Alarms().*kColours[index].field, TRUE);
    DrawPreview();
}

void CAlarmListDisplayViewPPage::OnPattern(int button)
{
    HWND control = ::GetDlgItem(m_hWnd, button);
    // The same guard as in OnColour: a key must not change a pattern whose button is disabled or
    // hidden.
    if (!::IsWindowEnabled(control) || !::IsWindowVisible(control))
        return;
    // A reference into the record, so ChoosePattern works on the stored value itself. OnCommand
    // passes only the two pattern buttons, so the second choice stands for IDC_ALVIEW_OFF_PATTERN.
    uint32_t& pattern =
        button == IDC_ALVIEW_FLANGE_PATTERN ? Alarms().m_OffFillPattern : Alarms().m_OnFillPattern;
    if (DesignLookSteps::ChoosePattern(*this, button, pattern))
        DrawPreview();
}

void CAlarmListDisplayViewPPage::OnExtraColourOn()
{
    m_extraOn = Steps::IsChecked(*this, IDC_ALVIEW_EXTRA_ON) ? 1 : 0;
    Alarms().m_ExtraColorOn = static_cast<uint32_t>(m_extraOn);
    // Disabling the button also blocks its accelerator, because OnColour refuses a disabled
    // control.
    Steps::Enable(*this, {IDC_ALVIEW_EXTRA}, m_extraOn == 1);
}

// The same design again only squares the rectangle; another one brings its own size.
void CAlarmListDisplayViewPPage::OnDesign()
{
    AlarmListDisplayRecord& alarms = Alarms();
    // The chooser works on this request, not on the record; the chosen number is read back from
    // its first design entry.
    PartRepresentationRecord request(alarms);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_DESIGN_NAME, reinterpret_cast<WPARAM>(&request), 0);
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DESIGN_CHOOSER,
               reinterpret_cast<LPARAM>(&request));
    const uint32_t chosen = request.m_DesignNumbers[0];
    if (chosen == alarms.SecondDesignNumber())
    {
        // The start point stays and the distance is made positive: start 100 and end 40 become
        // start 100 and end 160.
        alarms.m_EndPoint.x = alarms.m_StartPoint.x + std::abs(alarms.m_StartPoint.x - alarms.m_EndPoint.x);
        alarms.m_EndPoint.y = alarms.m_StartPoint.y + std::abs(alarms.m_StartPoint.y - alarms.m_EndPoint.y);
    }
    else
    {
        // Both design numbers are kept equal; the comparison above looks at the second one only.
        alarms.SecondDesignNumber() = alarms.FirstDesignNumber() = chosen;
        SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(&alarms),
                   0);
        // The size is asked for with a copy of the record. If the answer is 0, the end point stays
        // as it was.
        AlarmListDisplayRecord measured(alarms);
        int32_t size[2] = {0, 0};
        if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_MIN_SIZE, reinterpret_cast<WPARAM>(&measured),
                       reinterpret_cast<LPARAM>(size)) != 0)
        {
            alarms.m_EndPoint.x = alarms.m_StartPoint.x + size[0];
            alarms.m_EndPoint.y = alarms.m_StartPoint.y + size[1];
        }
        // The new design may have other shapes, so the controls are set again before ShowGeometry
        // picks a rectangle. OnExtraColourOn then restores the extra button's state from its box.
        ApplyShapes();
        OnExtraColourOn();
    }
    CObjectGroupItem first;
    // The record is handed on only when the object list has a first entry to take the reference
    // from.
    if (alarms.m_Objects.GetAt(0, first))
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, first.GetReference(),
                   reinterpret_cast<LPARAM>(&alarms));
    SetSpinRanges();
    // Numbers typed but not yet applied are replaced here by those of the record.
    ShowGeometry();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    ::UpdateWindow(m_hWnd);
}

void CAlarmListDisplayViewPPage::DrawPreview()
{
    DesignLookSteps::DrawPreview(*this, IDC_ALVIEW_PREVIEW, Alarms(), m_viewOptions);
}

void CAlarmListDisplayViewPPage::OnPaint()
{
    // The default handling paints the window and validates its update region first; without it
    // WM_PAINT would keep coming. The preview is then drawn on top.
    Default();
    if (Record() != nullptr)
        DrawPreview();
}

BOOL CAlarmListDisplayViewPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Id 100 is swallowed with or without a record; other commands go to the base class when there
    // is no record or window.
    if (Record() == nullptr || m_hWnd == nullptr || id == 100)
        return id == 100 ? TRUE : CPartPropertyPage::OnCommand(wParam, lParam);
    // accelerators arrive with code 1
    if (code == BN_CLICKED || code == 1)
    {
        if (ColourIndexOf(id) >= 0)
        {
            OnColour(id);
            return TRUE;
        }
        switch (id)
        {
        case IDC_ALVIEW_FLANGE_PATTERN:
        case IDC_ALVIEW_OFF_PATTERN:
            OnPattern(id);
            return TRUE;
        case IDC_ALVIEW_EXTRA_ON:
            OnExtraColourOn();
            return TRUE;
        case IDC_ALVIEW_DESIGN:
            OnDesign();
            return TRUE;
        default:
            break;
        }
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CAlarmListDisplayViewPPage::PreTranslateMessage(MSG* pMsg)
{
    // A matching key comes back to this page as a WM_COMMAND, so keys and clicks share the
    // handlers in OnCommand.
    if (m_accelerators != nullptr && ::TranslateAcceleratorA(m_hWnd, m_accelerators, pMsg) != 0)
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CAlarmListDisplayViewPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    int values[4] = {};
    // All four numbers are checked before any is stored, so a refused value leaves the record's
    // rectangle unchanged and FALSE keeps the sheet open.
    if (!DesignLookSteps::CheckGeometry(*this, kGeometry, 4, values))
        return FALSE;
    AlarmListDisplayRecord& alarms = Alarms();
    // For such a design only the area is written; the part's own start and end points are left
    // alone.
    if (EditsOffArea())
    {
        alarms.m_OffAreaLeft = static_cast<uint32_t>(values[0]);
        alarms.m_OffAreaTop = static_cast<uint32_t>(values[1]);
        alarms.m_OffAreaWidth = static_cast<uint32_t>(values[2]);
        alarms.m_OffAreaHeight = static_cast<uint32_t>(values[3]);
        return TRUE;
    }
    alarms.m_StartPoint = CPoint(values[0], values[1]);
    // The reverse of ShowGeometry: x 10 with width 100 ends at 109.
    alarms.m_EndPoint = CPoint(values[0] + values[2] - 1, values[1] + values[3] - 1);
    return TRUE;
}

WPARAM CAlarmListDisplayViewPPage::ApplyUpdateCode() const
{
    return AlarmListPageSteps::UpdateCodeOf(static_cast<const AlarmListDisplayRecord*>(Record()));
}

CPropertyPage* __cdecl CreateAlarmListDisplayViewPage(void* record)
{
    // The cast is unchecked, so the caller must pass an AlarmListDisplayRecord or null, which the
    // constructor accepts.
    return new CAlarmListDisplayViewPPage(static_cast<AlarmListDisplayRecord*>(record));
}
