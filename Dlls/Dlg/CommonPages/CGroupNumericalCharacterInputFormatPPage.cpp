/*
 * Shows and edits the format fields that a group of numerical or character inputs shares in one
 * merged record. OnInitDialog fills the controls once, and OnSetActive then frees or locks them
 * again from the record's current flags, since those flags steer this page without being set on
 * it. The click and list handlers change only the controls and the page's two colour copies.
 * OnApply checks the address and message number without writing; CommitToRecord and OnOK do the
 * full save through Save. OnKillActive writes early just the fields that the next activation may
 * read back.
 */
#include "CommonPages/CGroupNumericalCharacterInputFormatPPage.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"
#include "ObjectPages/Input/CNumericalCharacterInputFormatPPage.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "CommonPages/GroupFieldRules.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CGroupNumericalCharacterInputFormatPPage, CPartPropertyPage)

using namespace GroupFieldRules;

namespace
{
// The shared input format template, in this page's roles.
constexpr int kFontList = IDC_INFMT_FACE;                 // 1003
constexpr int kWeightList = IDC_INFMT_SIZE_KIND;          // 1005
constexpr int kHorizontalList = IDC_INFMT_FIRST_MAGNIFICATION;
constexpr int kVerticalList = IDC_INFMT_SECOND_MAGNIFICATION;
constexpr int kAlignmentList = IDC_INFMT_PLACEMENT;       // 1008
constexpr int kFirstColour = IDC_INFMT_FIRST_COLOUR;      // 1009
constexpr int kSecondColour = IDC_INFMT_SECOND_COLOUR;    // 2646
constexpr int kColourCheck = IDC_INFMT_SECOND_COLOUR_OFF; // 1016
constexpr int kFontCodeList = IDC_INFMT_FONT;             // 1017
constexpr int kFontCodeLabel = IDC_INFMT_FONT_FRAME;      // 5087
constexpr int kFontCodeCompanion = IDC_INFMT_MAGNIFICATION_LABEL; // 1004

// These four are shown, hidden and locked together by UpdateAddressOption.
constexpr int kAddressControls[] = {IDC_INFMT_OWN_ADDRESS_USED, IDC_INFMT_OWN_ADDRESS_LABEL, IDC_INFMT_OWN_ADDRESS,
                                    IDC_INFMT_OWN_ADDRESS_BROWSE};
constexpr int kMessageControls[] = {IDC_INFMT_MESSAGE_FRAME, IDC_INFMT_SHOW_MESSAGE, IDC_INFMT_MESSAGE_LABEL,
                                    IDC_INFMT_MESSAGE_SIZE_LABEL, IDC_INFMT_MESSAGE_PREVIEW, IDC_INFMT_MESSAGE_NUMBER,
                                    IDC_INFMT_MESSAGE_NUMBER_SPIN, IDC_INFMT_MESSAGE_EDIT};
// The part of the message controls that follows the box. The box itself must stay out of this
// list: MessageOptionChanged would otherwise disable it once unchecked, and it could not be
// checked again.
constexpr int kMessageEnabledControls[] = {IDC_INFMT_MESSAGE_LABEL, IDC_INFMT_MESSAGE_SIZE_LABEL,
                                           IDC_INFMT_MESSAGE_NUMBER, IDC_INFMT_MESSAGE_NUMBER_SPIN,
                                           IDC_INFMT_MESSAGE_EDIT};
constexpr DWORD kHelpContext = 0x31F21;
constexpr int kNumericalInput = 507;
constexpr int kCharacterInput = 508;
constexpr int kAddressRequestKind = 6;
constexpr int kTagNameKind = 2;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint8_t kFreeFontCode = 1;
// Five digits are enough for 32000 but still let 99999 be typed, so CheckMessageNumber has to test
// the range as well.
constexpr int kMessageDigits = 5;

// The texts are added in the order given. The alignment is selected and saved by its position in
// the list, so changing the order changes what a stored value means.
void AddTexts(HWND page, int list, std::initializer_list<UINT> texts)
{
    for (UINT text : texts)
        ::SendDlgItemMessageA(page, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
}

void Enable(HWND page, int id, bool enable)
{
    ::EnableWindow(::GetDlgItem(page, id), enable ? TRUE : FALSE);
}

void Show(HWND page, int id, bool show)
{
    ::ShowWindow(::GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE);
}
} // namespace

// Needed for dynamic creation. A page built this way has no record, so OnInitDialog, OnSetActive,
// OnKillActive, OnApply and CommitToRecord each test Data() before they use it.
CGroupNumericalCharacterInputFormatPPage::CGroupNumericalCharacterInputFormatPPage()
    : CPartPropertyPage(IDD_SEVA_INPUT_FORMAT, nullptr)
{
}

CGroupNumericalCharacterInputFormatPPage::CGroupNumericalCharacterInputFormatPPage(DataPartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_INPUT_FORMAT, record)
{
}

CGroupNumericalCharacterInputFormatPPage::~CGroupNumericalCharacterInputFormatPPage()
{
    // The page owns both buttons. They stay null if CreateColourButtons never ran, and deleting
    // null does nothing.
    delete m_firstButton;
    delete m_secondButton;
}

WPARAM CGroupNumericalCharacterInputFormatPPage::ApplyUpdateCode() const
{
    return CGroupPropertiesPSheet::kGroupUpdateCode;
}

// Any answer other than 0 puts code 1 first, including the -1 that FillFontCodeList starts with
// and keeps if the project database gives no answer.
std::vector<uint8_t> CGroupNumericalCharacterInputFormatPPage::FontCodeOrder(int32_t textKind)
{
    if (textKind == 0)
        return {2, 1, 6, 7, 8};
    return {1, 2, 6, 7, 8};
}

// For any type code other than 507 and 508 both this and IsNumerical are false; OnInitDialog then
// hides the font code list and ShowMessage hides the message controls.
bool CGroupNumericalCharacterInputFormatPPage::IsCharacter() const
{
    return Data() != nullptr && Data()->TypeCode() == kCharacterInput;
}

bool CGroupNumericalCharacterInputFormatPPage::IsNumerical() const
{
    return Data() != nullptr && Data()->TypeCode() == kNumericalInput;
}

bool CGroupNumericalCharacterInputFormatPPage::Extended() const
{
    // Only an exact 1 counts. Parts that differ hold -1 here and are treated as having no extended
    // settings.
    return Data() != nullptr && Data()->ExtendedOptionFlag() == 1;
}

bool CGroupNumericalCharacterInputFormatPPage::Checked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

BOOL CGroupNumericalCharacterInputFormatPPage::PreTranslateMessage(MSG* pMsg)
{
    // The page's own keys come before the base class's keyboard handling. The table is loaded in
    // OnInitDialog only when there is a record, hence the IsLoaded test.
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CGroupNumericalCharacterInputFormatPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Data() == nullptr)
        return TRUE;
    CreateColourButtons();
    FillLists();
    ::CheckDlgButton(m_hWnd, kColourCheck, IsSet(Data()->m_SecondColourOff) ? BST_CHECKED : BST_UNCHECKED);
    Enable(m_hWnd, kSecondColour, !Checked(kColourCheck));
    m_keys.Load(IDR_SEVA_INPUT_FORMAT_KEYS);
    for (int id : {kFontCodeLabel, kFontCodeList})
        Show(m_hWnd, id, IsCharacter());
    // FillLists must have run before this point, because FontCodeChosen may select the first entry
    // of the font list, and FillFontCodeList must come first because FontCodeChosen reads the
    // selection it makes.
    if (IsCharacter())
    {
        FillFontCodeList();
        FontCodeChosen();
    }
    ShowOwnAddress();
    ShowMessage();
    return TRUE;
}

// A second colour other than black and white opens as white in a project that allows only those;
// a colour the parts do not share (-1) stays as it is.
void CGroupNumericalCharacterInputFormatPPage::CreateColourButtons()
{
    DataPartsRecord* data = Data();
    // The page works on copies, so a colour picked here reaches the record only in Save. A colour
    // that differs is copied as 0xFFFFFFFF and goes back unchanged if nobody picks another.
    m_firstColour = data->FirstColour();
    m_secondColour = data->m_SecondColour;
    // Only an answer of 0 triggers the change to white; if nothing answers, -1 remains and the
    // colour is kept. With 0, a second colour of 0x0000FF becomes 0xFFFFFF, while 0 and 0xFFFFFF
    // stay.
    int32_t anyColour = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_COLOUR_DISPLAY, 0, reinterpret_cast<LPARAM>(&anyColour));
    if (anyColour == 0 && !Differs(m_secondColour) && m_secondColour != 0 && m_secondColour != kWhite)
        m_secondColour = kWhite;
    // Each button object takes over the window of an existing dialog control and must live as long
    // as that window, so it is deleted only in the destructor.
    m_firstButton = new CColorButton(m_firstColour, 0);
    m_firstButton->SubclassWindow(::GetDlgItem(m_hWnd, kFirstColour));
    m_secondButton = new CColorButton(m_secondColour, 0);
    m_secondButton->SubclassWindow(::GetDlgItem(m_hWnd, kSecondColour));
}

void CGroupNumericalCharacterInputFormatPPage::FillLists()
{
    DataPartsRecord* data = Data();
    AddTexts(m_hWnd, kWeightList, {TXT_UI_INPUT_SIZE_KIND_FIRST, TXT_UI_INPUT_SIZE_KIND_SECOND});
    SelectStyle(m_hWnd, kWeightList, data->m_StyleWord);
    AddTexts(m_hWnd, kAlignmentList, {TXT_UI_REGTEXT_ALIGN_LEFT, TXT_UI_REGTEXT_ALIGN_CENTRE, TXT_UI_REGTEXT_ALIGN_RIGHT});
    SelectPosition(m_hWnd, kAlignmentList, data->Placement());
    for (int list : {kHorizontalList, kVerticalList})
        FillMagnifications(m_hWnd, list);
    // m_FontSizeCode is used as a position in this list of face names, so the names keep the font
    // manager's order and the list must be filled before the selection is made. The same goes for
    // the magnification lists filled above.
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FACE_NAMES, 0, reinterpret_cast<LPARAM>(&names));
    for (int i = 0; i < names.GetSize(); ++i)
        ::SendDlgItemMessageA(m_hWnd, kFontList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(names[i])));
    SelectPosition(m_hWnd, kFontList, data->m_FontSizeCode);
    SelectMagnification(m_hWnd, kHorizontalList, data->m_HorizontalMagnification);
    SelectMagnification(m_hWnd, kVerticalList, data->m_VerticalMagnification);
}

// The font table's names of codes 1, 2, 6, 7 and 8, in the project's order.
void CGroupNumericalCharacterInputFormatPPage::FillFontCodeList()
{
    CFontEntryList table;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&table));
    // The font table is local to this method, so the names and numbers are copied into m_fonts
    // before the list is built from them.
    m_fonts.clear();
    for (int i = 0; i < table.GetSize(); ++i)
        m_fonts.push_back({std::string(table.GetAt(i)->m_FirstText), table.GetAt(i)->m_FontNumber});
    int32_t textKind = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&textKind));
    // The outer loop sets the order and the inner one finds the first table entry with that code;
    // the break keeps a second entry with the same code out. A code missing from the table is
    // skipped, so the list can hold fewer than five entries.
    for (uint8_t code : FontCodeOrder(textKind))
        for (const PanelFontListEntry& entry : m_fonts)
            if (entry.id == code)
            {
                // The index returned by CB_ADDSTRING is where the text really landed, so the code
                // is attached to the right entry whatever the list's sorting.
                const LRESULT item = ::SendDlgItemMessageA(m_hWnd, kFontCodeList, CB_ADDSTRING, 0,
                                                           reinterpret_cast<LPARAM>(entry.name.c_str()));
                ::SendDlgItemMessageA(m_hWnd, kFontCodeList, CB_SETITEMDATA, static_cast<WPARAM>(item), code);
                break;
            }
    // The stored value is a code and not a position, so the entry is looked up by its item data.
    // With text kind 0 and all codes present, code 6 is found at item 2. Code 0 selects nothing,
    // and FontCodeChosen then locks the font list.
    const uint8_t code = Data()->CharacterFontId();
    const LRESULT count = ::SendDlgItemMessageA(m_hWnd, kFontCodeList, CB_GETCOUNT, 0, 0);
    for (LRESULT item = 0; code != 0 && item < count; ++item)
        if (::SendDlgItemMessageA(m_hWnd, kFontCodeList, CB_GETITEMDATA, static_cast<WPARAM>(item), 0) == code)
        {
            ::SendDlgItemMessageA(m_hWnd, kFontCodeList, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
            break;
        }
}

// Each entry keeps its code, as several codes may share a name.
uint8_t CGroupNumericalCharacterInputFormatPPage::ChosenFontCode() const
{
    // 0 means no choice and is none of the listed codes. A caller that writes the result must test
    // the selection first, as Save does, or 0 would replace the stored code.
    const int selected = SelectedPosition(m_hWnd, kFontCodeList);
    if (selected < 0)
        return 0;
    return static_cast<uint8_t>(::SendDlgItemMessageA(m_hWnd, kFontCodeList, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
}

// Code 1 leaves the font free; codes 2, 6, 7 and 8 fix the first font; no choice fixes the list.
void CGroupNumericalCharacterInputFormatPPage::FontCodeChosen()
{
    // Only the controls change here; the record gets the font from OnKillActive or Save. Going
    // from code 2 back to code 1 frees the font list but leaves the first font selected, because
    // the earlier font is not remembered.
    if (SelectedPosition(m_hWnd, kFontCodeList) < 0)
    {
        Enable(m_hWnd, kFontList, false);
        return;
    }
    const uint8_t code = ChosenFontCode();
    if (code == kFreeFontCode)
        Enable(m_hWnd, kFontList, true);
    else if (code == 2 || (code >= 6 && code <= 8))
    {
        ::SendDlgItemMessageA(m_hWnd, kFontList, CB_SETCURSEL, 0, 0);
        Enable(m_hWnd, kFontList, false);
    }
}

void CGroupNumericalCharacterInputFormatPPage::ShowOwnAddress()
{
    DataPartsRecord* data = Data();
    // The box gets its state from the record only here. UpdateAddressOption, called on each
    // activation with extended settings, works from the box and not from the record.
    if (IsCharacter() && Extended())
    {
        ::CheckDlgButton(m_hWnd, IDC_INFMT_OWN_ADDRESS_USED, IsSet(data->OwnAddressUsed()) ? BST_CHECKED : BST_UNCHECKED);
        GeneralPageSteps::ShowAddress(*this, IDC_INFMT_OWN_ADDRESS, data->OwnAddressHandle());
    }
}

void CGroupNumericalCharacterInputFormatPPage::ShowMessage()
{
    DataPartsRecord* data = Data();
    GeneralPageSteps::SetSpinRange(*this, IDC_INFMT_MESSAGE_NUMBER_SPIN, kSmallestMessage, kLargestMessage);
    ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_MESSAGE_NUMBER, EM_LIMITTEXT, kMessageDigits, 0);
    ::CheckDlgButton(m_hWnd, IDC_INFMT_SHOW_MESSAGE, IsSet(data->m_LabelFlag) ? BST_CHECKED : BST_UNCHECKED);
    ShowNumber(m_hWnd, IDC_INFMT_MESSAGE_NUMBER, data->m_LabelMessageNumber);
    // Must follow the setting of the box, since the enabled state is taken from it.
    MessageOptionChanged();
    // The controls are filled even when they are then hidden. Save reads the message box and
    // number for every numerical input, with or without extended settings, so empty hidden
    // controls would switch off a stored message.
    if (!(IsNumerical() && Extended()))
        for (int id : kMessageControls)
            Show(m_hWnd, id, false);
}

BOOL CGroupNumericalCharacterInputFormatPPage::OnSetActive()
{
    if (Data() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnSetActive();
    // The extended flag, the input flag and the keypad kind are read afresh on each activation, so
    // the locks follow whatever the record holds by then.
    if (Extended())
        ActivateExtended();
    else
    {
        // Only kind 2 reloads the box from the record. Where the parts differ, the box keeps the
        // state it has on the page.
        if (Data()->m_KeypadKind == 2 && !Differs(Data()->m_SecondColourOff))
            ::CheckDlgButton(m_hWnd, kColourCheck, IsSet(Data()->m_SecondColourOff) ? BST_CHECKED : BST_UNCHECKED);
        Enable(m_hWnd, kColourCheck, true);
        ColourCheckChanged();
        if (IsCharacter())
        {
            Enable(m_hWnd, kFontCodeList, true);
            // The stored font is selected before FontCodeChosen runs, so that a code which fixes
            // the first font has the last word.
            SelectPosition(m_hWnd, kFontList, Data()->m_FontSizeCode);
            FontCodeChosen();
        }
    }
    // Must come after the font controls were freed above: while the own address is in use, this
    // call locks them again.
    if (IsCharacter() && Extended())
        UpdateAddressOption();
    return CPartPropertyPage::OnSetActive();
}

// The extended settings: the General page's flag fixes the colours; otherwise the display mode
// decides which colour controls are free.
void CGroupNumericalCharacterInputFormatPPage::ActivateExtended()
{
    DataPartsRecord* data = Data();
    // With the flag at 1 only the second colour stays free, whatever the colour box says. A
    // character input's font list is also free here, even if its font code would otherwise fix it.
    if (data->m_InputFlag == 1)
    {
        Enable(m_hWnd, kColourCheck, false);
        Enable(m_hWnd, kFirstColour, false);
        Enable(m_hWnd, kSecondColour, true);
        if (IsCharacter())
        {
            Enable(m_hWnd, kFontCodeList, false);
            SelectPosition(m_hWnd, kFontList, data->m_FontSizeCode);
            Enable(m_hWnd, kFontList, true);
        }
    }
    else
    {
        if (IsCharacter())
        {
            Enable(m_hWnd, kFontCodeList, true);
            SelectPosition(m_hWnd, kFontList, data->m_FontSizeCode);
            FontCodeChosen();
        }
        // A kind of -1 becomes 0xFFFFFFFF in this unsigned value. It then equals neither 1 nor 2,
        // so parts that differ get free colour controls.
        const uint32_t mode = data->m_KeypadKind;
        const bool locked = mode == 1 && data->OptionFlagA() == 1;
        Enable(m_hWnd, kFirstColour, !locked);
        Enable(m_hWnd, kColourCheck, !locked);
        // In the locked case the second colour is enabled without asking the colour box. Otherwise
        // the box decides, so it is brought up to date before ColourCheckChanged reads it.
        if (locked)
            Enable(m_hWnd, kSecondColour, true);
        else
        {
            if (mode == 2 && !Differs(data->m_SecondColourOff))
                ::CheckDlgButton(m_hWnd, kColourCheck, IsSet(data->m_SecondColourOff) ? BST_CHECKED : BST_UNCHECKED);
            ColourCheckChanged();
        }
    }
}

void CGroupNumericalCharacterInputFormatPPage::ColourCheckChanged()
{
    Enable(m_hWnd, kSecondColour, !Checked(kColourCheck));
}

// The character input's own address: its controls follow the box; while it is on the font choice
// is fixed at the first font.
void CGroupNumericalCharacterInputFormatPPage::UpdateAddressOption()
{
    if (!Extended())
    {
        for (int id : kAddressControls)
            Show(m_hWnd, id, false);
        Enable(m_hWnd, IDC_INFMT_OWN_ADDRESS_USED, false);
        Enable(m_hWnd, IDC_INFMT_OWN_ADDRESS_LABEL, false);
        ::SetDlgItemTextA(m_hWnd, IDC_INFMT_OWN_ADDRESS, "");
        Enable(m_hWnd, IDC_INFMT_OWN_ADDRESS, false);
        return;
    }
    for (int id : kAddressControls)
        Show(m_hWnd, id, true);
    // The box is cleared as well as locked, so the next Save turns a stored 1 into 0. Returning
    // here leaves the font controls as ActivateExtended set them for this flag.
    if (Data()->m_InputFlag == 1)
    {
        ::CheckDlgButton(m_hWnd, IDC_INFMT_OWN_ADDRESS_USED, BST_UNCHECKED);
        for (int id : kAddressControls)
            Enable(m_hWnd, id, false);
        ::SetDlgItemTextA(m_hWnd, IDC_INFMT_OWN_ADDRESS, "");
        return;
    }
    Enable(m_hWnd, IDC_INFMT_OWN_ADDRESS_USED, true);
    const bool used = Checked(IDC_INFMT_OWN_ADDRESS_USED);
    // The font controls and the address controls are opposites: exactly one of the two sets is
    // usable at a time.
    for (int id : {kFontCodeLabel, kFontCodeList, kFontCodeCompanion, kFontList})
        Enable(m_hWnd, id, !used);
    for (int id : {IDC_INFMT_OWN_ADDRESS_LABEL, IDC_INFMT_OWN_ADDRESS, IDC_INFMT_OWN_ADDRESS_BROWSE})
        Enable(m_hWnd, id, used);
    // Switching the box off empties the address, so switching it on again starts without one. The
    // loop above has just enabled the font list, and FontCodeChosen locks it again if the font
    // code requires that.
    if (used)
        ::SendDlgItemMessageA(m_hWnd, kFontList, CB_SETCURSEL, 0, 0);
    else
    {
        ::SetDlgItemTextA(m_hWnd, IDC_INFMT_OWN_ADDRESS, "");
        FontCodeChosen();
    }
}

void CGroupNumericalCharacterInputFormatPPage::MessageOptionChanged()
{
    // The number stays in its edit while the box is off; Save does not read it then, and it is
    // there again when the box is checked.
    for (int id : kMessageEnabledControls)
        Enable(m_hWnd, id, Checked(IDC_INFMT_SHOW_MESSAGE));
}

void CGroupNumericalCharacterInputFormatPPage::BrowseAddress()
{
    const AddressField field = {IDC_INFMT_OWN_ADDRESS, IDC_INFMT_OWN_ADDRESS_BROWSE, kAddressRequestKind, 0};
    // The kind that browsing returns is kept and handed to the address check in CheckAddress.
    // Until the first browse it is 1.
    m_protocolKind = GeneralPageSteps::Browse(*this, PartSheet(), field);
}

void CGroupNumericalCharacterInputFormatPPage::StepMessage(int delta)
{
    char text[16] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_INFMT_MESSAGE_NUMBER, text, sizeof text);
    // An empty edit counts as 0. A negative result means there is no number to step to, and the
    // text stays as it is.
    const int stepped = CNumericalCharacterInputFormatPPage::SteppedMessageNumber(std::atoi(text), delta);
    if (stepped >= 0)
        ::SetDlgItemInt(m_hWnd, IDC_INFMT_MESSAGE_NUMBER, static_cast<UINT>(stepped), TRUE);
}

void CGroupNumericalCharacterInputFormatPPage::ChooseMessage()
{
    // The current number is the starting point of the choice, and the edit is rewritten only when
    // the choice is confirmed.
    int number = GeneralPageSteps::NumberOf(*this, IDC_INFMT_MESSAGE_NUMBER);
    if (MessagePreview::Choose(number))
        ::SetDlgItemInt(m_hWnd, IDC_INFMT_MESSAGE_NUMBER, static_cast<UINT>(number), TRUE);
}

void CGroupNumericalCharacterInputFormatPPage::ChooseColour(int id)
{
    HWND control = ::GetDlgItem(m_hWnd, id);
    // A command for a locked or hidden button is ignored, so the locks set by ActivateExtended
    // hold however the command arrived.
    if (!::IsWindowEnabled(control) || !::IsWindowVisible(control))
        return;
    CColorButton* button = id == kFirstColour ? m_firstButton : m_secondButton;
    // The colour is read back from the button after its dialog closes. Only the page's copy
    // changes, and the button is redrawn with the same value.
    button->ChooseColor(0, 0, 0, 0);
    (id == kFirstColour ? m_firstColour : m_secondColour) = button->GetColor();
    button->Refresh(button->GetColor(), TRUE);
}

BOOL CGroupNumericalCharacterInputFormatPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Only the font code list reacts at once, because it locks or frees the font list. The other
    // lists are read when the page saves, so their notifications go to the base class.
    if (code == CBN_SELCHANGE && id == kFontCodeList)
        FontCodeChosen();
    else if (code != BN_CLICKED)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    else if (id == kFirstColour || id == kSecondColour)
        ChooseColour(id);
    else if (id == kColourCheck)
        ColourCheckChanged();
    else if (id == IDC_INFMT_OWN_ADDRESS_USED)
        UpdateAddressOption();
    else if (id == IDC_INFMT_OWN_ADDRESS_BROWSE)
        BrowseAddress();
    else if (id == IDC_INFMT_SHOW_MESSAGE)
        MessageOptionChanged();
    else if (id == IDC_INFMT_MESSAGE_EDIT)
        ChooseMessage();
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CGroupNumericalCharacterInputFormatPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && header->idFrom == IDC_INFMT_MESSAGE_NUMBER_SPIN)
    {
        // The up-down control only supplies the step. The nonzero result below stops it from
        // changing its own position, which would otherwise drift away from the number in the edit.
        StepMessage(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        if (pResult != nullptr)
            *pResult = 1; // the page sets the text itself
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// Kill-active writes the colour check, the font and option 5106 only, each kept where unchosen.
BOOL CGroupNumericalCharacterInputFormatPPage::OnKillActive()
{
    DataPartsRecord* data = Data();
    if (data == nullptr || m_hWnd == nullptr)
        return TRUE;
    // These values have to reach the record on leaving, since OnSetActive may reload both the
    // colour box and the font from it; without this, a choice made here could be lost on coming
    // back.
    SaveCheck(data->m_SecondColourOff, Checked(kColourCheck));
    SavePosition(m_hWnd, kFontList, data->m_FontSizeCode);
    return TRUE;
}

// An empty address passes only where the parts already take their text from an address.
bool CGroupNumericalCharacterInputFormatPPage::CheckAddress()
{
    if (::GetWindowTextLengthA(::GetDlgItem(m_hWnd, IDC_INFMT_OWN_ADDRESS)) == 0)
    {
        // With an empty edit, Save leaves the stored address handle alone, so the parts keep the
        // address they have.
        if (Data()->OwnAddressUsed() == 1)
            return true;
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ADDRESS_EMPTY), nullptr, MB_OK | MB_ICONSTOP, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_INFMT_OWN_ADDRESS);
        return false;
    }
    const AddressField field = {IDC_INFMT_OWN_ADDRESS, IDC_INFMT_OWN_ADDRESS_BROWSE, kAddressRequestKind, 0};
    return GeneralPageSteps::CheckAddress(*this, field, false, m_protocolKind) != FALSE;
}

// A message number the parts do not share may stay empty; any other must lie in 1 to 32000.
bool CGroupNumericalCharacterInputFormatPPage::CheckMessageNumber()
{
    char text[16] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_INFMT_MESSAGE_NUMBER, text, sizeof text);
    // Empty or non-numeric text gives 0. That passes only where the parts' numbers differ; with a
    // shared number 0 is refused, and so is 32001.
    const long number = std::atol(text);
    if (number == 0 && Differs(Data()->m_LabelMessageNumber))
        return true;
    if (number >= kSmallestMessage && number <= kLargestMessage)
        return true;
    AfxShowMessageBox(m_hWnd, UiText(TXT_UI_VALUE_MESSAGE_NUMBER_RANGE), nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_INFMT_MESSAGE_NUMBER);
    return false;
}

BOOL CGroupNumericalCharacterInputFormatPPage::OnApply()
{
    if (Data() == nullptr || m_hWnd == nullptr)
        return TRUE;
    // Only controls that are in use are checked. The tests run from left to right, so
    // CheckAddress, which may show a message, is reached only when everything before it holds.
    // Nothing has been written when this returns FALSE.
    if (IsCharacter() && Extended() && Data()->m_InputFlag != 1 && Checked(IDC_INFMT_OWN_ADDRESS_USED) &&
        !CheckAddress())
        return FALSE;
    if (IsNumerical() && Extended() && Checked(IDC_INFMT_SHOW_MESSAGE) && !CheckMessageNumber())
        return FALSE;
    return TRUE;
}

// Every list writes only with a choice and every box turns only a 1 into 0, so that the fields the
// parts do not share keep -1; the colours are the page's copies.
void CGroupNumericalCharacterInputFormatPPage::Save()
{
    // Does no checking of its own and relies on OnApply for that. It reads every value from the
    // controls except the two colours.
    DataPartsRecord* data = Data();
    data->FirstColour() = m_firstColour;
    data->m_SecondColour = m_secondColour;
    SaveCheck(data->m_SecondColourOff, Checked(kColourCheck));
    SaveStyle(m_hWnd, kWeightList, data->m_StyleWord);
    SavePosition(m_hWnd, kFontList, data->m_FontSizeCode);
    SavePosition(m_hWnd, kAlignmentList, data->Placement());
    SaveMagnification(m_hWnd, kHorizontalList, data->m_HorizontalMagnification);
    SaveMagnification(m_hWnd, kVerticalList, data->m_VerticalMagnification);
    if (IsCharacter())
    {
        // Tested first so that the 0 given by ChosenFontCode for no choice never overwrites a code
        // or the mark for differing parts.
        if (SelectedPosition(m_hWnd, kFontCodeList) >= 0)
            data->CharacterFontId() = ChosenFontCode();
        if (Checked(IDC_INFMT_OWN_ADDRESS_USED))
        {
            data->OwnAddressUsed() = 1;
            char text[256] = {};
            ::GetDlgItemTextA(m_hWnd, IDC_INFMT_OWN_ADDRESS, text, sizeof text);
            AddressHandle handle = 0;
            // The record keeps a handle and not the text, so the name is looked up here. An empty
            // edit skips the lookup and keeps the stored handle; a lookup that fills in nothing
            // stores 0.
            if (text[0] != '\0' && PartSheet() != nullptr)
            {
                PartSheet()->FindTagByName(kTagNameKind, text, &handle);
                data->OwnAddressHandle() = static_cast<uint32_t>(handle);
            }
        }
        else
            SaveCheck(data->OwnAddressUsed(), false);
    }
    if (IsNumerical())
    {
        if (Checked(IDC_INFMT_SHOW_MESSAGE))
        {
            data->m_LabelFlag = 1;
            // Zero is not written, so an empty edit keeps the stored number. This matches the case
            // CheckMessageNumber lets through.
            SaveNonZeroNumber(m_hWnd, IDC_INFMT_MESSAGE_NUMBER, data->m_LabelMessageNumber);
        }
        else
            SaveCheck(data->m_LabelFlag, false);
    }
}

void CGroupNumericalCharacterInputFormatPPage::CommitToRecord()
{
    // A property page gets its window only when it is first shown. Without one there are no
    // controls to read, and the record stays as it is.
    if (Data() != nullptr && m_hWnd != nullptr)
        Save();
}

void CGroupNumericalCharacterInputFormatPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateGroupNumericalCharacterInputFormatPage(void* record)
{
    // The cast is unchecked, so the caller must pass a pointer that was a DataPartsRecord pointer
    // before it became void. The page is created with new and no pointer to it is kept here.
    return new CGroupNumericalCharacterInputFormatPPage(static_cast<DataPartsRecord*>(record));
}
