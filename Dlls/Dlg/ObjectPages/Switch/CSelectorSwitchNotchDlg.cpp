/*
 * Edits one switch notch through a request record that the caller passes in. Opening the dialog
 * fills the controls from that record, whose message mode decides whether the label is a text of
 * its own or the text of a numbered message. The address, message number and colour stay in the
 * controls until OnOK has checked the input, found the address handle and copied the values back.
 * The fonts put on the label edit belong to the dialog, which replaces them as the label changes
 * and deletes them at the end.
 */
#include "ObjectPages/Switch/CSelectorSwitchNotchDlg.h"

#include "Frame/AddressCheck.h"
#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/NotchRequestRecord.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ObjectPages/Lamp/LabelTextControls.h"
#include "MessageBox.h"
#include "Records/Messages/MessageFont.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr WPARAM kAddressHelpFromDialog = 35;
// The two kinds select what a font number means to GetPanelFont: the first goes with the request's
// label font number, the second with the font number of a message.
constexpr int kPanelFontKind = 0;
constexpr int kMessageFontKind = 2;

// The settings are asked for again on each call and not cached; without an answer the caller gets
// a default-constructed record.
ProjectSettings ReadProjectSettings()
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings;
}
} // namespace

// The request is kept as a bare pointer and not owned, so it must outlive the dialog. OnOK writes
// its results through it.
CSelectorSwitchNotchDlg::CSelectorSwitchNotchDlg(NotchRequestRecord* request, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_SELECTOR_NOTCH_DIALOG, pParentWnd), m_request(request)
{
}

CSelectorSwitchNotchDlg::~CSelectorSwitchNotchDlg()
{
    // Either handle is still null if its kind of font was never shown.
    for (HFONT font : {m_panelFont, m_messageFont})
        if (font != nullptr)
            ::DeleteObject(font);
}

void CSelectorSwitchNotchDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

bool CSelectorSwitchNotchDlg::MessageMode() const
{
    // Any value other than 1 counts as text mode, and so does a missing request.
    return m_request != nullptr && m_request->m_MessageMode == 1;
}

void CSelectorSwitchNotchDlg::UseFont(HFONT& font, const LOGFONTA& logFont)
{
    // WM_SETFONT does not hand the font over to the edit, so the handle has to live in a member
    // while it is in use. Each member holds one font at a time, and the previous one is deleted
    // here so that repeated label changes do not pile up GDI objects.
    if (font != nullptr)
        ::DeleteObject(font);
    font = ::CreateFontIndirectA(&logFont);
    ::SendDlgItemMessageA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

BOOL CSelectorSwitchNotchDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // Without a request the controls stay unfilled, m_colour stays null and m_initialised stays
    // false; the handlers test for these states.
    if (m_request == nullptr)
        return TRUE;
    LabelTextControls::Prepare(*this, MessageMode());
    if (MessageMode())
        GeneralPageSteps::SetNumber(*this, IDC_STATEDLG_MESSAGE, static_cast<int>(m_request->m_MessageNumber));
    m_colour = std::make_unique<CColorButton>(m_request->m_Colour, 0);
    // The button object takes over the existing control of the template, so it must stay alive as
    // long as the window does; m_colour owns it.
    m_colour->SubclassWindow(::GetDlgItem(m_hWnd, IDC_STATEDLG_COLOUR3));
    m_colour->SetColor(m_request->m_Colour, TRUE);
    if (MessageMode())
    {
        CString text;
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_TEXT, m_request->m_MessageNumber, reinterpret_cast<LPARAM>(&text));
        ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, text);
    }
    else
        ShowPanelFontText();
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_NOTCHDLG_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    // A tag-name project shows the text carried in the request, while any other project has the
    // address shown from its handle.
    if (AddressCheck::IsTagNameProject(ReadProjectSettings()))
        ::SetDlgItemTextA(m_hWnd, IDC_NOTCHDLG_ADDRESS, m_request->m_AddressText);
    else
        GeneralPageSteps::ShowAddress(*this, IDC_NOTCHDLG_ADDRESS, m_request->m_AddressHandle);
    // Set last, because filling the message number above can raise EN_CHANGE, and OnCommand must
    // not answer that with a label refresh while the dialog is half built.
    m_initialised = true;
    return TRUE;
}

void CSelectorSwitchNotchDlg::ShowPanelFontText()
{
    LOGFONTA font = {};
    const int kind = kPanelFontKind;
    const int number = static_cast<int>(m_request->m_LabelFontNumber);
    CPartsObjectPSheet::GetPanelFont(font, &kind, &number, 0);
    // A height of 0 makes GDI choose its default height, so the label appears in its own typeface
    // but not in its configured size.
    font.lfHeight = 0;
    UseFont(m_panelFont, font);
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, m_request->m_LabelText);
}

void CSelectorSwitchNotchDlg::ShowMessageLabel()
{
    TextFontRecord message;
    // A number with no message to fetch, such as one that is half typed, leaves the previous text
    // and font in place.
    if (!LabelTextControls::FetchMessage(LabelTextControls::MessageNumber(*this), message))
        return;
    // A message can carry its own font, which goes to m_messageFont; otherwise its font number is
    // looked up and the result replaces m_panelFont.
    if (message.m_OwnFontFlag != 0 && message.m_OwnFont != nullptr)
        UseFont(m_messageFont, message.m_OwnFont->m_LogFont);
    else
    {
        LOGFONTA font = {};
        const int kind = kMessageFontKind;
        const int number = message.m_FontNumber;
        CPartsObjectPSheet::GetPanelFont(font, &kind, &number, 0);
        UseFont(m_panelFont, font);
    }
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, message.m_Text);
    // Reset comes last because the text and the own font are read from this record up to here.
    CPartsObjectPSheet::ResetTextFontRecord(message);
}

BOOL CSelectorSwitchNotchDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_request == nullptr)
        return CBaseDlg::OnCommand(wParam, lParam);
    if (id == IDC_NOTCHDLG_BROWSE && code == BN_CLICKED)
        BrowseAddress();
    else if (id == IDC_STATEDLG_CHOOSE_MESSAGE && code == BN_CLICKED)
    {
        if (LabelTextControls::ChooseMessage(*this))
            ShowMessageLabel();
    }
    else if (id == IDC_STATEDLG_MESSAGE && code == EN_CHANGE && m_initialised)
        ShowMessageLabel();
    else if (id == IDC_STATEDLG_COLOUR3 && code == BN_CLICKED && m_colour != nullptr)
    {
        m_colour->ChooseColor(0, 0, MessageMode() ? 1 : 0, 0);
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    }
    else if (id == IDC_STATEDLG_TEXT_INPUT && code == BN_CLICKED)
        StartTextInput();
    else
        return CBaseDlg::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CSelectorSwitchNotchDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return LabelTextControls::OnSpinNotice(*this, lParam, pResult) ? TRUE : CBaseDlg::OnNotify(wParam, lParam, pResult);
}

void CSelectorSwitchNotchDlg::BrowseAddress()
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_AddressText = GeneralPageSteps::TextOf(*this, IDC_NOTCHDLG_ADDRESS);
    request.m_TextKind = 1;
    // Any answer other than 1 leaves the address edit as it was.
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpFromDialog,
                   reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    AskTagProtocolKind(m_tagKind);
    ::SetDlgItemTextA(m_hWnd, IDC_NOTCHDLG_ADDRESS, request.m_AddressText);
}

void CSelectorSwitchNotchDlg::StartTextInput()
{
    // The current text and the label font are laid out in the exchange members before the launch;
    // the result comes back later as WM_COPYDATA through WindowProc.
    m_ExchangeText = GeneralPageSteps::TextOf(*this, IDC_STATEDLG_EDIT_TEXT);
    m_ExchangeFont = m_request->m_LabelFont;
    StartCodexaInput(*this);
}

// Only the answer of this dialog's own launch is taken (the receiver checks the window, the kind and
// the length); it becomes the request's label at once.
LRESULT CSelectorSwitchNotchDlg::OnTextInputAnswer(const COPYDATASTRUCT* data)
{
    CString text;
    if (m_request == nullptr || !CTextInputReceiver::Take(m_hWnd, data, text))
        return TRUE;
    m_request->m_LabelText = text;
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, text);
    return TRUE;
}

LRESULT CSelectorSwitchNotchDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The data behind WM_COPYDATA is valid only while the message is being handled, so the answer
    // is processed here directly and not posted on.
    if (message == WM_COPYDATA)
        return OnTextInputAnswer(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    return CBaseDlg::WindowProc(message, wParam, lParam);
}

// The caller keeps the tag-name mode on around the whole dialog, so the check leaves it alone. A notch
// writes a bit: a whole word, or an input that cannot be written, is refused by saying so.
bool CSelectorSwitchNotchDlg::CheckAddress()
{
    // The tag kind is read again from the project, replacing whatever an earlier browse left in
    // m_tagKind.
    m_tagKind = ReadProjectSettings().m_TagProtocolKind;
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_TextKind = m_tagKind;
    return AddressCheck::CheckEditOfKind(*this, IDC_NOTCHDLG_ADDRESS, request, false) != FALSE;
}

bool CSelectorSwitchNotchDlg::FindAddress(uint32_t& handle) const
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_AddressText = GeneralPageSteps::TextOf(const_cast<CSelectorSwitchNotchDlg&>(*this), IDC_NOTCHDLG_ADDRESS);
    // The lookup works on a copy, so the caller's handle changes only when the answer is 1.
    uint32_t found = handle;
    if (SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&found)) != 1)
        return false;
    handle = found;
    return true;
}

void CSelectorSwitchNotchDlg::OnOK()
{
    if (m_request == nullptr)
    {
        CBaseDlg::OnOK();
        return;
    }
    // Every check runs before the first write below, so a refused input returns with the dialog
    // open and nothing copied from the controls.
    if (!CheckAddress())
        return;
    if (MessageMode() && !LabelTextControls::CheckMessageNumber(*this))
        return;
    uint32_t handle = m_request->m_AddressHandle;
    if (!FindAddress(handle))
    {
        // a valid text the device manager cannot register would leave the old handle under a new text
        AddressCheck::CheckAnswer(*this, IDC_NOTCHDLG_ADDRESS, 0);
        return;
    }
    m_request->m_AddressHandle = handle;
    m_request->m_AddressText = GeneralPageSteps::TextOf(*this, IDC_NOTCHDLG_ADDRESS);
    // The label text is copied in both modes; in message mode it is the message text on show.
    m_request->m_LabelText = GeneralPageSteps::TextOf(*this, IDC_STATEDLG_EDIT_TEXT);
    // In text mode the request keeps the message number it came with.
    if (MessageMode())
        m_request->m_MessageNumber = static_cast<uint32_t>(LabelTextControls::MessageNumber(*this));
    if (m_colour != nullptr)
        m_request->m_Colour = m_colour->GetColor();
    CBaseDlg::OnOK();
}
