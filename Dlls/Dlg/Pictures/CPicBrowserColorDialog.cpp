/*
 * Extends the system's colour dialog with a choice of no colour and with picking a colour out of a
 * picture. In mode 1 OnInitDialog adds the no-colour button, and clicking it keeps its colour and
 * ends the dialog with OK. Picking runs a second modal dialog on the picture texts set beforehand.
 * Both result colours are static, so a caller should read them before another instance changes
 * them.
 */
#include "Pictures/CPicBrowserColorDialog.h"

#include "Pictures/CPictureColorPickDlg.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageParam.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"

uint32_t CPicBrowserColorDialog::s_pickedColour = 0;
uint32_t CPicBrowserColorDialog::s_noColourValue = 0;

namespace
{
constexpr uint32_t kNoColour = 0xFF04FF;
// The least room the no-colour button needs where the placing control is small.
constexpr int kLeastButtonWidth = 60;
constexpr int kLeastButtonHeight = 20;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CPicBrowserColorDialog, CColorDialog)
    ON_COMMAND(IDC_COLOUR_NO_COLOUR, OnNoColour)
    ON_COMMAND(IDC_COLOUR_PICK_FROM_PICTURE, OnPickFromPicture)
END_MESSAGE_MAP()
// clang-format on

CPicBrowserColorDialog::CPicBrowserColorDialog(COLORREF initial, DWORD flags, CWnd* pParentWnd, int pickSource, int mode)
    : CColorDialog(initial, flags, pParentWnd), m_pickSource(pickSource), m_mode(mode)
{
}

CPicBrowserColorDialog::~CPicBrowserColorDialog() = default;

BOOL CPicBrowserColorDialog::OnInitDialog()
{
    const BOOL result = CColorDialog::OnInitDialog();
    // The button is placed relative to a system control, so the base class must have initialised
    // the dialog first.
    if (m_mode == 1)
        CreateNoColourButton();
    return result;
}

void CPicBrowserColorDialog::CreateNoColourButton()
{
    const CString caption = UiText(TXT_UI_NO_COLOUR_BUTTON);
    TextItemRecord entry;
    // Set before the query, so that the button still carries the no-colour value when there is no
    // project database to ask.
    entry.m_ColourValue = kNoColour;
    if (GetSlotWindow(SLOT_PROJECT_DB) != nullptr)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_NAME, kNoColour, Ptr(entry));
    HWND placing = ::GetDlgItem(m_hWnd, kPlacingControl);
    RECT area = {10, 10, 10 + kLeastButtonWidth, 10 + kLeastButtonHeight};
    if (placing != nullptr)
    {
        ::GetWindowRect(placing, &area);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
        // The offsets move the top up by 33 and cut the width by 116 and the height by 29. A
        // control from (200, 100) to (380, 190) gives a button from (200, 67) to (264, 128), 64 by
        // 61 pixels.
        area = {area.left, area.top - 33, area.right - 116, area.bottom - 62};
    }
    // A small placing control would leave no room: the button keeps a usable size.
    if (area.right - area.left < kLeastButtonWidth)
        area.right = area.left + kLeastButtonWidth;
    if (area.bottom - area.top < kLeastButtonHeight)
        area.bottom = area.top + kLeastButtonHeight;
    m_noColourButton = std::make_unique<CColorButton>(&entry, 0);
    m_noColourButton->Create(caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_OWNERDRAW, area, this,
                             IDC_COLOUR_NO_COLOUR);
}

void CPicBrowserColorDialog::OnNoColour()
{
    m_noColour = TRUE;
    // Only a button holding exactly the no-colour value ends the dialog.
    if (m_noColourButton == nullptr || m_noColourButton->GetColor() != kNoColour)
        return;
    s_noColourValue = m_noColourButton->GetColor();
    EndDialogWith(IDOK);
}

void CPicBrowserColorDialog::OnPickFromPicture()
{
    m_picked = TRUE;
    CPictureColorPickDlg picker(1, m_pickSource);
    picker.SetPictureName(m_fileName);
    picker.SetFolder(m_folder);
    picker.SetPath(m_path);
    picker.SetFileType(m_extension);
    picker.DoModal();
}
