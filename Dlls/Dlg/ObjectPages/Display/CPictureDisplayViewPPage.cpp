/*
 * Edits the ordered list of pictures of a picture display, with a preview, and the rectangle it
 * takes on the screen. While the page is open the list lives in two parallel vectors, m_numbers
 * and m_names, where number 0 marks an empty slot; after an edit Rebuild fills the list box from
 * them. OnInitDialog loads the numbers from the record, OnSetActive fits the list to the current
 * mode, and StorePictureList writes it back. Pictures are meant to stand without gaps from slot 0,
 * which the snapping of the selection and the button states uphold. Names, sizes, choosing and
 * drawing are requested from the picture manager through SendToSlot.
 */
#include "ObjectPages/Display/CPictureDisplayViewPPage.h"

#include <commctrl.h>

#include <algorithm>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "CommonPages/GeometryFields.h"
#include "MessageBox.h"
#include "Module.h"
#include "ObjectPages/Display/CPictureDisplayGeneralPPage.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/Values/PictureChoiceSet.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CPictureDisplayViewPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CPictureDisplayViewPPage, CPartPropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr DWORD kHelpContext = 196797;
constexpr int kSmallList = 16;
constexpr int kLargeList = 200;
constexpr int kGeometryDigits = 3;
constexpr int kDefaultScreenWidth = 320;
constexpr int kDefaultScreenHeight = 240;
// Must equal kSwitchingMode of the General page, which writes this value to the record.
constexpr int kAnimationMode = 2;
constexpr int kViewPageIndex = 1;
// The order of x, y, width and height must match the rows of ranges in OnInitDialog, which are
// paired with it by index.
constexpr GeometryEdit kGeometry[4] = {
    {IDC_PICVIEW_X, IDC_PICVIEW_X_SPIN, TXT_UI_VIEW_X_POSITION},
    {IDC_PICVIEW_Y, IDC_PICVIEW_Y_SPIN, TXT_UI_VIEW_Y_POSITION},
    {IDC_PICVIEW_WIDTH, IDC_PICVIEW_WIDTH_SPIN, TXT_UI_VIEW_WIDTH},
    {IDC_PICVIEW_HEIGHT, IDC_PICVIEW_HEIGHT_SPIN, TXT_UI_VIEW_HEIGHT},
};
} // namespace

CPictureDisplayViewPPage::CPictureDisplayViewPPage() : CPictureDisplayViewPPage(nullptr) {}

CPictureDisplayViewPPage::CPictureDisplayViewPPage(PictureDisplayRecord* record)
    : CPartPropertyPage(IDD_SEVA_PICTURE_DISPLAY_VIEW, record)
{
}

CPictureDisplayViewPPage::~CPictureDisplayViewPPage() = default;

// Searches backwards from the slot before the selection for a filled one and returns the slot
// after it, or 0 if there is none. With numbers 5, 7, 0, 0 a selection of 3 gives 2, the first
// free slot, while 1 stays 1. The result is never beyond the selection, so no gap can be opened by
// choosing a far row.
int CPictureDisplayViewPPage::SnappedSlot(const std::vector<uint32_t>& numbers, int selected)
{
    for (int slot = std::min(selected, static_cast<int>(numbers.size())) - 1; slot >= 0; --slot)
        if (numbers[slot] != 0)
            return slot + 1;
    return 0;
}

// Takes the numbers up to the first empty slot or the slot count, whichever comes first: 5, 7, 0,
// 9 gives 5, 7. In mode 0 the entries after the first 16 are left out.
std::vector<uint32_t> CPictureDisplayViewPPage::StoredNumbers(const std::vector<uint32_t>& numbers, int slotCount)
{
    std::vector<uint32_t> stored;
    for (int slot = 0; slot < slotCount && slot < static_cast<int>(numbers.size()) && numbers[slot] != 0; ++slot)
        stored.push_back(numbers[slot]);
    return stored;
}

// Accepts any index, including the -1 that Selected() gives when no row is chosen, so callers need
// no test of their own.
bool CPictureDisplayViewPPage::HoldsPicture(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_numbers.size()) && m_numbers[slot] != 0;
}

int CPictureDisplayViewPPage::Selected() const
{
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_PICVIEW_LIST, LB_GETCURSEL, 0, 0));
}

// The slot is brought into the list's range, which needs m_slotCount to be at least 1; OnSetActive
// sets it. LB_SETCURSEL sends no LBN_SELCHANGE, so callers must refresh the buttons and the
// preview themselves.
void CPictureDisplayViewPPage::Select(int slot)
{
    ::SendDlgItemMessageA(m_hWnd, IDC_PICVIEW_LIST, LB_SETCURSEL, std::clamp(slot, 0, m_slotCount - 1), 0);
}

CString CPictureDisplayViewPPage::NameOf(uint32_t number) const
{
    // An empty slot gets the fixed text without a question to the manager.
    if (number == 0)
        return m_emptyText;
    int32_t asked = static_cast<int32_t>(number);
    CString name;
    // The manager receives the addresses of two locals, so they are only good during this call. If
    // it fills in nothing, the name stays empty.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&asked), reinterpret_cast<LPARAM>(&name));
    return name;
}

BOOL CPictureDisplayViewPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    PictureDisplayRecord* picture = Picture();
    if (picture == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // The page works on a copy, so edits do not touch the record until the list is stored.
    // OnSetActive later pads the copy with zeros.
    for (int i = 0; i < picture->m_PictureNumbers.GetSize(); ++i)
        m_numbers.push_back(picture->m_PictureNumbers[i]);
    m_prefix = UiText(TXT_UI_PICVIEW_LINE_PREFIX);
    m_emptyText = UiText(TXT_UI_PICVIEW_EMPTY_SLOT);
    int32_t screen[2] = {0, 0};
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(screen));
    // The zeros remain when there is no main window or it gives no size; the default size then
    // keeps the ranges below meaningful.
    if (screen[0] == 0 || screen[1] == 0)
    {
        screen[0] = kDefaultScreenWidth;
        screen[1] = kDefaultScreenHeight;
    }
    // Positions count from 0 and so end one below the screen size, while width and height may take
    // all of it. For 320 by 240 that is 0 to 319, 0 to 239, 2 to 320 and 2 to 240.
    const int ranges[4][2] = {{0, screen[0] - 1}, {0, screen[1] - 1}, {2, screen[0]}, {2, screen[1]}};
    // A single entry with a step of 1 keeps the spin from speeding up while its arrow is held
    // down.
    const UDACCEL step = {1, 1};
    for (int i = 0; i < 4; ++i)
    {
        GeneralPageSteps::SetSpinRange(*this, kGeometry[i].spin, ranges[i][0], ranges[i][1]);
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].edit, EM_LIMITTEXT, kGeometryDigits, 0);
    }
    GeometryFields::Show(*this, kGeometry, picture->PartRect());
    m_detail = picture->m_CommentFlag == 1;
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->SetExtraButtonText(UiText(m_detail ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
    if (m_numbers.empty())
        GeneralPageSteps::Enable(*this, {IDC_PICVIEW_UP, IDC_PICVIEW_DOWN}, false);
    return TRUE;
}

void CPictureDisplayViewPPage::Rebuild()
{
    // LB_RESETCONTENT drops the selection, so it is remembered here and restored at the end.
    const int selected = Selected();
    ::SendDlgItemMessageA(m_hWnd, IDC_PICVIEW_LIST, LB_RESETCONTENT, 0, 0);
    for (int slot = 0; slot < m_slotCount; ++slot)
    {
        CString line;
        // Slots are shown counting from 0. Rows are added in slot order because the row index from
        // Selected() is used directly as an index into m_numbers.
        line.Format("%s%d-%s", static_cast<LPCSTR>(m_prefix), slot, static_cast<LPCSTR>(m_names[slot]));
        ::SendDlgItemMessageA(m_hWnd, IDC_PICVIEW_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(line)));
    }
    // Without this test a missing selection of -1 would be brought to 0 by Select and choose the
    // first row.
    if (selected >= 0)
        Select(selected);
}

BOOL CPictureDisplayViewPPage::OnSetActive()
{
    PictureDisplayRecord* picture = Picture();
    if (picture == nullptr)
        return CPartPropertyPage::OnSetActive();
    // The mode may have been changed on the General page, which writes it to the record at the
    // click, so the length is worked out at each activation: 16 slots for mode 0, 200 for the
    // others.
    m_slotCount = picture->SwitchingMode() == 0 ? kSmallList : kLargeList;
    // The vector only grows here. After a change from 200 slots to 16 the further pictures stay in
    // memory, and they show again if the user goes back to a longer list before closing the page.
    if (m_numbers.size() < static_cast<size_t>(m_slotCount))
        m_numbers.resize(m_slotCount, 0);
    // The names are kept at least as long as the numbers, so that one slot index is valid in both
    // vectors.
    m_names.resize(std::max(m_names.size(), m_numbers.size()));
    for (int slot = 0; slot < m_slotCount; ++slot)
        m_names[slot] = NameOf(m_numbers[slot]);
    ::SendDlgItemMessageA(m_hWnd, IDC_PICVIEW_LIST, LB_RESETCONTENT, 0, 0);
    // The list box has just been emptied, so Rebuild finds no selection to restore and the page
    // starts at slot 0.
    Rebuild();
    Select(0);
    SelectionChanged();
    // The General page stores its view on leaving; it is taken over before RefreshViewFlag, which
    // depends on m_detail.
    m_detail = picture->m_CommentFlag == 1;
    RefreshViewFlag();
    return CPartPropertyPage::OnSetActive();
}

void CPictureDisplayViewPPage::UpdateEditButtons(int slot)
{
    const bool holds = HoldsPicture(slot);
    GeneralPageSteps::Enable(*this, {IDC_PICVIEW_DELETE}, holds);
    // Inserting pushes the later pictures down by one, so the last slot must be empty: with 16
    // slots, slot 15. The selected slot must hold a picture, as a free slot is filled by choosing
    // instead.
    GeneralPageSteps::Enable(*this, {IDC_PICVIEW_INSERT}, holds && !HoldsPicture(m_slotCount - 1));
}

void CPictureDisplayViewPPage::SelectionChanged()
{
    const int selected = Selected();
    if (selected < 0)
        return;
    // A click far below the pictures is moved up to the first free slot after them. The rest of
    // the method must use the snapped slot, not the clicked one.
    const int snapped = SnappedSlot(m_numbers, selected);
    if (snapped != selected)
        Select(snapped);
    UpdateEditButtons(snapped);
    Preview(m_numbers[snapped]);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    UpdateMoveButtons();
}

void CPictureDisplayViewPPage::UpdateMoveButtons()
{
    const int selected = Selected();
    const bool first = HoldsPicture(0);
    // Moving up needs a picture in the selected slot and a slot above it. Moving down needs a
    // picture in the next slot too, as swapping with an empty one would leave a gap, and
    // StoredNumbers stops at a gap.
    GeneralPageSteps::Enable(*this, {IDC_PICVIEW_UP}, selected > 0 && first && HoldsPicture(selected));
    GeneralPageSteps::Enable(*this, {IDC_PICVIEW_DOWN},
                             selected >= 0 && selected < m_slotCount - 1 && first && HoldsPicture(selected + 1));
}

void CPictureDisplayViewPPage::TakeSizeOf(uint32_t number)
{
    int32_t size[2] = {0, 0};
    // Only an answer of 1 means that the size was filled in; otherwise width and height keep what
    // they show. Callers use this for slot 0 alone, so the first picture sets the size of the
    // part.
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_SIZE, number, reinterpret_cast<LPARAM>(size)) != 1)
        return;
    GeneralPageSteps::SetNumber(*this, IDC_PICVIEW_WIDTH, size[0]);
    GeneralPageSteps::SetNumber(*this, IDC_PICVIEW_HEIGHT, size[1]);
}

void CPictureDisplayViewPPage::ChoosePictures()
{
    const int selected = Selected();
    PictureChoiceSet choice;
    choice.m_KindWord = static_cast<int32_t>(PIC_CHOOSE_PICTURE_LIST);
    // With no selection or a choice that was not completed, the list stays as it is.
    if (selected < 0 ||
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PIC_CHOOSE_PICTURE_LIST, reinterpret_cast<LPARAM>(&choice)) != 1)
    {
        UpdateMoveButtons();
        return;
    }
    // The choice is limited to the length of the list, whatever number of pictures comes back.
    const int chosen = std::min(static_cast<int>(choice.m_Numbers.GetSize()), m_slotCount);
    int slot = selected;
    for (int i = 0; i < chosen; ++i)
    {
        m_numbers[slot] = choice.m_Numbers[i];
        // a name the manager left out is asked for
        m_names[slot] = i < choice.m_SecondTexts.GetSize() ? choice.m_SecondTexts[i] : NameOf(m_numbers[slot]);
        // The index stops at the last slot, so the loop never writes past the list.
        if (++slot > m_slotCount - 1)
            slot = m_slotCount - 1;
    }
    Rebuild();
    if (selected == 0 && chosen > 0)
        TakeSizeOf(choice.m_Numbers[0]);
    // The row after the last picture written is selected, so that a further choice carries on from
    // there.
    Select(slot);
    UpdateEditButtons(selected + 1 < m_slotCount ? selected + 1 : selected);
    UpdateMoveButtons();
}

void CPictureDisplayViewPPage::InsertPicture()
{
    const int selected = Selected();
    // A full list is refused here as well as by the disabled button, since the insertion would
    // push the last picture out of the list.
    if (selected < 0 || HoldsPicture(m_slotCount - 1))
        return;
    PictureChoice choice;
    choice.m_KindWord = PICTURE_CHOICE_FIGURE;
    // The picture in the selected slot is passed along with the request; the same field brings
    // back the chosen number, and 0 or less counts as no choice.
    choice.m_PictureNumber = static_cast<int32_t>(m_numbers[selected]);
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE, reinterpret_cast<LPARAM>(&choice)) != 1 ||
        choice.m_PictureNumber <= 0)
        return;
    const uint32_t number = static_cast<uint32_t>(choice.m_PictureNumber);
    // Both vectors grow by one at the same place to stay parallel. The entry pushed past
    // m_slotCount is neither shown nor stored, as the loops end at the slot count.
    m_numbers.insert(m_numbers.begin() + selected, number);
    m_names.insert(m_names.begin() + selected, choice.m_Text.IsEmpty() ? NameOf(number) : choice.m_Text);
    Rebuild();
    Select(selected);
    if (selected == 0)
        TakeSizeOf(number);
    UpdateEditButtons(selected);
    Preview(number);
    UpdateMoveButtons();
}

void CPictureDisplayViewPPage::DeleteSlot()
{
    const int selected = Selected();
    if (!HoldsPicture(selected))
        return;
    m_numbers.erase(m_numbers.begin() + selected);
    m_names.erase(m_names.begin() + selected);
    // An empty entry at the end makes up for the erased one, so the vectors keep their length and
    // the slots up to m_slotCount stay valid.
    m_numbers.push_back(0);
    m_names.push_back(m_emptyText);
    Rebuild();
    Select(selected);
    // The later pictures have moved up, so the same row now holds the next picture or is free. If
    // the only picture was deleted, slot 0 stays selected and the preview is cleared.
    SelectionChanged();
}

void CPictureDisplayViewPPage::Move(int step)
{
    const int selected = Selected();
    const int other = selected + step;
    // The selection is tested separately because -1 with a step of 1 would give 0, which looks
    // like a valid slot.
    if (selected < 0 || other < 0 || other >= m_slotCount)
        return;
    // Number and name are swapped together. A picture moved into slot 0 does not change width and
    // height, unlike one chosen or inserted there.
    std::swap(m_numbers[selected], m_numbers[other]);
    std::swap(m_names[selected], m_names[other]);
    Rebuild();
    Select(other);
    UpdateEditButtons(other);
    Preview(m_numbers[other]);
    UpdateMoveButtons();
}

void CPictureDisplayViewPPage::Preview(uint32_t number)
{
    HWND frame = ::GetDlgItem(m_hWnd, IDC_PICVIEW_PREVIEW);
    if (frame == nullptr)
        return;
    // There is nothing to draw for an empty slot, so the square is invalidated with erasing to
    // remove the previous picture. Its corners are converted from the frame's coordinates to the
    // page's, as it is the page that gets invalidated.
    if (number == 0)
    {
        RECT square = {0, 0, kPreviewSide, kPreviewSide};
        ::MapWindowPoints(frame, m_hWnd, reinterpret_cast<POINT*>(&square), 2);
        ::InvalidateRect(m_hWnd, &square, TRUE);
        return;
    }
    HDC handle = ::GetDC(frame);
    if (handle == nullptr)
        return;
    CDC dc;
    dc.Attach(handle);
    EditorViewOptions options;
    options.m_Zoom = 1.0f;
    // the manager's own view comes back after the drawing
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, 0, reinterpret_cast<LPARAM>(&options)) != 0)
    {
        PictureFigureRecord figure;
        // The figure is a square from the frame's origin with sides of kPreviewSide, the same area
        // that is erased for an empty slot.
        figure.m_PictureNumber = static_cast<int32_t>(number);
        figure.m_StartPoint = CPoint(0, 0);
        figure.m_EndPoint = CPoint(kPreviewSide, kPreviewSide);
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DRAW_PICTURE, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(&figure));
        // The two exchanges belong together: after the first one options holds the manager's
        // former view, so there must be no early return between them.
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, 0, reinterpret_cast<LPARAM>(&options));
    }
    // Has to come before ReleaseDC: a CDC that still holds the handle would delete it in its
    // destructor, although it belongs to the window.
    dc.Detach();
    ::ReleaseDC(frame, handle);
}

void CPictureDisplayViewPPage::OnPaint()
{
    // The default handling paints first and validates the update region. Preview draws through
    // GetDC, which validates nothing, so without this WM_PAINT would keep coming back.
    Default();
    const int selected = Selected();
    // Empty slots are left out because Preview would invalidate the page for them, and each paint
    // would then cause the next.
    if (Picture() != nullptr && HoldsPicture(selected))
        Preview(m_numbers[selected]);
}

BOOL CPictureDisplayViewPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The handlers below use the record and the controls without testing again, so messages go to
    // the base class while either is missing.
    if (Picture() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        // Only the member changes here; the record gets the view in OnKillActive.
        m_detail = !m_detail;
        if (CPartsObjectPSheet* sheet = PartSheet())
            sheet->SetExtraButtonText(UiText(m_detail ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
        RefreshViewFlag();
    }
    else if (id == IDC_PICVIEW_VIEW_FLAG && code == BN_CLICKED)
        OnViewFlag();
    else if (id == ID_APPLY_NOW)
        ApplyNow();
    else if (id == IDC_PICVIEW_LIST && code == LBN_SELCHANGE)
        SelectionChanged();
    else if ((id == IDC_PICVIEW_LIST && code == LBN_DBLCLK) || (id == IDC_PICVIEW_CHOOSE && code == BN_CLICKED))
        ChoosePictures();
    else if (id == IDC_PICVIEW_INSERT && code == BN_CLICKED)
        InsertPicture();
    else if (id == IDC_PICVIEW_DELETE && code == BN_CLICKED)
        DeleteSlot();
    else if ((id == IDC_PICVIEW_UP || id == IDC_PICVIEW_DOWN) && code == BN_CLICKED)
        Move(id == IDC_PICVIEW_UP ? -1 : 1);
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

void CPictureDisplayViewPPage::StorePictureList()
{
    PictureDisplayRecord* picture = Picture();
    // The record's list is replaced as a whole. Callers must have made sure that the record
    // exists.
    picture->m_PictureNumbers.RemoveAll();
    for (uint32_t number : StoredNumbers(m_numbers, m_slotCount))
        picture->m_PictureNumbers.Add(number);
}

BOOL CPictureDisplayViewPPage::OnKillActive()
{
    if (PictureDisplayRecord* picture = Picture())
    {
        // The list and the view are stored without a check when the page is left. The rectangle is
        // not; OnApply writes it once it has been found valid.
        StorePictureList();
        picture->m_CommentFlag = m_detail ? 1 : 0;
    }
    return TRUE;
}

BOOL CPictureDisplayViewPPage::OnApply()
{
    PictureDisplayRecord* picture = Picture();
    if (picture == nullptr)
        return TRUE;
    // As the pictures start at slot 0, an empty first slot means an empty list. This page is
    // brought to the front before the message so that the focus can go to its Choose button.
    if (!HoldsPicture(0))
    {
        if (CPartsObjectPSheet* sheet = PartSheet())
            sheet->SetActivePage(kViewPageIndex);
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_PICVIEW_FIRST_SLOT_EMPTY), nullptr, MB_OK | MB_ICONSTOP, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_PICVIEW_CHOOSE));
        return FALSE;
    }
    RECT rect = {};
    // Check fills rect from the four edits, and the record's points are written only after it
    // succeeds, so a refused entry leaves the old rectangle in place.
    if (!GeometryFields::Check(*this, kGeometry, rect))
        return FALSE;
    picture->m_StartPoint = CPoint(rect.left, rect.top);
    picture->m_EndPoint = CPoint(rect.right, rect.bottom);
    return TRUE;
}

// An interval the switching mode cannot run refuses the apply, and the sheet learns that it did not
// apply, so that a stale result of an earlier apply does not run the step after it. A series without
// the switching mode neither shows nor checks the interval, and has no animation to preview.
void CPictureDisplayViewPPage::ApplyNow()
{
    PictureDisplayRecord* picture = Picture();
    CPartsObjectPSheet* sheet = PartSheet();
    const bool switching = DialogLibraryState::Series().pictureDisplaySwitching;
    // The interval is edited on the General page, which puts it into the record when it is left,
    // so it can be read here without that page's controls.
    const uint32_t interval = picture->Interval();
    if (switching &&
        (interval < CPictureDisplayGeneralPPage::kShortestInterval || interval > CPictureDisplayGeneralPPage::kLongestInterval))
    {
        AfxShowMessageBox(m_hWnd, UiText(TXT_UI_PICTURE_INTERVAL_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
        if (sheet != nullptr)
            sheet->m_ApplyResult = 0;
        return;
    }
    if (switching && HoldsPicture(0) && picture->SwitchingMode() == kAnimationMode)
    {
        // The preview runs on a copy that carries the list as edited, so the record stays
        // unchanged by it. The copy lives only in this block and must not be used after the call.
        PictureDisplayRecord copy(*picture);
        copy.m_PictureNumbers.RemoveAll();
        for (uint32_t number : StoredNumbers(m_numbers, m_slotCount))
            copy.m_PictureNumbers.Add(number);
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PICTURE_ANIMATION, reinterpret_cast<LPARAM>(&copy));
    }
    ApplyToPart();
}

// The check is shown in the detail view only, and only where the series' screen file keeps the flag.
// The second address group leaves the view flag no use: the check is then off and disabled, and the
// record keeps its flag.
void CPictureDisplayViewPPage::RefreshViewFlag()
{
    if (!DialogLibraryState::Series().pictureViewFlag)
    {
        GeneralPageSteps::Show(*this, {IDC_PICVIEW_VIEW_FLAG}, false);
        return;
    }
    PictureDisplayRecord* picture = Picture();
    // The General page stores this flag when it is left, so it is current by the time this page is
    // activated.
    const bool grouped = picture->SecondPairFlag() == 1;
    GeneralPageSteps::Show(*this, {IDC_PICVIEW_VIEW_FLAG}, m_detail);
    GeneralPageSteps::Enable(*this, {IDC_PICVIEW_VIEW_FLAG}, m_detail && !grouped);
    GeneralPageSteps::Check(*this, IDC_PICVIEW_VIEW_FLAG, m_detail && !grouped && picture->m_FrameOption == 1);
}

void CPictureDisplayViewPPage::OnViewFlag()
{
    // The click goes straight to the record, since RefreshViewFlag sets the check from there.
    Picture()->m_FrameOption = GeneralPageSteps::IsChecked(*this, IDC_PICVIEW_VIEW_FLAG) ? 1 : 0;
    RefreshViewFlag();
}

void CPictureDisplayViewPPage::CommitToRecord()
{
    // The window test protects the list: on a page that was never shown m_numbers is still empty,
    // and storing it would wipe out the record's pictures.
    if (Picture() != nullptr && m_hWnd != nullptr)
        StorePictureList();
}

void CPictureDisplayViewPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreatePictureDisplayViewPage(void* record)
{
    // As with the General page, the pointer is cast unchecked and the caller takes over the new
    // page.
    return new CPictureDisplayViewPPage(static_cast<PictureDisplayRecord*>(record));
}
