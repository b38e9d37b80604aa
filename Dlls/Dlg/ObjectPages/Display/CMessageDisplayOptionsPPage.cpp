/*
 * Edits the two addresses, two colours and security group of one message display record. Opening
 * copies the record into controls and members, and OnCommand then routes the clicks, with the two
 * check boxes deciding which controls are enabled. OnApply tests the addresses, while
 * CommitToRecord stores them without a test, together with the colours and the check box flags.
 * The flags also reach the record when the page is left, and the security group goes there through
 * AppliedGroup on a selection change and in OnApply, not in CommitToRecord.
 */
#include "ObjectPages/Display/CMessageDisplayOptionsPPage.h"

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "CommonPages/SecurityGroupLists.h"

IMPLEMENT_DYNCREATE(CMessageDisplayOptionsPPage, CPartPropertyPage)

namespace
{
// Ties an edit, its browse button and its address kind together, so that browsing, checking and
// storing work on the same description.
constexpr AddressField kWordField = {IDC_MSGOPT_WORD_ADDRESS, IDC_MSGOPT_WORD_BROWSE, 6, 0};
constexpr AddressField kBitField = {IDC_MSGOPT_BIT_ADDRESS, IDC_MSGOPT_BIT_BROWSE, 5, 0};
constexpr uint8_t kDefaultOptionValue = 3;
using Steps = GeneralPageSteps;
} // namespace

// Passes no record, which is why the message handlers test Record() before they touch Display().
CMessageDisplayOptionsPPage::CMessageDisplayOptionsPPage() : CPartPropertyPage(IDD_SEVA_MESSAGE_DISPLAY_OPTIONS, nullptr)
{
}

CMessageDisplayOptionsPPage::CMessageDisplayOptionsPPage(MessageDisplayRecord* record)
    : CPartPropertyPage(IDD_SEVA_MESSAGE_DISPLAY_OPTIONS, record)
{
}

// The buttons are created in OnInitDialog; on a page that was never opened both pointers are still
// null and deleting them does nothing.
CMessageDisplayOptionsPPage::~CMessageDisplayOptionsPPage()
{
    delete m_firstColourButton;
    delete m_secondColourButton;
}

// Dereferences the record without a test, so a caller must know that Record() is not null.
MessageDisplayRecord& CMessageDisplayOptionsPPage::Display() const
{
    return *static_cast<MessageDisplayRecord*>(Record());
}

// View kinds 1 and 2 draw the message without a second colour.
bool CMessageDisplayOptionsPPage::SecondColourOffered() const
{
    const int32_t viewKind = Display().m_AppearanceMode;
    return viewKind != 1 && viewKind != 2;
}

BOOL CMessageDisplayOptionsPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Record() == nullptr)
        return TRUE;
    MessageDisplayRecord& display = Display();
    // The colours are edited in these copies and reach the record in CommitToRecord.
    m_firstColour = display.m_OptionColor1;
    m_secondColour = display.m_OptionColor2;
    m_firstColourButton = new CColorButton(m_firstColour, 0);
    m_firstColourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGOPT_COLOUR1));
    m_secondColourButton = new CColorButton(m_secondColour, 0);
    m_secondColourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGOPT_COLOUR2));
    m_wordUsed = display.m_WordAddressUsed != 0 ? 1 : 0;
    m_bitUsed = display.m_BitAddressUsed != 0 ? 1 : 0;
    m_wordAddress.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGOPT_WORD_ADDRESS));
    m_bitAddress.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGOPT_BIT_ADDRESS));
    Steps::ApplyImeSetting({&m_wordAddress, &m_bitAddress});
    // The boxes must be set before the two update calls, which read their state from the controls
    // and not from the members.
    Steps::Check(*this, IDC_MSGOPT_WORD_USED, m_wordUsed != 0);
    Steps::Check(*this, IDC_MSGOPT_BIT_USED, m_bitUsed != 0);
    UpdateWordControls();
    UpdateBitControls();
    // The addresses are shown after the update calls, because these blank the edit of a
    // switched-off address and would wipe a text set earlier.
    Steps::ShowAddress(*this, IDC_MSGOPT_WORD_ADDRESS, display.m_WordAddress);
    Steps::ShowAddress(*this, IDC_MSGOPT_BIT_ADDRESS, display.m_BitAddress);
    m_groups.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGOPT_GROUP));
    // Must be set before the list is filled, since FillSecurityGroups selects the entry by this
    // number.
    m_group = static_cast<int32_t>(display.m_FirstUserGroup);
    FillSecurityGroups();
    return TRUE;
}

// Unticking the word address also blanks its edit, so ticking it again starts from an empty text.
// The colours depend on both boxes: with the bit box ticked they are enabled, and ticking the word
// box as well makes !word && bit false and disables them.
void CMessageDisplayOptionsPPage::UpdateWordControls()
{
    const bool word = Steps::IsChecked(*this, IDC_MSGOPT_WORD_USED);
    const bool bit = Steps::IsChecked(*this, IDC_MSGOPT_BIT_USED);
    Steps::Enable(*this, {IDC_MSGOPT_WORD_BROWSE, IDC_MSGOPT_WORD_CAPTION, IDC_MSGOPT_WORD_ADDRESS}, word);
    if (!word)
        ::SetDlgItemTextA(m_hWnd, IDC_MSGOPT_WORD_ADDRESS, "");
    const bool colours = !word && bit;
    Steps::Enable(*this, {IDC_MSGOPT_COLOUR1, IDC_MSGOPT_COLOUR1_CAPTION}, colours);
    Steps::Enable(*this, {IDC_MSGOPT_COLOUR2, IDC_MSGOPT_COLOUR2_CAPTION}, colours && SecondColourOffered());
}

// Repeats the colour rule of UpdateWordControls, because a click on either box can change its
// result. With word off, bit on and view kind 1, the first colour is enabled and the second is
// not.
void CMessageDisplayOptionsPPage::UpdateBitControls()
{
    const bool word = Steps::IsChecked(*this, IDC_MSGOPT_WORD_USED);
    const bool bit = Steps::IsChecked(*this, IDC_MSGOPT_BIT_USED);
    const bool colours = !word && bit;
    Steps::Enable(*this, {IDC_MSGOPT_COLOUR1, IDC_MSGOPT_COLOUR1_CAPTION}, colours);
    Steps::Enable(*this, {IDC_MSGOPT_COLOUR2, IDC_MSGOPT_COLOUR2_CAPTION}, colours && SecondColourOffered());
    Steps::Enable(*this, {IDC_MSGOPT_BIT_CAPTION, IDC_MSGOPT_BIT_ADDRESS, IDC_MSGOPT_BIT_BROWSE}, bit);
    if (!bit)
        ::SetDlgItemTextA(m_hWnd, IDC_MSGOPT_BIT_ADDRESS, "");
}

// A bit-shown message cannot keep the display option: it is switched off in the record at once.
void CMessageDisplayOptionsPPage::OnBitAddressCheck()
{
    // Brings m_bitUsed up to date with the click before it is tested below.
    KeepCheckBoxes();
    UpdateBitControls();
    MessageDisplayRecord& display = Display();
    // Only switching the bit address on while the option is 1 goes further; switching it off again
    // does not bring the option back.
    if (m_bitUsed == 0 || display.m_MessageOption != 1)
        return;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_BIT_ADDRESS_CLEARS_OPTION), nullptr, MB_ICONEXCLAMATION, 0);
    display.m_MessageOption = 0;
    display.m_MessageOptionValue = kDefaultOptionValue;
}

// The colour is a reference to the page's own copy, so the member follows the button once the
// chooser has closed.
void CMessageDisplayOptionsPPage::ChooseColour(CColorButton* button, uint32_t& colour)
{
    if (button == nullptr)
        return;
    CPartsObjectPSheet* sheet = PartSheet();
    button->ChooseColor(0, 0, sheet != nullptr && sheet->m_MessageSource == 1 ? 1 : 0, 0);
    colour = button->GetColor();
    button->Refresh(colour, TRUE);
}

// The none entry and the user manager's named groups; the record's group selected by its name. A
// number no entry holds selects nothing, so that Apply keeps it.
void CMessageDisplayOptionsPPage::FillSecurityGroups()
{
    const bool available = SecurityGroupLists::AreAvailable();
    Steps::Enable(*this, {IDC_MSGOPT_GROUP_FRAME, IDC_MSGOPT_GROUP_CAPTION, IDC_MSGOPT_GROUP, IDC_MSGOPT_GROUP_EDIT},
                  available);
    SecurityGroupLists(Display().m_OwnerKey, false).Fill(m_groups, m_group);
    const int selection = m_groups.GetCurSel();
    // An entry's item data is its group number; -1 stands for no selection.
    const int32_t shown = selection >= 0 ? static_cast<int32_t>(m_groups.GetItemData(selection)) : -1;
    // With m_group 7 and a selected entry holding 0, the selection is cleared so the wrong group
    // is not shown as the part's own. With m_group 0 the selection made by Fill stays.
    if (m_group > 0 && shown != m_group)
        m_groups.SetCurSel(-1);
}

void CMessageDisplayOptionsPPage::EditSecurityGroups()
{
    int32_t chosen = 0;
    if (!SecurityGroupLists(Display().m_OwnerKey, false).EditGroups(m_groups, chosen))
        return;
    // Refilling selects the chosen group by code, which sends no CBN_SELCHANGE, so the record's
    // group is not touched here but in OnApply.
    m_group = chosen;
    FillSecurityGroups();
}

void CMessageDisplayOptionsPPage::KeepCheckBoxes()
{
    m_wordUsed = Steps::IsChecked(*this, IDC_MSGOPT_WORD_USED) ? 1 : 0;
    m_bitUsed = Steps::IsChecked(*this, IDC_MSGOPT_BIT_USED) ? 1 : 0;
}

// The protocol kind returned by a browse is kept for the address check in OnApply. The sheet's
// extra button runs OnKillActive, so the check box flags are in the record as if the page had been
// left.
BOOL CMessageDisplayOptionsPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == IDC_MSGOPT_WORD_USED && code == BN_CLICKED)
    {
        KeepCheckBoxes();
        UpdateWordControls();
    }
    else if (id == IDC_MSGOPT_BIT_USED && code == BN_CLICKED)
        OnBitAddressCheck();
    else if (id == IDC_MSGOPT_WORD_BROWSE && code == BN_CLICKED)
        m_protocolKind = Steps::Browse(*this, PartSheet(), kWordField);
    else if (id == IDC_MSGOPT_BIT_BROWSE && code == BN_CLICKED)
        m_protocolKind = Steps::Browse(*this, PartSheet(), kBitField);
    else if (id == IDC_MSGOPT_COLOUR1 && code == BN_CLICKED)
        ChooseColour(m_firstColourButton, m_firstColour);
    else if (id == IDC_MSGOPT_COLOUR2 && code == BN_CLICKED)
        ChooseColour(m_secondColourButton, m_secondColour);
    else if (id == IDC_MSGOPT_GROUP_EDIT && code == BN_CLICKED)
        EditSecurityGroups();
    else if (id == IDC_MSGOPT_GROUP && code == CBN_SELCHANGE)
        SecurityGroupLists(Display().m_OwnerKey, false).AppliedGroup(m_groups, Display().m_FirstUserGroup);
    else if (id == static_cast<int>(CPartsObjectPSheet::ID_EXTRA_BUTTON))
        OnKillActive();
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

// The view kind is read from the record again at each activation, so a change made while another
// page was showing takes effect here.
BOOL CMessageDisplayOptionsPPage::OnSetActive()
{
    if (Record() != nullptr && !SecondColourOffered())
        Steps::Enable(*this, {IDC_MSGOPT_COLOUR2, IDC_MSGOPT_COLOUR2_CAPTION}, false);
    return CPartPropertyPage::OnSetActive();
}

// Stores just the two flags; addresses and colours wait for CommitToRecord.
BOOL CMessageDisplayOptionsPPage::OnKillActive()
{
    if (Record() == nullptr)
        return TRUE;
    KeepCheckBoxes();
    Display().m_WordAddressUsed = static_cast<uint32_t>(m_wordUsed);
    Display().m_BitAddressUsed = static_cast<uint32_t>(m_bitUsed);
    return TRUE;
}

BOOL CMessageDisplayOptionsPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    // An unticked address has a disabled edit and is skipped, so its empty text cannot block the
    // sheet. The first address that fails ends the check before the group is applied.
    for (const AddressField& field : {kWordField, kBitField})
        if (Steps::IsEnabled(*this, field.edit) && !Steps::CheckAddress(*this, field, false, m_protocolKind))
            return FALSE;
    SecurityGroupLists(Display().m_OwnerKey, false).AppliedGroup(m_groups, Display().m_FirstUserGroup);
    return TRUE;
}

void CMessageDisplayOptionsPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    MessageDisplayRecord& display = Display();
    KeepCheckBoxes();
    display.m_WordAddressUsed = static_cast<uint32_t>(m_wordUsed);
    display.m_BitAddressUsed = static_cast<uint32_t>(m_bitUsed);
    display.m_WordAddress = Steps::StoreAddress(*this, PartSheet(), kWordField);
    display.m_BitAddress = Steps::StoreAddress(*this, PartSheet(), kBitField);
    display.m_OptionColor2 = m_secondColour;
    display.m_OptionColor1 = m_firstColour;
}

void CMessageDisplayOptionsPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

// The pointer is cast unchecked, so it must be a MessageDisplayRecord or null. The new page
// belongs to the caller.
CPropertyPage* __cdecl CreateMessageDisplayOptionsPage(void* record)
{
    return new CMessageDisplayOptionsPPage(static_cast<MessageDisplayRecord*>(record));
}
