/*
 * Edits the place, size, picture number and picture flag of a picture record that belongs to the
 * caller. Picture number and flag live in members from construction on, while the four numbers
 * live in the edit fields and are read when they are stored. ValidateAndStore is the one way into
 * the record, used by both OK and the preview button, and it writes after all its checks have
 * passed. The screen limits come from the project manager through the record's owner key, so that
 * path needs a record that is not null.
 */
#include "Figures/CPositionSizeDlg.h"

#include <cstdlib>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Figures/PreviewSteps.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

CPositionSizeDlg::CPositionSizeDlg(PictureFigureRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_POSITION_SIZE, pParentWnd), m_record(record)
{
    // Loaded here and not at opening, so PictureFlag answers with the record's value even before
    // the window exists.
    if (m_record != nullptr)
    {
        m_pictureNumber = m_record->m_PictureNumber;
        m_pictureFlag = m_record->m_SecondPictureWord;
    }
}

// The picture flag is the one value the controls exchange; the four fields are read as numbers.
void CPositionSizeDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    // The flag is narrowed to 0 or 1: a record value of 2 shows unticked and reads back as 0.
    if (pDX->m_bSaveAndValidate)
        m_pictureFlag = GeneralPageSteps::IsChecked(*this, IDC_POSSIZE_PICTURE_FLAG) ? 1 : 0;
    else
        GeneralPageSteps::Check(*this, IDC_POSSIZE_PICTURE_FLAG, m_pictureFlag == 1);
}

void CPositionSizeDlg::ReadScreenSize(int32_t& width, int32_t& height) const
{
    // Callers must have ruled out a null record. If the size stays 0 by 0, no left or top can pass
    // the check in ValidateAndStore.
    int32_t size[2] = {0, 0};
    SendToProjectManager(WM_PM_GET_SCREEN_DIMENSIONS, m_record->m_OwnerKey, reinterpret_cast<LPARAM>(size));
    width = size[0];
    height = size[1];
}

BOOL CPositionSizeDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    int32_t width = 0, height = 0;
    ReadScreenSize(width, height);
    // Positions end one below the size, extents at the size itself: a screen 320 wide gives left 0
    // to 319 and width 0 to 320.
    GeneralPageSteps::SetSpinRange(*this, IDC_POSSIZE_LEFT_SPIN, 0, width - 1);
    GeneralPageSteps::SetSpinRange(*this, IDC_POSSIZE_TOP_SPIN, 0, height - 1);
    GeneralPageSteps::SetSpinRange(*this, IDC_POSSIZE_WIDTH_SPIN, 0, width);
    GeneralPageSteps::SetSpinRange(*this, IDC_POSSIZE_HEIGHT_SPIN, 0, height);
    for (int edit : {IDC_POSSIZE_LEFT, IDC_POSSIZE_TOP, IDC_POSSIZE_WIDTH, IDC_POSSIZE_HEIGHT})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kFieldLength, 0);
    ShowRecordValues();
    // Sets the check box through DoDataExchange; the numbers were written just above.
    UpdateData(FALSE);
    return TRUE;
}

void CPositionSizeDlg::ShowValues(int32_t left, int32_t top, int32_t width, int32_t height)
{
    GeneralPageSteps::SetNumber(*this, IDC_POSSIZE_HEIGHT, height);
    GeneralPageSteps::SetNumber(*this, IDC_POSSIZE_TOP, top);
    GeneralPageSteps::SetNumber(*this, IDC_POSSIZE_WIDTH, width);
    GeneralPageSteps::SetNumber(*this, IDC_POSSIZE_LEFT, left);
}

void CPositionSizeDlg::ShowRecordValues()
{
    const CPoint start = m_record->m_StartPoint, end = m_record->m_EndPoint;
    // The size is the plain distance between the points, whichever is larger: x from 100 to 40
    // shows a width of 60.
    ShowValues(start.x, start.y, std::abs(end.x - start.x), std::abs(end.y - start.y));
}

bool CPositionSizeDlg::ValidateAndStore()
{
    UpdateData(TRUE);
    // Asked again at each check instead of being kept from the opening, so the limits are those of
    // this moment.
    int32_t screenWidth = 0, screenHeight = 0;
    ReadScreenSize(screenWidth, screenHeight);
    const int height = GeneralPageSteps::NumberOf(*this, IDC_POSSIZE_HEIGHT);
    const int top = GeneralPageSteps::NumberOf(*this, IDC_POSSIZE_TOP);
    const int width = GeneralPageSteps::NumberOf(*this, IDC_POSSIZE_WIDTH);
    const int left = GeneralPageSteps::NumberOf(*this, IDC_POSSIZE_LEFT);
    if (!PreviewSteps::CheckNotEmpty(*this, IDC_POSSIZE_LEFT, screenWidth) ||
        !PreviewSteps::CheckNotEmpty(*this, IDC_POSSIZE_TOP, screenHeight) ||
        !PreviewSteps::CheckNotEmpty(*this, IDC_POSSIZE_WIDTH, screenWidth) ||
        !PreviewSteps::CheckNotEmpty(*this, IDC_POSSIZE_HEIGHT, screenHeight))
        return false;
    // The far edge may equal the screen size: on a width of 320, left 300 with width 20 passes,
    // and width 21 is refused.
    const bool inside = left >= 0 && left < screenWidth && top >= 0 && top < screenHeight && left + width >= 0 &&
                        left + width <= screenWidth && top + height >= 0 && top + height <= screenHeight;
    if (!inside)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_POSITION_OUT_OF_SCREEN), nullptr, MB_OK, 0);
        // The four numbers go back to the record's, but a newly chosen picture number stays in its
        // member.
        ShowRecordValues();
        return false;
    }
    m_record->m_StartPoint = CPoint(left, top);
    // The end is start plus size with nothing taken off: left 10 and width 50 store 60, which
    // ShowRecordValues turns back into 50.
    m_record->m_EndPoint = CPoint(left + width, top + height);
    m_record->m_PictureNumber = m_pictureNumber;
    m_record->m_SecondPictureWord = m_pictureFlag;
    return true;
}

void CPositionSizeDlg::OnOK()
{
    if (m_record == nullptr || ValidateAndStore())
        EndDialog(IDOK);
}

void CPositionSizeDlg::Preview()
{
    if (!ValidateAndStore())
        return;
    PreviewSteps::ApplyToScreen(m_record);
    // OnOK runs the checks and the store again before it closes.
    if (PreviewSteps::MinimiseOnPreview() && PreviewSteps::MinimiseAndAskToClose(*this, SW_SHOWNORMAL))
        OnOK();
}

// A picture whose size cannot be read keeps the fields' size, but the new picture is kept.
void CPositionSizeDlg::ChoosePicture()
{
    PictureChoice choice;
    choice.m_PictureNumber = m_pictureNumber;
    // An answer other than 1 counts as no choice and leaves everything as it was.
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, kPictureChoiceKind, reinterpret_cast<LPARAM>(&choice)) != 1)
        return;
    m_pictureNumber = choice.m_PictureNumber;
    int32_t size[2] = {0, 0};
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_SIZE, static_cast<WPARAM>(m_pictureNumber),
                   reinterpret_cast<LPARAM>(size)) != 1)
        return;
    // Left and top are not moved, so a large picture may now reach past the screen; the next store
    // checks that.
    GeneralPageSteps::SetNumber(*this, IDC_POSSIZE_WIDTH, size[0]);
    GeneralPageSteps::SetNumber(*this, IDC_POSSIZE_HEIGHT, size[1]);
}

bool CPositionSizeDlg::IsField(int id)
{
    return id == IDC_POSSIZE_LEFT || id == IDC_POSSIZE_TOP || id == IDC_POSSIZE_WIDTH || id == IDC_POSSIZE_HEIGHT;
}

BOOL CPositionSizeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A changed field has the controls' values taken and shown again, once the field exists.
    if (m_record != nullptr && HIWORD(wParam) == EN_CHANGE && IsField(LOWORD(wParam)) && lParam != 0)
    {
        // DoDataExchange here moves the flag alone, so this round trip does not rewrite the edit
        // that raised the change.
        UpdateData(TRUE);
        UpdateData(FALSE);
        return TRUE;
    }
    if (m_record == nullptr || HIWORD(wParam) != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case IDC_SMALLDLG_PREVIEW:
        Preview();
        return TRUE;
    case IDC_POSSIZE_PICTURE:
        ChoosePicture();
        return TRUE;
    case IDC_POSSIZE_PICTURE_FLAG:
        m_pictureFlag = GeneralPageSteps::IsChecked(*this, IDC_POSSIZE_PICTURE_FLAG) ? 1 : 0;
        return TRUE;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}
