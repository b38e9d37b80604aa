/*
 * Drives two colour buttons laid over a dialog's controls and keeps the second colour apart from
 * what its button happens to show. Create reads the stored pair from the project database and sets
 * the starting state; Choose and Enable then change buttons and state, and Colour reads them back
 * for Store. For button 2, m_secondChosen decides whether m_secondColour or m_noColour counts.
 * Store has to come before Destroy, because without the buttons it sends nothing.
 */
#include "Pictures/PictureImportColours.h"

#include <commdlg.h>

#include "Frame/DialogLibraryState.h"
#include "Pictures/CPicBrowserColorDialog.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "MessageParam.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kColourControls[] = {IDC_PICTURE_IMPORT_COLOUR_1, IDC_PICTURE_IMPORT_COLOUR_2,
                                   IDC_PICTURE_IMPORT_COLOUR_1_LABEL, IDC_PICTURE_IMPORT_COLOUR_2_LABEL};

// The button shows the colour of that number with the name the project database gives it.
void ShowColourNumber(CColorButton& button, uint32_t number)
{
    // A button may have no colour entry, in which case only Refresh gets the number.
    if (button.GetColorEntry() != nullptr)
        button.GetColorEntry()->m_ColourValue = number;
    button.Refresh(number, TRUE);
}
} // namespace

// m_secondColour starts from m_noColour, which works because the class declares m_noColour first:
// members are initialised in declaration order.
PictureImportColours::PictureImportColours(bool firstOnNoColourEntry, int pickSource)
    : m_firstOnNoColourEntry(firstOnNoColourEntry), m_pickSource(pickSource),
      m_noColour(DialogLibraryState::Series().pictureImportNoColour), m_secondColour(m_noColour)
{
}

PictureImportColours::~PictureImportColours()
{
    Destroy();
}

void PictureImportColours::Create(HWND holder)
{
    m_holder = holder;
    TextItemRecord noColour;
    noColour.m_ColourValue = m_noColour;
    ImportColourPair stored;
    // Without a project database window both messages are skipped and the buttons keep their
    // starting entries.
    const bool haveDatabase = GetSlotWindow(SLOT_PROJECT_DB) != nullptr;
    if (haveDatabase)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_NAME, m_noColour, Ptr(noColour));
    const bool haveStored = haveDatabase && SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_IMPORT_COLOURS, 0, Ptr(stored)) != 0;
    TextItemRecord empty;
    m_first = std::make_unique<CColorButton>(m_firstOnNoColourEntry ? &noColour : &empty, 1);
    m_second = std::make_unique<CColorButton>(&noColour, 0);
    m_first->SubclassWindow(::GetDlgItem(holder, IDC_PICTURE_IMPORT_COLOUR_1));
    m_second->SubclassWindow(::GetDlgItem(holder, IDC_PICTURE_IMPORT_COLOUR_2));
    if (haveStored && stored.m_ColourA != noColour.m_ColourValue)
        m_first->SetColor(stored.m_ColourA, TRUE);
    // A stored no-colour number leaves m_secondChosen false, so Colour(2) answers m_noColour.
    if (haveStored && stored.m_ColourB != noColour.m_ColourValue)
    {
        m_second->SetColor(stored.m_ColourB, TRUE);
        m_secondColour = stored.m_ColourB;
        m_secondChosen = true;
    }
}

void PictureImportColours::Destroy()
{
    // Goes through addresses because a unique_ptr cannot be copied into the list. A control that
    // still has its window gets its former window procedure back before its CColorButton is freed,
    // or later messages would reach a dead object.
    for (auto* button : {&m_first, &m_second})
        if (*button != nullptr && (*button)->GetSafeHwnd() != nullptr)
            (*button)->UnsubclassWindow();
    m_first.reset();
    m_second.reset();
}

void PictureImportColours::Enable(bool on)
{
    for (int id : kColourControls)
        ::EnableWindow(::GetDlgItem(m_holder, id), on ? TRUE : FALSE);
    if (m_second == nullptr)
        return;
    m_second->SetGreyName(on ? 0 : 1);
    // The grey is display only: with 0x0000FF chosen, the button shows 0xC0C0C0 while off and
    // 0x0000FF again once on, and Store meanwhile still sends 0x0000FF.
    if (!on)
        ShowColourNumber(*m_second, kLightGrey);
    else if (m_secondChosen)
        m_second->SetColor(m_secondColour, TRUE);
    else
        ShowColourNumber(*m_second, m_noColour);
}

void PictureImportColours::Choose(int button, const PictureFileTexts& file)
{
    // A number other than 1 selects button 2 here, but the fields below change only for 2, so pass
    // 1 or 2.
    CColorButton* target = button == 1 ? m_first.get() : m_second.get();
    if (target == nullptr)
        return;
    CPicBrowserColorDialog dialog(target->GetColor(), CC_FULLOPEN, CWnd::FromHandle(m_holder), m_pickSource,
                                  button == 1 ? 0 : 1);
    dialog.SetFileName(file.name);
    dialog.SetFolder(file.folder);
    dialog.SetPath(file.path);
    dialog.SetExtension(file.extension);
    if (dialog.DoModal() != IDOK)
        return;
    if (dialog.PickedFromPicture())
    {
        target->SetColor(CPicBrowserColorDialog::PickedColour(), TRUE);
        if (button == 2)
            m_secondColour = CPicBrowserColorDialog::PickedColour();
    }
    else if (button == 2 && dialog.NoColourChosen())
    {
        // m_secondColour keeps its old value here; with m_secondChosen false neither Colour nor
        // Enable reads it.
        ShowColourNumber(*m_second, CPicBrowserColorDialog::NoColourValue());
        m_secondChosen = false;
    }
    else
    {
        target->SetColor(dialog.GetColor(), TRUE);
        if (button == 2)
        {
            m_secondColour = dialog.GetColor();
            m_secondChosen = true;
        }
    }
}

void PictureImportColours::Store() const
{
    // Without its buttons (no dialog was shown) the stored pair stays as it is.
    if (m_first == nullptr)
        return;
    ImportColourPair colours;
    colours.m_ColourA = Colour(1);
    colours.m_ColourB = Colour(2);
    if (GetSlotWindow(SLOT_PROJECT_DB) != nullptr)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_IMPORT_COLOURS, 0, Ptr(colours));
}

// Button 2's own colour, not the grey it shows while option B is off.
uint32_t PictureImportColours::Colour(int button) const
{
    if (button == 2 && m_second != nullptr)
        return m_secondChosen ? m_secondColour : m_noColour;
    return m_first != nullptr ? m_first->GetColor() : 0;
}
