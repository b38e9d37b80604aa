/*
 * Edits the place, size, colours, patterns and design of a VideoDisplayRecord and draws a preview
 * of it through messages to the representation slot. Colour, pattern and design choices are
 * written to the record at once and the preview is drawn again. The geometry stays in its edit
 * fields until OnKillActive keeps the values that are in range, or OnApply checks the fields and
 * stores both corners. After a change of design or a new activation, ApplyShapes sets which
 * controls the design lets the user edit.
 */
#include "ObjectPages/Display/CVideoDisplayViewPPage.h"

#include <commctrl.h>

#include <string>

#include "CByteArray.h"
#include "CustomControls/CColorButton.h"
#include "CMapStringToPtr.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "CommonPages/GeometryFields.h"
#include "Module.h"
#include "Choosers/PatternTable.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CVideoDisplayViewPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CVideoDisplayViewPPage, CPartPropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr DWORD kHelpContext = 204697;
constexpr WPARAM kVideoUpdate = 169;
constexpr int kGeometryDigits = 3;
constexpr int kDefaultScreenWidth = 320;
constexpr int kDefaultScreenHeight = 240;

// The colour buttons in creation order and the view words they edit: the off layer's second and first
// colour, the flange's second and first, the plate.
struct ColourButton
{
    int id;
    uint32_t PartAppearanceRecord::*field;
};
// Row i belongs to m_colours[i], so the number and order of the rows must match that array and the
// loop in OnCommand.
constexpr ColourButton kColourButtons[5] = {
    {IDC_VIDEOVIEW_OFF_COLOUR2, &PartAppearanceRecord::m_OnColour2},
    {IDC_VIDEOVIEW_OFF_COLOUR1, &PartAppearanceRecord::m_Colour1},
    {IDC_VIDEOVIEW_FLANGE_COLOUR2, &PartAppearanceRecord::m_OffColour2},
    {IDC_VIDEOVIEW_FLANGE_COLOUR1, &PartAppearanceRecord::m_Colour2},
    {IDC_VIDEOVIEW_PLATE, &PartAppearanceRecord::m_Colour3},
};
struct PatternButton
{
    int id;
    uint32_t PartAppearanceRecord::*field;
};
// ChoosePattern takes the second row for whatever id is not the first row's, so a third pattern
// button needs a change there too.
constexpr PatternButton kPatternButtons[2] = {
    {IDC_VIDEOVIEW_FLANGE_PATTERN, &PartAppearanceRecord::m_OffFillPattern},
    {IDC_VIDEOVIEW_OFF_PATTERN, &PartAppearanceRecord::m_OnFillPattern},
};
// The design's shapes whose flag bytes (0 editable) enable the control pairs.
struct ShapeControls
{
    const char* shape;
    // Pair i follows flag byte i of the shape; a pair of zeros is skipped, as for the plate, which
    // uses byte 0 alone.
    int pairs[3][2];
};
constexpr ShapeControls kShapes[] = {
    {"FLANGE_CMPLX",
     {{IDC_VIDEOVIEW_FLANGE_COLOUR1, IDC_VIDEOVIEW_FLANGE_COLOUR1_LABEL},
      {IDC_VIDEOVIEW_FLANGE_COLOUR2, IDC_VIDEOVIEW_FLANGE_COLOUR2_LABEL},
      {IDC_VIDEOVIEW_FLANGE_PATTERN, IDC_VIDEOVIEW_FLANGE_PATTERN_LABEL}}},
    {"OFF_CMPLX",
     {{IDC_VIDEOVIEW_OFF_COLOUR1, IDC_VIDEOVIEW_OFF_COLOUR1_LABEL},
      {IDC_VIDEOVIEW_OFF_COLOUR2, IDC_VIDEOVIEW_OFF_COLOUR2_LABEL},
      {IDC_VIDEOVIEW_OFF_PATTERN, IDC_VIDEOVIEW_OFF_PATTERN_LABEL}}},
    {"PLATE", {{IDC_VIDEOVIEW_PLATE, IDC_VIDEOVIEW_PLATE_LABEL}, {0, 0}, {0, 0}}},
};
// The order X, Y, width, height is fixed: SetRanges pairs its ranges with these rows by index, and
// KeepPlace picks rows 0, 1 and 3.
constexpr GeometryEdit kGeometry[4] = {
    {IDC_VIDEOVIEW_X, IDC_VIDEOVIEW_X_SPIN, TXT_UI_VIEW_X_POSITION},
    {IDC_VIDEOVIEW_Y, IDC_VIDEOVIEW_Y_SPIN, TXT_UI_VIEW_Y_POSITION},
    {IDC_VIDEOVIEW_WIDTH, IDC_VIDEOVIEW_WIDTH_SPIN, TXT_UI_VIEW_WIDTH},
    {IDC_VIDEOVIEW_HEIGHT, IDC_VIDEOVIEW_HEIGHT_SPIN, TXT_UI_VIEW_HEIGHT},
};
} // namespace

CVideoDisplayViewPPage::CVideoDisplayViewPPage() : CVideoDisplayViewPPage(nullptr) {}

CVideoDisplayViewPPage::CVideoDisplayViewPPage(VideoDisplayRecord* record) : CPartPropertyPage(IDD_SEVA_VIDEO_VIEW, record)
{
    m_viewOptions.m_Zoom = 1.0f;
}

CVideoDisplayViewPPage::~CVideoDisplayViewPPage()
{
    // The array starts as null pointers, so this also holds for a page whose window was never
    // opened.
    for (CColorButton* button : m_colours)
        delete button;
}

WPARAM CVideoDisplayViewPPage::ApplyUpdateCode() const
{
    return Video() != nullptr && Video()->m_MultiObjectFlag == 1 ? 0 : kVideoUpdate;
}

BOOL CVideoDisplayViewPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    VideoDisplayRecord* video = Video();
    if (video == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW, reinterpret_cast<WPARAM>(video), 0);
    // The buttons are made here because SubclassWindow needs the dialog's controls to exist.
    // RefreshButtons dereferences them, so it has to come after this loop.
    for (size_t i = 0; i < m_colours.size(); ++i)
    {
        m_colours[i] = new CColorButton(video->*kColourButtons[i].field, 0);
        m_colours[i]->SubclassWindow(::GetDlgItem(m_hWnd, kColourButtons[i].id));
    }
    // A starting state: ApplyShapes overrides it where the design's flag bytes cover a control,
    // and a shape missing from its answer leaves the controls as set here and in RefreshButtons.
    GeneralPageSteps::Enable(*this, {IDC_VIDEOVIEW_OFF_COLOUR1, IDC_VIDEOVIEW_OFF_COLOUR2, IDC_VIDEOVIEW_OFF_PATTERN}, false);
    RefreshButtons();
    ApplyShapes();
    SetRanges();
    for (const GeometryEdit& field : kGeometry)
        ::SendDlgItemMessageA(m_hWnd, field.edit, EM_LIMITTEXT, kGeometryDigits, 0);
    ShowPlace(true);
    return TRUE;
}

void CVideoDisplayViewPPage::RefreshButtons()
{
    VideoDisplayRecord* video = Video();
    for (size_t i = 0; i < m_colours.size(); ++i)
        m_colours[i]->Refresh(video->*kColourButtons[i].field, TRUE);
    for (const PatternButton& pattern : kPatternButtons)
        ::SendDlgItemMessageA(m_hWnd, pattern.id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(PatternIcon(video->*pattern.field)));
    GeneralPageSteps::Enable(*this, {IDC_VIDEOVIEW_FLANGE_PATTERN}, true);
}

// Asks the representation slot for a map from shape name to flag bytes and switches the control
// pairs by it. For OFF_CMPLX with bytes 0, 1, 0 the first colour and the pattern become enabled
// and the second colour disabled, with their labels. A shape that is absent, empty or marked -1 in
// its first byte leaves its controls alone.
void CVideoDisplayViewPPage::ApplyShapes()
{
    CMapStringToPtr shapes;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_COLOR_SETS, reinterpret_cast<WPARAM>(Video()), reinterpret_cast<LPARAM>(&shapes));
    for (const ShapeControls& shape : kShapes)
    {
        void* found = nullptr;
        if (!shapes.Lookup(shape.shape, found) || found == nullptr)
            continue;
        const auto* flags = static_cast<CByteArray*>(found);
        // GetAt yields an unsigned byte, so 0xFF has to be cast to a signed one to equal -1. The
        // size test comes first because an empty array has no byte 0.
        if (flags->GetSize() == 0 || static_cast<int8_t>(flags->GetAt(0)) == -1)
            continue;
        for (int i = 0; i < 3 && i < flags->GetSize(); ++i)
            if (shape.pairs[i][0] != 0)
                GeneralPageSteps::Enable(*this, {shape.pairs[i][0], shape.pairs[i][1]}, static_cast<int8_t>(flags->GetAt(i)) == 0);
    }
    // The map holds plain pointers and does not free them, so the arrays it was filled with are
    // deleted here, also those of shapes not in kShapes. The cast is needed for the array's
    // destructor to run.
    POSITION position = shapes.GetStartPosition();
    while (position != nullptr)
    {
        CString key;
        void* value = nullptr;
        shapes.GetNextAssoc(position, key, value);
        delete static_cast<CByteArray*>(value);
    }
}

// Sets the spin limits from the main window's screen size. A 320 by 240 screen gives X 0 to 319, Y
// 0 to 239, width 20 to 320 and height 20 to 240. KeepPlace later reads the limits back from the
// spins, so they must be current when the page is left.
void CVideoDisplayViewPPage::SetRanges()
{
    int32_t screen[2] = {0, 0};
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(screen));
    // The array starts at zero, so a missing main window or an unanswered message ends here too
    // and gets the default size.
    if (screen[0] == 0 || screen[1] == 0)
    {
        screen[0] = kDefaultScreenWidth;
        screen[1] = kDefaultScreenHeight;
    }
    const int ranges[4][2] = {{0, screen[0] - 1}, {0, screen[1] - 1}, {kSmallestSide, screen[0]}, {kSmallestSide, screen[1]}};
    const UDACCEL step = {1, 1};
    for (int i = 0; i < 4; ++i)
    {
        GeneralPageSteps::SetSpinRange(*this, kGeometry[i].spin, ranges[i][0], ranges[i][1]);
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
}

// X, Y and height (and at opening the width) from the part's rectangle, whatever the design: the screen
// file keeps the rectangle and lays the video area out from the design, so an inner area of the user's
// own would not come back and is not offered. The height edit is kept between activations.
void CVideoDisplayViewPPage::ShowPlace(bool withWidth)
{
    VideoDisplayRecord& video = *Video();
    const CRect rect = video.PartRect();
    // The corners are inclusive, hence the added 1: top 10 and bottom 49 give a height of 40. From
    // here on m_AreaHeight carries the height edit's value, so a later activation shows it instead
    // of the rectangle's.
    if (withWidth)
        video.m_AreaHeight = static_cast<uint32_t>(rect.Height() + 1);
    GeneralPageSteps::SetNumber(*this, IDC_VIDEOVIEW_X, rect.left);
    GeneralPageSteps::SetNumber(*this, IDC_VIDEOVIEW_Y, rect.top);
    GeneralPageSteps::SetNumber(*this, IDC_VIDEOVIEW_HEIGHT, static_cast<int>(video.m_AreaHeight));
    if (withWidth)
        GeneralPageSteps::SetNumber(*this, IDC_VIDEOVIEW_WIDTH, rect.Width() + 1);
}

// Leaving the page keeps X, Y and height, but only a value within its range: an empty or refused edit
// leaves the last valid value, so that another page's Apply never ships -1.
void CVideoDisplayViewPPage::KeepPlace()
{
    VideoDisplayRecord& video = *Video();
    // Rows of kGeometry; the width in row 2 is left out. With a height range of 20 to 240, 100 is
    // stored and 300 is skipped.
    const int fields[3] = {0, 1, 3};
    for (int index : fields)
    {
        const GeometryEdit& field = kGeometry[index];
        int low = 0;
        int high = 0;
        GeneralPageSteps::SpinRange(*this, field.spin, low, high);
        const int value = GeometryFields::ValueOf(*this, field.edit);
        if (value < low || value > high)
            continue;
        if (index == 3)
            video.m_AreaHeight = static_cast<uint32_t>(value);
        else if (index == 0)
            video.m_StartPoint.x = value;
        else
            video.m_StartPoint.y = value;
    }
}

void CVideoDisplayViewPPage::DrawPreview()
{
    HWND frame = ::GetDlgItem(m_hWnd, IDC_VIDEOVIEW_PREVIEW);
    HDC handle = frame != nullptr ? ::GetDC(frame) : nullptr;
    if (handle == nullptr)
        return;
    CDC dc;
    dc.Attach(handle);
    // The same message with the same options block goes out before and after the drawing, so the
    // two must stay paired around it.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&m_viewOptions));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_PREVIEW, reinterpret_cast<WPARAM>(Video()), reinterpret_cast<LPARAM>(&dc));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&m_viewOptions));
    // dc must give the handle back first: its destructor would delete a DC that came from GetDC
    // and has to be returned with ReleaseDC.
    dc.Detach();
    ::ReleaseDC(frame, handle);
}

void CVideoDisplayViewPPage::OnPaint()
{
    // The default handling validates the window's update area; without it WM_PAINT would keep
    // coming. The preview is drawn afterwards, over what that painted.
    Default();
    if (Video() != nullptr)
        DrawPreview();
}

void CVideoDisplayViewPPage::ChooseColour(int index)
{
    HWND button = ::GetDlgItem(m_hWnd, kColourButtons[index].id);
    if (!::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    m_colours[index]->ChooseColor(0, 0, 0, 0);
    Video()->*kColourButtons[index].field = m_colours[index]->GetColor();
    m_colours[index]->Refresh(m_colours[index]->GetColor(), TRUE);
    DrawPreview();
}

void CVideoDisplayViewPPage::ChoosePattern(int button)
{
    const PatternButton& pattern = button == kPatternButtons[0].id ? kPatternButtons[0] : kPatternButtons[1];
    PatternChoice choice;
    choice.m_PatternNumber = static_cast<int32_t>(Video()->*pattern.field);
    choice.m_ShowFlag = 1;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, reinterpret_cast<LPARAM>(&choice));
    if (choice.m_ChosenFlag == 0)
        return;
    ::SendDlgItemMessageA(m_hWnd, pattern.id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(choice.m_Icon));
    Video()->*pattern.field = static_cast<uint32_t>(choice.m_PatternNumber);
    DrawPreview();
}

void CVideoDisplayViewPPage::ChooseDesign()
{
    VideoDisplayRecord& video = *Video();
    // Clearing the design word on a local object keeps the record's own word until the chooser
    // returns IDOK.
    PartAppearanceRecord view(video);
    view.m_DesignWord = 0;
    PartRepresentationRecord request(view);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_DESIGN_NAME, reinterpret_cast<WPARAM>(&request), 0);
    const LRESULT result =
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DESIGN_CHOOSER, reinterpret_cast<LPARAM>(&request));
    // The returned number decides, not the dialog's result: 12 against a record holding 5 sets
    // both design numbers to 12, rebuilds the preview and switches the controls for the new
    // design.
    if (request.m_DesignNumbers[0] != video.SecondDesignNumber())
    {
        video.SecondDesignNumber() = video.FirstDesignNumber() = request.m_DesignNumbers[0];
        SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(&video), 0);
        ApplyShapes();
    }
    if (result == IDOK)
        video.m_DesignWord = 0;
    SetRanges();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

BOOL CVideoDisplayViewPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (Video() == nullptr || m_hWnd == nullptr || (HIWORD(wParam) != BN_CLICKED && id != ID_APPLY_NOW))
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (id == IDC_VIDEOVIEW_DESIGN)
        ChooseDesign();
    else if (id == IDC_VIDEOVIEW_FLANGE_PATTERN || id == IDC_VIDEOVIEW_OFF_PATTERN)
        ChoosePattern(id);
    else
    {
        for (int i = 0; i < 5; ++i)
            if (kColourButtons[i].id == id)
            {
                ChooseColour(i);
                return TRUE;
            }
        return CPartPropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

BOOL CVideoDisplayViewPPage::OnSetActive()
{
    if (Video() != nullptr)
    {
        SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(Video()), 0);
        ApplyShapes();
        // False refreshes X and Y from the record but shows the kept height and leaves the width
        // edit untouched.
        ShowPlace(false);
        SetRanges();
        DrawPreview();
    }
    return CPartPropertyPage::OnSetActive();
}

BOOL CVideoDisplayViewPPage::OnKillActive()
{
    if (Video() != nullptr && m_hWnd != nullptr)
        KeepPlace();
    return CPartPropertyPage::OnKillActive();
}

BOOL CVideoDisplayViewPPage::OnApply()
{
    VideoDisplayRecord* video = Video();
    if (video == nullptr || m_hWnd == nullptr)
        return TRUE;
    RECT rect = {};
    // Both corners are written after the check has passed, so a refused value changes neither of
    // them here.
    if (!GeometryFields::Check(*this, kGeometry, rect))
        return FALSE;
    video->m_StartPoint = CPoint(rect.left, rect.top);
    video->m_EndPoint = CPoint(rect.right, rect.bottom);
    return TRUE;
}

CPropertyPage* __cdecl CreateVideoDisplayViewPPage(void* record)
{
    return new CVideoDisplayViewPPage(static_cast<VideoDisplayRecord*>(record));
}
