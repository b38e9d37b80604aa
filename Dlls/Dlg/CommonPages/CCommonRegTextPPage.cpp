#include "CommonPages/CCommonRegTextPPage.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "CommonPages/RegTextControls.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CCommonRegTextPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CCommonRegTextPPage, CPartPropertyPage)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnExtraButton)
END_MESSAGE_MAP()
// clang-format on

using namespace RegTextControls;

namespace
{
constexpr int kNumberDigits = 5;
constexpr int kPointSizeDigits = 3;
constexpr int kMultiStateLamp = 534;
constexpr int kSpecialColour = 0xC8D0D4;

// The label and OFF-label controls that the multi-state lamp, which keeps a text per state on its own
// page, does not show.
constexpr int kLabelControls[] = {
    IDC_REGTEXT_SEPARATE_OFF, IDC_REGTEXT_ON_FRAME, IDC_REGTEXT_ON_CAPTION, IDC_REGTEXT_ON_NUMBER,
    IDC_REGTEXT_ON_NUMBER_SPIN, IDC_REGTEXT_ON_CHOOSE, IDC_REGTEXT_ON_TEXT, IDC_REGTEXT_ON_CONVERT,
    IDC_REGTEXT_ON_COLOUR_LABEL, IDC_REGTEXT_ON_COLOUR, IDC_REGTEXT_ON_COLOUR_BUTTON, IDC_REGTEXT_OFF_FRAME,
    IDC_REGTEXT_OFF_CAPTION, IDC_REGTEXT_OFF_NUMBER, IDC_REGTEXT_OFF_NUMBER_SPIN, IDC_REGTEXT_OFF_CHOOSE,
    IDC_REGTEXT_OFF_TEXT, IDC_REGTEXT_OFF_CONVERT, IDC_REGTEXT_OFF_COLOUR_LABEL, IDC_REGTEXT_OFF_COLOUR,
    IDC_REGTEXT_OFF_COLOUR_BUTTON};

// The labels that an operation mode without a label disables and every other activation enables.
constexpr int kCaptionLabels[] = {
    IDC_REGTEXT_FONT_LABEL, IDC_REGTEXT_HIDDEN_STYLE_LABEL, IDC_REGTEXT_H_MAGNIFICATION_LABEL,
    IDC_REGTEXT_V_MAGNIFICATION_LABEL, IDC_REGTEXT_ON_FRAME, IDC_REGTEXT_OFF_FRAME,
    IDC_REGTEXT_ON_CAPTION, IDC_REGTEXT_OFF_CAPTION, IDC_REGTEXT_ON_COLOUR_LABEL, IDC_REGTEXT_OFF_COLOUR_LABEL,
    IDC_REGTEXT_WEIGHT_LABEL};

// The OFF controls of a separate OFF label: by message number, or by text.
constexpr int kOffNumberControls[] = {IDC_REGTEXT_OFF_CAPTION, IDC_REGTEXT_OFF_NUMBER, IDC_REGTEXT_OFF_NUMBER_SPIN,
                                      IDC_REGTEXT_OFF_CHOOSE};
constexpr int kOffTextControls[] = {IDC_REGTEXT_OFF_TEXT, IDC_REGTEXT_OFF_CONVERT, IDC_REGTEXT_OFF_CAPTION};

template <size_t count>
void EnableAll(HWND page, const int (&ids)[count], bool enable)
{
    for (int id : ids)
        Enable(page, id, enable);
}

// A message number of 0 is shown as the first message, except on a group's page.
constexpr uint32_t kDiffers = 0xFFFFFFFFu;

// A group record's differing number shows as an empty edit.
void ShowNumber(HWND page, int id, uint32_t number, bool group)
{
    if (group && number == kDiffers)
        ::SetDlgItemTextA(page, id, "");
    else
        ::SetDlgItemInt(page, id, number == 0 && !group ? 1 : number, FALSE);
}

void SelectAllIn(HWND page, int id)
{
    HWND control = ::GetDlgItem(page, id);
    ::SetFocus(control);
    ::SendMessageA(control, EM_SETSEL, 0, -1);
}
} // namespace

CCommonRegTextPPage::CCommonRegTextPPage() : CPartPropertyPage(IDD_SEVA_REGISTERED_TEXT_PAGE, nullptr) {}

CCommonRegTextPPage::CCommonRegTextPPage(ButtonPartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_REGISTERED_TEXT_PAGE, record)
{
    if (record != nullptr)
    {
        m_pointSize = record->PointSize();
        m_windowsFontFlag = static_cast<int>(record->WindowsFontFlag());
        m_extraButtonState = static_cast<int>(record->ExtraButtonState());
    }
}

CCommonRegTextPPage::~CCommonRegTextPPage()
{
    delete m_onColourButton;
    delete m_offColourButton;
    for (HFONT font : {m_onPreviewFont, m_offPreviewFont})
        if (font != nullptr)
            ::DeleteObject(font);
}

bool CCommonRegTextPPage::SeparateOff() const
{
    return ::IsDlgButtonChecked(m_hWnd, IDC_REGTEXT_SEPARATE_OFF) == BST_CHECKED;
}

bool CCommonRegTextPPage::MessageSource() const
{
    return ::IsDlgButtonChecked(m_hWnd, IDC_REGTEXT_MESSAGE_SOURCE) == BST_CHECKED;
}

BOOL CCommonRegTextPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    ButtonPartsRecord* record = Button();
    if (record == nullptr)
        return TRUE;
    HideConversionOnOldSystems();
    PutWeightInPlaceOfStyle();
    m_onColour = record->OnTextColour();
    m_offColour = record->OffTextColour();
    CreateColourButtons();
    if (record->DesignKind() == 2)
        ::EnableWindow(m_hWnd, FALSE);
    if (!m_groupRecord || record->m_SeparateOffTextFlag != kDiffers)
        ::CheckDlgButton(m_hWnd, IDC_REGTEXT_SEPARATE_OFF, record->m_SeparateOffTextFlag != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_onLogFont = record->OnFont().m_LogFont;
    m_offLogFont = record->OffFont().m_LogFont;
    FillFontList();
    UpdateFontControls();
    FillSizeLists();
    for (int edit : {IDC_REGTEXT_ON_TEXT, IDC_REGTEXT_OFF_TEXT})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kLongestText, 0);
    for (int edit : {IDC_REGTEXT_ON_NUMBER, IDC_REGTEXT_OFF_NUMBER})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kNumberDigits, 0);
    m_panelFont = LOGFONTA{};
    CPartsObjectPSheet::SetLogFontDefaults(m_panelFont);
    if (PartSheet() != nullptr)
        PartSheet()->m_MessageSource = static_cast<int>(record->TextSource());
    ::CheckDlgButton(m_hWnd, IDC_REGTEXT_MESSAGE_SOURCE, record->TextSource() == 1 ? BST_CHECKED : BST_UNCHECKED);
    ShowNumber(m_hWnd, IDC_REGTEXT_ON_NUMBER, record->m_OnStateMessageNumber, m_groupRecord);
    ShowNumber(m_hWnd, IDC_REGTEXT_OFF_NUMBER,
               record->m_SeparateOffTextFlag != 0 ? record->m_OffStateMessageNumber : record->m_OnStateMessageNumber,
               m_groupRecord);
    ShowTypedTexts();
    m_keys.Load(IDR_SEVA_REGISTERED_TEXT_KEYS);
    for (int spin : {IDC_REGTEXT_ON_NUMBER_SPIN, IDC_REGTEXT_OFF_NUMBER_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETRANGE32, kFirstMessage, kLastMessage);
    if (m_extraButtonState == 1)
    {
        m_extraButtonState = 0;
        OnExtraButton();
    }
    FillAlignmentLists();
    OnTextSource();
    HideForMultiStateLamp();
    m_initialised = true;
    return TRUE;
}

void CCommonRegTextPPage::HideConversionOnOldSystems()
{
    int32_t version = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    if (version >= 2 && version <= 4) // the systems without the text-conversion program
        for (int button : {IDC_REGTEXT_OFF_CONVERT, IDC_REGTEXT_ON_CONVERT})
            Show(m_hWnd, button, false);
}

// The style list stays hidden; the weight list and its label take its place.
void CCommonRegTextPPage::PutWeightInPlaceOfStyle()
{
    MoveOnto(m_hWnd, IDC_REGTEXT_WEIGHT_LABEL, IDC_REGTEXT_HIDDEN_STYLE_LABEL);
    MoveOnto(m_hWnd, IDC_REGTEXT_WEIGHT, IDC_REGTEXT_HIDDEN_STYLE);
}

void CCommonRegTextPPage::CreateColourButtons()
{
    m_onColourButton = new CColorButton(m_onColour, 0);
    m_offColourButton = new CColorButton(m_offColour, 0);
    m_onColourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_REGTEXT_ON_COLOUR));
    m_offColourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_REGTEXT_OFF_COLOUR));
    if (GetSlotWindow(SLOT_PROJECT_DB) == nullptr)
    {
        m_onColourButton->SetColor(m_onColour, TRUE);
        m_offColourButton->SetColor(m_offColour, TRUE);
    }
}

// In the typed source the texts show in their preview fonts; the point size shows in its edit.
void CCommonRegTextPPage::ShowTypedTexts()
{
    ButtonPartsRecord* record = Button();
    if (record->TextSource() != 1)
    {
        if (m_windowsFontFlag == 0)
            MakePanelPreviews();
        else
        {
            SetPreviewFont(m_onPreviewFont, ScaleWindowsFont(record->OnFont().m_LogFont));
            SetPreviewFont(m_offPreviewFont, ScaleWindowsFont(record->OffFont().m_LogFont));
        }
        m_onPercent[0] = record->OnFont().m_CharacterSpacing;
        m_onPercent[1] = record->OnFont().m_LineSpacing;
        m_offPercent[0] = record->OffFont().m_CharacterSpacing;
        m_offPercent[1] = record->OffFont().m_LineSpacing;
        GivePreviewFonts();
    }
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_TEXT, record->m_OffStateText);
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_ON_TEXT, record->m_OnStateText);
    ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_POINT_SIZE_SPIN, UDM_SETRANGE32, kSmallestPointSize, kLargestPointSize);
    ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_POINT_SIZE, EM_LIMITTEXT, kPointSizeDigits, 0);
    // A group whose parts differ in their size (a size outside the range) shows none.
    CString size;
    if (!m_groupRecord || (m_pointSize >= kSmallestPointSize && m_pointSize <= kLargestPointSize))
        size.Format("%d", m_pointSize);
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_POINT_SIZE, size);
}

BOOL CCommonRegTextPPage::PreTranslateMessage(MSG* pMsg)
{
    return m_keys.Translate(m_hWnd, pMsg) ? TRUE : CPartPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CCommonRegTextPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // A key of the page's table clicks the button of its command, when that button is in use.
    if (code == 1 && lParam == 0 && ::GetDlgItem(m_hWnd, id) != nullptr)
    {
        if (Enabled(m_hWnd, id) && Shown(m_hWnd, id))
            ::SendDlgItemMessageA(m_hWnd, id, BM_CLICK, 0, 0);
        return TRUE;
    }
    if (HandleControlCommand(id, code))
        return TRUE;
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

bool CCommonRegTextPPage::HandleControlCommand(int id, int code)
{
    if (code == EN_CHANGE && (id == IDC_REGTEXT_ON_TEXT || id == IDC_REGTEXT_ON_NUMBER))
        MirrorOnText();
    else if (code == EN_CHANGE && id == IDC_REGTEXT_POINT_SIZE)
        OnPointSizeTyped();
    else if (code == EN_KILLFOCUS && id == IDC_REGTEXT_ON_NUMBER)
        UpdateOnMessagePreview();
    else if (code == EN_KILLFOCUS && id == IDC_REGTEXT_OFF_NUMBER)
        UpdateOffMessagePreview();
    else if (code == CBN_SELCHANGE && id == IDC_REGTEXT_FONT)
        OnFontChange();
    else if (code == CBN_SELCHANGE && id == IDC_REGTEXT_H_ALIGNMENT)
        OnHorizontalAlignment();
    else if (code == CBN_SELCHANGE && id == IDC_REGTEXT_HIDDEN_STYLE)
        OnHiddenStyle();
    else if (code != BN_CLICKED)
        return false;
    else if (id == IDC_REGTEXT_SEPARATE_OFF)
        OnSeparateOffText();
    else if (id == IDC_REGTEXT_MESSAGE_SOURCE)
        OnTextSource();
    else if (id == IDC_REGTEXT_ON_CONVERT || id == IDC_REGTEXT_OFF_CONVERT)
        StartTextInput(id == IDC_REGTEXT_ON_CONVERT ? IDC_REGTEXT_ON_TEXT : IDC_REGTEXT_OFF_TEXT);
    else if (id == IDC_REGTEXT_ON_COLOUR || id == IDC_REGTEXT_ON_COLOUR_BUTTON)
        ChooseTextColour(true);
    else if (id == IDC_REGTEXT_OFF_COLOUR || id == IDC_REGTEXT_OFF_COLOUR_BUTTON)
        ChooseTextColour(false);
    else if (id == IDC_REGTEXT_ON_WINDOWS_FONT || id == IDC_REGTEXT_OFF_WINDOWS_FONT)
        RunWindowsFontDialog(id == IDC_REGTEXT_ON_WINDOWS_FONT);
    else if (id == IDC_REGTEXT_ON_CHOOSE || id == IDC_REGTEXT_OFF_CHOOSE)
        ChooseMessage(id == IDC_REGTEXT_ON_CHOOSE ? IDC_REGTEXT_ON_NUMBER : IDC_REGTEXT_OFF_NUMBER);
    else
        return false;
    return true;
}

BOOL CCommonRegTextPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS)
    {
        const auto& change = *reinterpret_cast<const NMUPDOWN*>(lParam);
        const int id = static_cast<int>(header->idFrom);
        if (id == IDC_REGTEXT_ON_NUMBER_SPIN || id == IDC_REGTEXT_OFF_NUMBER_SPIN)
            OnMessageSpin(id == IDC_REGTEXT_ON_NUMBER_SPIN ? IDC_REGTEXT_ON_NUMBER : IDC_REGTEXT_OFF_NUMBER, change);
        else if (id == IDC_REGTEXT_POINT_SIZE_SPIN)
            OnPointSizeSpin(change);
        else
            return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

LRESULT CCommonRegTextPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
        return OnTextInputAnswer(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    if (message == WM_FOCUS_REQUEST)
        return OnFocusRequest();
    return CPartPropertyPage::WindowProc(message, wParam, lParam);
}

// While the OFF label is not set apart it follows the ON label: the text and the message number.
void CCommonRegTextPPage::MirrorOnText()
{
    if (SeparateOff())
        return;
    if (MessageSource())
        ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_NUMBER, TextOf(m_hWnd, IDC_REGTEXT_ON_NUMBER));
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_TEXT, TextOf(m_hWnd, IDC_REGTEXT_ON_TEXT));
}

void CCommonRegTextPPage::OnSeparateOffText()
{
    const bool numbers = MessageSource();
    if (SeparateOff())
    {
        if (numbers)
            EnableAll(m_hWnd, kOffNumberControls, true);
        else
            EnableAll(m_hWnd, kOffTextControls, true);
        Enable(m_hWnd, IDC_REGTEXT_OFF_COLOUR_LABEL, true);
        Enable(m_hWnd, IDC_REGTEXT_OFF_COLOUR, true);
        EnableDescriptionGroup(false, m_windowsFontFlag != 0 && !numbers);
        return;
    }
    if (numbers)
    {
        EnableAll(m_hWnd, kOffNumberControls, false);
        ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_NUMBER, TextOf(m_hWnd, IDC_REGTEXT_ON_NUMBER));
    }
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_TEXT, TextOf(m_hWnd, IDC_REGTEXT_ON_TEXT));
    ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_OFF_TEXT, WM_SETFONT,
                          ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_ON_TEXT, WM_GETFONT, 0, 0), TRUE);
    if (!numbers)
    {
        Enable(m_hWnd, IDC_REGTEXT_OFF_TEXT, false);
        Enable(m_hWnd, IDC_REGTEXT_OFF_CONVERT, false);
        if (m_windowsFontFlag != 0)
            m_offLogFont = m_onLogFont;
    }
    EnableDescriptionGroup(false, false);
    ShowWindowsFontDetails();
}

void CCommonRegTextPPage::OnTextSource()
{
    CPartsObjectPSheet* sheet = PartSheet();
    ButtonPartsRecord* record = Button();
    if (MessageSource())
    {
        if (sheet != nullptr)
            sheet->m_MessageSource = 1;
        EnableDescriptionGroup(true, false);
        EnableDescriptionGroup(false, false);
        if (!m_groupRecord)
            record->FontIndex() = 0;
    }
    else
    {
        if (sheet != nullptr)
            sheet->m_MessageSource = 0;
        // The grey that stands for "no colour" is no text colour of the typed source.
        if (m_onColour == kSpecialColour && m_onColourButton != nullptr)
            m_onColourButton->SetColor(m_onColour = 0, TRUE);
        if (m_offColour == kSpecialColour && m_offColourButton != nullptr)
            m_offColourButton->SetColor(m_offColour = 0, TRUE);
        ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_OFF_TEXT, EM_SETSEL, 0, 0);
    }
    record->m_OffStateText = TextOf(m_hWnd, IDC_REGTEXT_OFF_TEXT);
    record->m_OnStateText = TextOf(m_hWnd, IDC_REGTEXT_ON_TEXT);
    UpdateAlignmentChoices();
    ApplyTextSource();
}

// The message-number edits serve the message source, the text edits and their program buttons the
// typed texts; the OFF controls are in use only while the OFF label is set apart.
void CCommonRegTextPPage::ApplyTextSource()
{
    if (MessageSource())
        ApplyMessageSource();
    else
        ApplyDirectSource();
    HideForMultiStateLamp();
}

void CCommonRegTextPPage::ApplyMessageSource()
{
    const bool separate = SeparateOff();
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_ON_CAPTION, UiText(TXT_UI_REGTEXT_ON_MESSAGE));
    for (int id : {IDC_REGTEXT_ON_NUMBER, IDC_REGTEXT_ON_NUMBER_SPIN, IDC_REGTEXT_ON_CHOOSE})
        ShowEnabled(m_hWnd, id, true, true);
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_CAPTION, UiText(TXT_UI_REGTEXT_OFF_MESSAGE));
    // The numbers stay as typed (a refused one must reach the check at Apply); not set apart, the OFF
    // number follows the ON one.
    if (!separate)
        ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_NUMBER, TextOf(m_hWnd, IDC_REGTEXT_ON_NUMBER));
    for (int id : {IDC_REGTEXT_OFF_NUMBER, IDC_REGTEXT_OFF_NUMBER_SPIN, IDC_REGTEXT_OFF_CHOOSE})
        ShowEnabled(m_hWnd, id, true, separate);
    for (int id : {IDC_REGTEXT_ON_TEXT, IDC_REGTEXT_ON_CONVERT, IDC_REGTEXT_OFF_TEXT, IDC_REGTEXT_OFF_CONVERT})
        Enable(m_hWnd, id, false);
    UpdateMessagePreviews();
    Enable(m_hWnd, IDC_REGTEXT_FONT, false);
    ShowPointSizeControls(false);
    SetSizeControls(true);
    ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_FONT, CB_SETCURSEL, 0, 0);
}

void CCommonRegTextPPage::ApplyDirectSource()
{
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_ON_CAPTION, UiText(TXT_UI_REGTEXT_ON_TEXT));
    for (int id : {IDC_REGTEXT_ON_NUMBER, IDC_REGTEXT_ON_NUMBER_SPIN, IDC_REGTEXT_ON_CHOOSE})
        ShowEnabled(m_hWnd, id, false, false);
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_CAPTION, UiText(TXT_UI_REGTEXT_OFF_TEXT));
    for (int id : {IDC_REGTEXT_OFF_NUMBER, IDC_REGTEXT_OFF_NUMBER_SPIN, IDC_REGTEXT_OFF_CHOOSE})
        ShowEnabled(m_hWnd, id, false, false);
    for (int id : {IDC_REGTEXT_FONT, IDC_REGTEXT_ON_TEXT, IDC_REGTEXT_ON_CONVERT, IDC_REGTEXT_ON_COLOUR_LABEL,
                   IDC_REGTEXT_ON_COLOUR})
        Enable(m_hWnd, id, true);
    if (SeparateOff())
        for (int id : {IDC_REGTEXT_OFF_TEXT, IDC_REGTEXT_OFF_CONVERT})
            Enable(m_hWnd, id, true);
    OnFontChange();
}

void CCommonRegTextPPage::HideForMultiStateLamp()
{
    if (Button() == nullptr || Button()->TypeCode() != kMultiStateLamp)
        return;
    for (int id : kLabelControls)
        Show(m_hWnd, id, false);
    for (int id : OnDescriptionGroup())
        Show(m_hWnd, id, false);
    for (int id : OffDescriptionGroup())
        Show(m_hWnd, id, false);
    // The multi-state lamp's screen file record keeps no weight for its texts' panel font.
    for (int id : {IDC_REGTEXT_WEIGHT_LABEL, IDC_REGTEXT_WEIGHT})
        Show(m_hWnd, id, false);
}

// An operation mode without a label (1, set on the buttons' general page) empties the label.
void CCommonRegTextPPage::ClearForOperationMode()
{
    ButtonPartsRecord* record = Button();
    record->TextSource() = 0;
    record->m_SeparateOffTextFlag = 0;
    record->m_OffStateMessageNumber = 0;
    record->m_OnStateMessageNumber = 0;
    record->m_OffStateText.Empty();
    record->m_OnStateText.Empty();
    ::CheckDlgButton(m_hWnd, IDC_REGTEXT_SEPARATE_OFF, BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_REGTEXT_MESSAGE_SOURCE, BST_UNCHECKED);
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_ON_TEXT, "");
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_TEXT, "");
    OnTextSource();
    OnSeparateOffText();
}

BOOL CCommonRegTextPPage::OnSetActive()
{
    ButtonPartsRecord* record = Button();
    if (record == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnSetActive();
    const bool withLabel = record->OperationMode() != 1 && !(m_groupRecord && record->m_DesignLock == 1);
    if (!withLabel && !m_groupRecord)
        ClearForOperationMode();
    for (int id : {IDC_REGTEXT_FONT, IDC_REGTEXT_HIDDEN_STYLE, IDC_REGTEXT_ON_TEXT, IDC_REGTEXT_ON_COLOUR,
                   IDC_REGTEXT_OFF_COLOUR, IDC_REGTEXT_SEPARATE_OFF})
        Enable(m_hWnd, id, withLabel);
    Enable(m_hWnd, IDC_REGTEXT_OFF_TEXT, false);
    Enable(m_hWnd, IDC_REGTEXT_OFF_CONVERT, false);
    if (record->m_PartsOption2 == 1)
        ::CheckDlgButton(m_hWnd, IDC_REGTEXT_SEPARATE_OFF, BST_CHECKED);
    for (int id : {IDC_REGTEXT_H_MAGNIFICATION, IDC_REGTEXT_V_MAGNIFICATION, IDC_REGTEXT_WEIGHT, IDC_REGTEXT_ON_CONVERT,
                   IDC_REGTEXT_MESSAGE_SOURCE, IDC_REGTEXT_H_ALIGNMENT})
        Enable(m_hWnd, id, withLabel);
    OnHorizontalAlignment();
    if (!withLabel)
        Enable(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, false);
    if (m_groupRecord)
        ::EnableWindow(m_hWnd, record->OperationMode() != 1 ? TRUE : FALSE);
    else
        ::EnableWindow(m_hWnd, withLabel && record->DesignKind() != 2 ? TRUE : FALSE);
    if (withLabel)
    {
        OnSeparateOffText();
        for (int id : kCaptionLabels)
            Enable(m_hWnd, id, true);
        ApplyTextSource();
    }
    MirrorOnText();
    ::PostMessageA(m_hWnd, WM_FOCUS_REQUEST, 0, 0);
    if (m_groupRecord)
        return CPartPropertyPage::OnSetActive();
    PlaceCaret();
    m_extraButtonState = record->ExtraButtonState() == 1 ? 1 : 0;
    return CPartPropertyPage::OnSetActive();
}

// The caret goes to the end of the label the part is shown with.
void CCommonRegTextPPage::PlaceCaret()
{
    ButtonPartsRecord* record = Button();
    const bool offShown = record->DisplayState() == 0 && record->m_SeparateOffTextFlag == 1;
    const int edit = offShown ? IDC_REGTEXT_OFF_TEXT : IDC_REGTEXT_ON_TEXT;
    const int end = ::GetWindowTextLengthA(::GetDlgItem(m_hWnd, edit));
    ::SendDlgItemMessageA(m_hWnd, edit, EM_SETSEL, end, end);
}

// A focus request set before the sheet opened puts the focus into the ON (1, 4) or OFF (2, 5) text;
// it is used once.
LRESULT CCommonRegTextPPage::OnFocusRequest()
{
    ButtonPartsRecord* record = Button();
    if (record == nullptr)
        return 1;
    const int32_t request = record->FocusRequest();
    if (request == 1 || request == 4)
        SelectAllIn(m_hWnd, IDC_REGTEXT_ON_TEXT);
    else if (request == 2 || request == 5)
        SelectAllIn(m_hWnd, IDC_REGTEXT_OFF_TEXT);
    record->FocusRequest() = -1;
    return 1;
}

void CCommonRegTextPPage::OnExtraButton()
{
    m_extraButtonState = m_extraButtonState != 0 ? 0 : 1;
    if (PartSheet() != nullptr)
        PartSheet()->SetExtraButtonText(UiText(m_extraButtonState != 0 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

void CCommonRegTextPPage::StartTextInput(int edit)
{
    CPartsObjectPSheet* sheet = PartSheet();
    if (sheet == nullptr)
        return;
    sheet->m_ExchangeText = TextOf(m_hWnd, edit);
    sheet->m_ExchangeFont = m_windowsFontFlag != 0 ? (edit == IDC_REGTEXT_OFF_TEXT ? m_offLogFont : m_onLogFont)
                                                   : m_panelFont;
    sheet->m_WindowsFontFlag = m_windowsFontFlag;
    m_textInputTarget = edit;
    StartCodexaInput(*sheet);
}

// Only an answer of this page's own launch is taken (the receiver checks the sender, the kind and
// the length); any other WM_COPYDATA changes nothing.
LRESULT CCommonRegTextPPage::OnTextInputAnswer(const COPYDATASTRUCT* data)
{
    CString text;
    if (m_textInputTarget == 0 || !CTextInputReceiver::Take(m_hWnd, data, text))
        return 1;
    ::SetDlgItemTextA(m_hWnd, m_textInputTarget, text);
    if (m_textInputTarget == IDC_REGTEXT_ON_TEXT)
        MirrorOnText();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return 1;
}

int CCommonRegTextPPage::NumberOf(int edit) const
{
    return std::atoi(TextOf(m_hWnd, edit));
}

bool CCommonRegTextPPage::LeftAsItIs(int edit) const
{
    return m_groupRecord && TextOf(m_hWnd, edit).IsEmpty();
}

// A group page's empty edit leaves the parts' own numbers; a typed one must lie in the range.
bool CCommonRegTextPPage::CheckMessageNumber(int edit)
{
    if (LeftAsItIs(edit))
        return true;
    const int number = NumberOf(edit);
    if (number >= (m_groupRecord ? 0 : kFirstMessage) && number <= kLastMessage)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), nullptr, MB_OK, 0);
    SelectAllIn(m_hWnd, edit);
    return false;
}

// In the message source both numbers are checked, the ON one first, also while the OFF one only
// mirrors it; the point size is checked in both sources.
BOOL CCommonRegTextPPage::OnApply()
{
    ButtonPartsRecord* record = Button();
    if (m_hWnd == nullptr || record == nullptr)
        return TRUE;
    if (record->TextSource() == 1)
        record->WindowsFontFlag() = 0;
    if (MessageSource() && !(CheckMessageNumber(IDC_REGTEXT_ON_NUMBER) && CheckMessageNumber(IDC_REGTEXT_OFF_NUMBER)))
        return FALSE;
    return ValidatePointSize() ? TRUE : FALSE;
}

// What kill-active writes: the source, the texts or numbers, the font choice, the sizes and the
// alignments.
void CCommonRegTextPPage::SaveTexts()
{
    ButtonPartsRecord* record = Button();
    if (record == nullptr || m_hWnd == nullptr)
        return;
    SaveSizeAndPlacement();
    if (MessageSource())
    {
        record->TextSource() = 1;
        if (!LeftAsItIs(IDC_REGTEXT_ON_NUMBER))
            record->m_OnStateMessageNumber = static_cast<uint32_t>(NumberOf(IDC_REGTEXT_ON_NUMBER));
        if (!LeftAsItIs(IDC_REGTEXT_OFF_NUMBER))
            record->m_OffStateMessageNumber = static_cast<uint32_t>(NumberOf(IDC_REGTEXT_OFF_NUMBER));
        record->m_OnStateText.Empty();
        record->m_OffStateText.Empty();
    }
    else
    {
        if (!m_groupRecord || record->TextSource() != kDiffers)
            record->TextSource() = 0;
        KeepFontNumber(*record);
        KeepSelection(m_hWnd, IDC_REGTEXT_HIDDEN_STYLE, record->HiddenStyleChoice());
        // Not set apart, the OFF label is the ON label whatever the edit last showed.
        record->m_OnStateText = TextOf(m_hWnd, IDC_REGTEXT_ON_TEXT);
        record->m_OffStateText = SeparateOff() ? TextOf(m_hWnd, IDC_REGTEXT_OFF_TEXT) : record->m_OnStateText;
    }
    if (!m_groupRecord)
        record->ExtraButtonState() = m_extraButtonState == 1 ? 1 : 0;
}

// What OK and Apply add: the Windows fonts and the text colours.
void CCommonRegTextPPage::CommitTexts()
{
    ButtonPartsRecord* record = Button();
    if (record == nullptr || m_hWnd == nullptr)
        return;
    if (MessageSource())
        record->WindowsFontFlag() = 0;
    else if (m_windowsFontFlag == 1)
    {
        record->WindowsFontFlag() = 1;
        CommitWindowsFont(m_onLogFont, m_onPercent, m_onSetByDialog, true);
        CommitWindowsFont(m_offLogFont, m_offPercent, m_offSetByDialog, false);
    }
    else
        record->WindowsFontFlag() = 0;
    if (!MessageSource())
    {
        if (m_onColour == kSpecialColour)
            m_onColour = 0;
        if (m_offColour == kSpecialColour)
            m_offColour = 0xFFFFFF;
    }
    record->OnTextColour() = m_onColour;
    record->OffTextColour() = m_offColour;
}

void CCommonRegTextPPage::CommitWindowsFont(const LOGFONTA& font, const int32_t* percentages, uint32_t setByDialog,
                                            bool on)
{
    FontRecord& target = on ? Button()->OnFont() : Button()->OffFont();
    target.m_LogFont = font;
    target.m_CharacterSpacing = percentages[0];
    target.m_LineSpacing = percentages[1];
    target.m_StyleName = FontStyleText(font);
    int32_t code = target.m_CodePage;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, font.lfCharSet, reinterpret_cast<LPARAM>(&code)) != 0)
        target.m_CodePage = code;
    target.m_RegisterPending |= static_cast<int32_t>(setByDialog);
}

void CCommonRegTextPPage::CommitToRecord()
{
    SaveTexts();
    CommitTexts();
}

// The page never refuses to be left: every check runs at Apply.
BOOL CCommonRegTextPPage::OnKillActive()
{
    SaveTexts();
    return TRUE;
}

void CCommonRegTextPPage::OnOK()
{
    SaveTexts();
    CommitTexts();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateCommonRegTextPage(void* record)
{
    return new CCommonRegTextPPage(static_cast<ButtonPartsRecord*>(record));
}
