#include "ObjectPages/Input/CNumericalCharacterInputFormatPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/DialogLibraryState.h"
#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DataExchangeNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "SlotTable.h"
#include "CommonPages/ValueFontSteps.h"

IMPLEMENT_DYNCREATE(CNumericalCharacterInputFormatPPage, CPartPropertyPage)

namespace
{
constexpr DWORD kHelpContext = 204577;
constexpr int32_t kNumericalInput = 507;
constexpr int32_t kCharacterInput = 508;
constexpr int32_t kFixedKeypad = 2;
constexpr int32_t kNoKeypad = 1;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kPointSizeLength = 3;
constexpr int kMessageNumberLength = 5;

void AddTexts(HWND page, int list, std::initializer_list<int> texts)
{
    for (int text : texts)
        ::SendDlgItemMessageA(page, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
}

int Selection(HWND page, int list)
{
    return static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0));
}

void Select(HWND page, int list, int position)
{
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}
} // namespace

CNumericalCharacterInputFormatPPage::CNumericalCharacterInputFormatPPage()
    : CNumericalCharacterInputFormatPPage(nullptr)
{
}

CNumericalCharacterInputFormatPPage::CNumericalCharacterInputFormatPPage(DataPartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_INPUT_FORMAT, record)
{
    // a damaged point size opens as the smallest one
    if (record != nullptr && record->m_TextSize >= kSmallestPointSize && record->m_TextSize <= kLargestPointSize)
        m_pointSize = record->m_TextSize;
}

CNumericalCharacterInputFormatPPage::~CNumericalCharacterInputFormatPPage()
{
    delete m_firstButton;
    delete m_secondButton;
    if (m_previewFont != nullptr)
        ::DeleteObject(m_previewFont);
}

// The input values also draw the value font of type 11 in points; a build without point sizes sizes
// every font by magnification, leaves the record's point size as it is and offers none of the value
// fonts, which the input records keep by a point size.
bool CNumericalCharacterInputFormatPPage::TakesPointSizes()
{
    const DialogSeries& series = DialogLibraryState::Series();
    return series.pointSizeEdits && !series.fiveInputFonts;
}

bool CNumericalCharacterInputFormatPPage::IsPointSizedKind(int kind)
{
    return TakesPointSizes() && (IsPointSizedFontType(kind) || kind == 11);
}

bool CNumericalCharacterInputFormatPPage::IsCharacter() const
{
    return Data() != nullptr && Data()->TypeCode() == kCharacterInput;
}

bool CNumericalCharacterInputFormatPPage::IsDetail() const
{
    return Data() != nullptr && Data()->m_CommentFlag == 1;
}

bool CNumericalCharacterInputFormatPPage::IsLegacy() const
{
    return Data() != nullptr && Data()->m_InputFlag == 1;
}

int32_t CNumericalCharacterInputFormatPPage::ViewKind() const
{
    return Data() != nullptr ? Data()->m_AppearanceMode : 0;
}

int32_t CNumericalCharacterInputFormatPPage::KeypadKind() const
{
    return Data() != nullptr ? static_cast<int32_t>(Data()->m_KeypadKind) : kFixedKeypad;
}

int32_t CNumericalCharacterInputFormatPPage::InputMode() const
{
    if (Data() == nullptr || Data()->TypeCode() != kNumericalInput)
        return 0;
    return static_cast<int32_t>(static_cast<NumInputRecord*>(Data())->InputMode());
}

// --- opening

BOOL CNumericalCharacterInputFormatPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    DataPartsRecord* data = Data();
    if (data == nullptr)
        return TRUE;
    AttachColourButtons();
    m_ownAddressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_INFMT_OWN_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_ownAddressEdit});
    FillChoiceLists();
    if (ViewKind() == 1)
    {
        GeneralPageSteps::Check(*this, IDC_INFMT_SECOND_COLOUR_OFF, false);
        GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR_OFF}, false);
        data->m_SecondColourOff = 0;
    }
    else
        GeneralPageSteps::Check(*this, IDC_INFMT_SECOND_COLOUR_OFF, data->m_SecondColourOff == 1);
    GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR},
                             !GeneralPageSteps::IsChecked(*this, IDC_INFMT_SECOND_COLOUR_OFF));
    m_keys.Load(IDR_SEVA_INPUT_FORMAT_KEYS);
    FillFontList();
    GeneralPageSteps::SetSpinRange(*this, IDC_INFMT_POINT_SIZE_SPIN, kSmallestPointSize, kLargestPointSize);
    ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_POINT_SIZE, EM_LIMITTEXT, kPointSizeLength, 0);
    FontKindRule();
    if (IsCharacter() && IsDetail())
    {
        GeneralPageSteps::Check(*this, IDC_INFMT_OWN_ADDRESS_USED, data->OwnAddressUsed() == 1);
        GeneralPageSteps::ShowAddress(*this, IDC_INFMT_OWN_ADDRESS, data->OwnAddressHandle());
    }
    ShowMessageSettings();
    UpdateData(FALSE);
    m_opened = true;
    if (!IsCharacter())
        MessageNumberChanged();
    return TRUE;
}

// The first colour as the record holds it; on a monochrome panel a second colour other than black
// and white opens as white.
void CNumericalCharacterInputFormatPPage::AttachColourButtons()
{
    DataPartsRecord* data = Data();
    m_firstColour = data->FirstColour();
    int32_t colourModel = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_COLOUR_DISPLAY, 0, reinterpret_cast<LPARAM>(&colourModel));
    m_secondColour = data->m_SecondColour;
    if (colourModel == 0 && m_secondColour != 0 && m_secondColour != kWhite)
        m_secondColour = kWhite;
    const struct
    {
        int id;
        uint32_t colour;
        CColorButton** button;
    } buttons[] = {{IDC_INFMT_FIRST_COLOUR, m_firstColour, &m_firstButton},
                   {IDC_INFMT_SECOND_COLOUR, m_secondColour, &m_secondButton}};
    for (const auto& button : buttons)
    {
        *button.button = new CColorButton(button.colour, 0);
        (*button.button)->SubclassWindow(::GetDlgItem(m_hWnd, button.id));
        (*button.button)->SetColor(button.colour, FALSE);
        (*button.button)->Refresh(button.colour, TRUE);
    }
}

void CNumericalCharacterInputFormatPPage::FillChoiceLists()
{
    DataPartsRecord* data = Data();
    AddTexts(m_hWnd, IDC_INFMT_SIZE_KIND, {TXT_UI_INPUT_SIZE_KIND_FIRST, TXT_UI_INPUT_SIZE_KIND_SECOND});
    Select(m_hWnd, IDC_INFMT_SIZE_KIND, static_cast<int>(data->m_StyleWord) - 1);
    AddTexts(m_hWnd, IDC_INFMT_PLACEMENT,
             {TXT_UI_REGTEXT_ALIGN_LEFT, TXT_UI_REGTEXT_ALIGN_CENTRE, TXT_UI_REGTEXT_ALIGN_RIGHT});
    Select(m_hWnd, IDC_INFMT_PLACEMENT, static_cast<int>(data->Placement()));
    // the series' own scales: the places the record's codes are mapped through
    for (int list : {IDC_INFMT_SECOND_MAGNIFICATION, IDC_INFMT_FIRST_MAGNIFICATION})
        ValueFontSteps::FillMagnifications(*this, list);
    Select(m_hWnd, IDC_INFMT_FIRST_MAGNIFICATION,
           CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(data->m_HorizontalMagnification)));
    Select(m_hWnd, IDC_INFMT_SECOND_MAGNIFICATION,
           CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(data->m_VerticalMagnification)));
    CStringArray faces;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FACE_NAMES, 0, reinterpret_cast<LPARAM>(&faces));
    for (int i = 0; i < faces.GetSize(); ++i)
        ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_FACE, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(faces.GetAt(i))));
    Select(m_hWnd, IDC_INFMT_FACE, static_cast<int>(data->m_FontSizeCode));
}

void CNumericalCharacterInputFormatPPage::ShowMessageSettings()
{
    DataPartsRecord* data = Data();
    GeneralPageSteps::SetSpinRange(*this, IDC_INFMT_MESSAGE_NUMBER_SPIN, kSmallestMessage, kLargestMessage);
    ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_MESSAGE_NUMBER, EM_LIMITTEXT, kMessageNumberLength, 0);
    GeneralPageSteps::Check(*this, IDC_INFMT_SHOW_MESSAGE, data->m_LabelFlag == 1);
    CString number;
    number.Format("%u", data->m_LabelMessageNumber);
    ::SetDlgItemTextA(m_hWnd, IDC_INFMT_MESSAGE_NUMBER, number);
    MessageRule();
    if (!IsCharacter())
        return;
    GeneralPageSteps::Show(*this,
                           {IDC_INFMT_MESSAGE_FRAME, IDC_INFMT_SHOW_MESSAGE, IDC_INFMT_MESSAGE_LABEL,
                            IDC_INFMT_MESSAGE_SIZE_LABEL, IDC_INFMT_MESSAGE_PREVIEW, IDC_INFMT_MESSAGE_NUMBER,
                            IDC_INFMT_MESSAGE_NUMBER_SPIN, IDC_INFMT_MESSAGE_EDIT},
                           false);
}

// --- activation

BOOL CNumericalCharacterInputFormatPPage::OnSetActive()
{
    if (Data() == nullptr || GetSafeHwnd() == nullptr)
        return CPartPropertyPage::OnSetActive();
    const bool characterLegacy = IsCharacter() && IsDetail() && IsLegacy();
    if (characterLegacy)
        CharacterLegacyActivation();
    if (IsDetail())
    {
        if (!characterLegacy)
            DetailActivation();
        if (!IsCharacter() && (InputMode() == 3 || InputMode() == 2))
        {
            SetSecondColourOffBox(false);
            GeneralPageSteps::Enable(*this, {IDC_INFMT_FIRST_COLOUR}, true);
            GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR}, false);
        }
        if (!IsCharacter())
            GeneralPageSteps::Show(*this,
                                   {IDC_INFMT_MESSAGE_FRAME, IDC_INFMT_SHOW_MESSAGE, IDC_INFMT_MESSAGE_LABEL,
                                    IDC_INFMT_MESSAGE_SIZE_LABEL, IDC_INFMT_MESSAGE_PREVIEW, IDC_INFMT_MESSAGE_NUMBER,
                                    IDC_INFMT_MESSAGE_NUMBER_SPIN, IDC_INFMT_MESSAGE_EDIT},
                                   true);
    }
    else
        SimpleActivation();
    InputModeActivation();
    if (ViewKind() == 1 || ViewKind() == 2)
    {
        ForceSecondColourOff();
        m_viewKindForced = true;
    }
    return CPartPropertyPage::OnSetActive();
}

void CNumericalCharacterInputFormatPPage::CharacterLegacyActivation()
{
    SetSecondColourOffBox(false);
    GeneralPageSteps::Enable(*this, {IDC_INFMT_FIRST_COLOUR, IDC_INFMT_FONT}, false);
    GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR, IDC_INFMT_FACE}, true);
    Select(m_hWnd, IDC_INFMT_FACE, static_cast<int>(Data()->m_FontSizeCode));
}

void CNumericalCharacterInputFormatPPage::DetailActivation()
{
    if (IsCharacter())
    {
        GeneralPageSteps::Enable(*this, {IDC_INFMT_FONT}, true);
        SelectFace();
        FontKindRule();
    }
    if (KeypadKind() == kNoKeypad)
        NoKeypadActivation();
    else
        FixedKeypadActivation();
}

// Keypad kinds 0 and 2 in the detail view.
void CNumericalCharacterInputFormatPPage::FixedKeypadActivation()
{
    DataPartsRecord* data = Data();
    if (ViewKind() == 1)
        ForceSecondColourOff();
    else
    {
        if (m_viewKindForced)
        {
            data->m_SecondColourOff = 1;
            m_viewKindForced = false;
        }
        if (data->m_SecondColourOff == 1)
            GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR_OFF}, true);
        GeneralPageSteps::Check(*this, IDC_INFMT_SECOND_COLOUR_OFF, data->m_SecondColourOff == 1);
    }
    SecondColourOffRule();
}

// No keypad: option flag A of the General page keeps the second colour on, and so does view kind 1;
// the one-shot flags bring the second colour off back once neither holds.
void CNumericalCharacterInputFormatPPage::NoKeypadActivation()
{
    DataPartsRecord* data = Data();
    if (data->OptionFlagA() == 1)
    {
        data->m_SecondColourOff = 0;
        GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR_OFF}, false);
        m_optionAForced = true;
    }
    else if (ViewKind() == 1)
    {
        data->m_SecondColourOff = 0;
        GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR_OFF}, false);
    }
    else
    {
        data->m_SecondColourOff = 1;
        if (m_viewKindForced)
        {
            m_viewKindForced = false;
            m_optionAForced = true;
        }
        else if (!m_optionAForced && !GeneralPageSteps::IsChecked(*this, IDC_INFMT_SECOND_COLOUR_OFF))
            data->m_SecondColourOff = 0;
        if (data->m_SecondColourOff == 1)
        {
            GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR_OFF}, true);
            m_optionAForced = false;
        }
    }
    GeneralPageSteps::Check(*this, IDC_INFMT_SECOND_COLOUR_OFF, data->m_SecondColourOff == 1);
    SecondColourOffRule();
}

void CNumericalCharacterInputFormatPPage::SimpleActivation()
{
    DataPartsRecord* data = Data();
    if (KeypadKind() == kFixedKeypad)
    {
        if (ViewKind() == 1)
            ForceSecondColourOff();
        else
        {
            if (m_viewKindForced)
            {
                data->m_SecondColourOff = 1;
                m_viewKindForced = false;
            }
            GeneralPageSteps::Check(*this, IDC_INFMT_SECOND_COLOUR_OFF, data->m_SecondColourOff == 1);
        }
    }
    if (ViewKind() == 1)
        ForceSecondColourOff();
    else
        GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR_OFF}, true);
    SecondColourOffRule();
    if (IsCharacter())
    {
        GeneralPageSteps::Enable(*this, {IDC_INFMT_FONT}, true);
        SelectFace();
        FontKindRule();
    }
    GeneralPageSteps::Show(*this,
                           {IDC_INFMT_MESSAGE_FRAME, IDC_INFMT_SHOW_MESSAGE, IDC_INFMT_MESSAGE_LABEL,
                            IDC_INFMT_MESSAGE_SIZE_LABEL, IDC_INFMT_MESSAGE_PREVIEW, IDC_INFMT_MESSAGE_NUMBER,
                            IDC_INFMT_MESSAGE_NUMBER_SPIN, IDC_INFMT_MESSAGE_EDIT},
                           false);
}

// Input mode 1 shows only the second colour, modes 2 and 3 only the first; the own address follows
// its own rule.
void CNumericalCharacterInputFormatPPage::InputModeActivation()
{
    OwnAddressRule();
    if (IsCharacter())
        return;
    switch (InputMode())
    {
    case 0:
        GeneralPageSteps::Check(*this, IDC_INFMT_SECOND_COLOUR_OFF, Data()->m_SecondColourOff == 1);
        GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR_OFF}, true);
        GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR},
                                 !GeneralPageSteps::IsChecked(*this, IDC_INFMT_SECOND_COLOUR_OFF));
        break;
    case 1:
        SetSecondColourOffBox(false);
        GeneralPageSteps::Enable(*this, {IDC_INFMT_FIRST_COLOUR}, false);
        GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR}, true);
        break;
    case 2:
    case 3:
        SetSecondColourOffBox(false);
        GeneralPageSteps::Enable(*this, {IDC_INFMT_FIRST_COLOUR}, true);
        GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR}, false);
        break;
    default:
        break;
    }
}

void CNumericalCharacterInputFormatPPage::ForceSecondColourOff()
{
    SetSecondColourOffBox(false);
    Data()->m_SecondColourOff = 0;
}

// The box unchecked, and enabled or not.
void CNumericalCharacterInputFormatPPage::SetSecondColourOffBox(bool enable)
{
    GeneralPageSteps::Check(*this, IDC_INFMT_SECOND_COLOUR_OFF, false);
    GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR_OFF}, enable);
}

// The box's state is the record's second colour off; the second colour is usable while it is clear.
void CNumericalCharacterInputFormatPPage::SecondColourOffRule()
{
    const bool off = GeneralPageSteps::IsChecked(*this, IDC_INFMT_SECOND_COLOUR_OFF);
    Data()->m_SecondColourOff = off ? 1 : 0;
    GeneralPageSteps::Enable(*this, {IDC_INFMT_SECOND_COLOUR}, !off);
}

BOOL CNumericalCharacterInputFormatPPage::OnKillActive()
{
    DataPartsRecord* data = Data();
    if (data != nullptr && GetSafeHwnd() != nullptr)
    {
        data->m_SecondColourOff = GeneralPageSteps::IsChecked(*this, IDC_INFMT_SECOND_COLOUR_OFF) ? 1 : 0;
        const int face = Selection(m_hWnd, IDC_INFMT_FACE);
        if (face >= 0)
            data->m_FontSizeCode = static_cast<uint32_t>(face);
    }
    return TRUE;
}

// --- the checks and the writing of the record

BOOL CNumericalCharacterInputFormatPPage::OnApply()
{
    if (Data() == nullptr || GetSafeHwnd() == nullptr)
        return TRUE;
    if (IsCharacter() && IsDetail() && !IsLegacy() && GeneralPageSteps::IsChecked(*this, IDC_INFMT_OWN_ADDRESS_USED))
    {
        const AddressField field = {IDC_INFMT_OWN_ADDRESS, IDC_INFMT_OWN_ADDRESS_BROWSE, 6, 0};
        if (!GeneralPageSteps::CheckAddress(*this, field, false, m_protocolKind))
            return FALSE;
    }
    if (!IsCharacter() && IsDetail() && GeneralPageSteps::IsChecked(*this, IDC_INFMT_SHOW_MESSAGE))
    {
        const int number = GeneralPageSteps::NumberOf(*this, IDC_INFMT_MESSAGE_NUMBER);
        if (number < kSmallestMessage || number > kLargestMessage)
        {
            AfxShowMessageBox(m_hWnd, UiText(TXT_UI_INPUT_MESSAGE_NUMBER_RANGE), nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
            GeneralPageSteps::FocusAndSelect(*this, IDC_INFMT_MESSAGE_NUMBER);
            return FALSE;
        }
    }
    if (TakesPointSizes() && (m_pointSize < kSmallestPointSize || m_pointSize > kLargestPointSize))
    {
        RefusePointSize();
        return FALSE;
    }
    return TRUE;
}

void CNumericalCharacterInputFormatPPage::Save()
{
    DataPartsRecord* data = Data();
    if (data == nullptr || GetSafeHwnd() == nullptr)
        return;
    UpdateData(TRUE);
    data->FirstColour() = m_firstColour;
    data->m_SecondColour = m_secondColour;
    data->m_SecondColourOff = GeneralPageSteps::IsChecked(*this, IDC_INFMT_SECOND_COLOUR_OFF) ? 1 : 0;
    const auto positionOf = [this](int list, uint32_t& field) {
        const int position = Selection(m_hWnd, list);
        if (position >= 0)
            field = static_cast<uint32_t>(position);
    };
    const int sizeKind = Selection(m_hWnd, IDC_INFMT_SIZE_KIND);
    if (sizeKind >= 0)
        data->m_StyleWord = static_cast<uint32_t>(sizeKind) + 1;
    positionOf(IDC_INFMT_FACE, data->m_FontSizeCode);
    positionOf(IDC_INFMT_PLACEMENT, data->Placement());
    const int fontId = ChosenFontId();
    if (IsPointSizedKind(FontKindOf(fontId)))
    {
        if (m_pointSize >= kSmallestPointSize && m_pointSize <= kLargestPointSize)
            data->m_TextSize = static_cast<uint8_t>(m_pointSize);
    }
    else
    {
        data->m_HorizontalMagnification =
            static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Selection(m_hWnd, IDC_INFMT_FIRST_MAGNIFICATION)));
        data->m_VerticalMagnification =
            static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Selection(m_hWnd, IDC_INFMT_SECOND_MAGNIFICATION)));
    }
    // without a chosen font the record keeps the font it has
    if (IsCharacter())
    {
        if (fontId > 0)
            data->CharacterFontId() = static_cast<uint8_t>(fontId);
        data->OwnAddressUsed() = GeneralPageSteps::IsChecked(*this, IDC_INFMT_OWN_ADDRESS_USED) ? 1 : 0;
        const AddressField field = {IDC_INFMT_OWN_ADDRESS, IDC_INFMT_OWN_ADDRESS_BROWSE,
                                    DialogLibraryState::Series().characterInputAddressKind, 0};
        data->OwnAddressHandle() = GeneralPageSteps::StoreAddress(*this, PartSheet(), field);
    }
    else if (fontId > 0)
    {
        data->m_FontNumber = static_cast<uint32_t>(Selection(m_hWnd, IDC_INFMT_FONT));
        if (!OffersFaces())
            KeepChosenFont(fontId);
        data->m_TextKindByte = static_cast<uint8_t>(fontId);
        data->NumericalFontIdCopy() = static_cast<uint8_t>(fontId);
    }
    if (!IsCharacter() && IsDetail())
    {
        const bool shown = GeneralPageSteps::IsChecked(*this, IDC_INFMT_SHOW_MESSAGE);
        data->m_LabelFlag = shown ? 1 : 0;
        if (shown)
            data->m_LabelMessageNumber = static_cast<uint32_t>(GeneralPageSteps::NumberOf(*this, IDC_INFMT_MESSAGE_NUMBER));
    }
}

void CNumericalCharacterInputFormatPPage::CommitToRecord()
{
    Save();
}

void CNumericalCharacterInputFormatPPage::OnOK()
{
    Save();
}

// --- messages

// The point size is the one value the page exchanges with its control.
void CNumericalCharacterInputFormatPPage::DoDataExchange(CDataExchange* pDX)
{
    CPartPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INFMT_POINT_SIZE, m_pointSize);
}

BOOL CNumericalCharacterInputFormatPPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CNumericalCharacterInputFormatPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Data() == nullptr || !m_opened)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_INFMT_FIRST_COLOUR:
    case IDC_INFMT_SECOND_COLOUR:
        if (code != BN_CLICKED)
            break;
        ChooseColour(id);
        return TRUE;
    case IDC_INFMT_SECOND_COLOUR_OFF:
        if (code == BN_CLICKED)
            SecondColourOffRule();
        return TRUE;
    case IDC_INFMT_FONT:
        if (code == CBN_SELCHANGE)
            FontKindRule();
        return TRUE;
    case IDC_INFMT_OWN_ADDRESS_USED:
        if (code == BN_CLICKED)
            OwnAddressRule();
        return TRUE;
    case IDC_INFMT_OWN_ADDRESS_BROWSE:
        if (code == BN_CLICKED)
            BrowseOwnAddress();
        return TRUE;
    case IDC_INFMT_SHOW_MESSAGE:
        if (code == BN_CLICKED)
            MessageRule();
        return TRUE;
    case IDC_INFMT_MESSAGE_NUMBER:
        if (code == EN_CHANGE)
            MessageNumberChanged();
        return TRUE;
    case IDC_INFMT_MESSAGE_EDIT:
        if (code == BN_CLICKED)
            EditMessage();
        return TRUE;
    case IDC_INFMT_POINT_SIZE:
        if (code == EN_CHANGE)
            PointSizeTyped();
        return TRUE;
    case ID_INFMT_SELECT_ALL:
        SelectAllOfFocus();
        return TRUE;
    case CPartsObjectPSheet::ID_EXTRA_BUTTON:
        OnSetActive();
        return TRUE;
    default:
        break;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CNumericalCharacterInputFormatPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Data() != nullptr && header != nullptr && header->code == UDN_DELTAPOS)
    {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (header->idFrom == IDC_INFMT_MESSAGE_NUMBER_SPIN)
        {
            StepMessageNumber(change->iDelta);
            *pResult = 1; // the page shows the number itself
            return TRUE;
        }
        if (header->idFrom == IDC_INFMT_POINT_SIZE_SPIN)
        {
            const int size = change->iPos + change->iDelta;
            if (size >= kSmallestPointSize && size <= kLargestPointSize)
                Data()->m_TextSize = static_cast<uint8_t>(size);
            *pResult = 0;
            return TRUE;
        }
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CNumericalCharacterInputFormatPPage::ChooseColour(int id)
{
    HWND control = ::GetDlgItem(m_hWnd, id);
    if (!::IsWindowEnabled(control) || !::IsWindowVisible(control))
        return;
    CColorButton* button = id == IDC_INFMT_FIRST_COLOUR ? m_firstButton : m_secondButton;
    button->ChooseColor(0, 0, 0, 0);
    (id == IDC_INFMT_FIRST_COLOUR ? m_firstColour : m_secondColour) = button->GetColor();
    button->Refresh(button->GetColor(), TRUE);
}

void CNumericalCharacterInputFormatPPage::SelectAllOfFocus()
{
    HWND focus = ::GetFocus();
    char className[16] = {};
    if (focus != nullptr && ::IsChild(m_hWnd, focus) && ::GetClassNameA(focus, className, sizeof className) > 0 &&
        lstrcmpiA(className, "Edit") == 0)
        ::SendMessageA(focus, EM_SETSEL, 0, -1);
}

CPropertyPage* __cdecl CreateNumericalInputFormatPage(void* record)
{
    return new CNumericalCharacterInputFormatPPage(static_cast<DataPartsRecord*>(record));
}
