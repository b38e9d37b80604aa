#include "ObjectPages/Lamp/CMultiStateLampStateDlg.h"

#include "CButton.h"
#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ObjectPages/Lamp/LabelTextControls.h"
#include "ObjectPages/Lamp/LampPreview.h"
#include "ObjectPages/Lamp/LampStateFonts.h"
#include "ObjectPages/Lamp/StateDesignColours.h"
#include "MessageBox.h"
#include "Choosers/PatternTable.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/Messages/MessageFont.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"

namespace
{
constexpr int kPictureView = 1;
constexpr int kDesignView = 0;
constexpr int kOwnTextFonts = 2;
constexpr WPARAM kPictureCallerKind = 32;
constexpr int kColourButtons[] = {IDC_STATEDLG_COLOUR1, IDC_STATEDLG_COLOUR2, IDC_STATEDLG_COLOUR3};
// The state's two colours and the pattern, each with its caption.
constexpr int kDesignColourPairs[3][2] = {{IDC_STATEDLG_COLOUR1, IDC_STATEDLG_COLOUR1_CAPTION},
                                          {IDC_STATEDLG_COLOUR2, IDC_STATEDLG_COLOUR2_CAPTION},
                                          {IDC_STATEDLG_PATTERN, IDC_STATEDLG_PATTERN_CAPTION}};
constexpr std::initializer_list<int> kFontGroup = {5100, 5101, 5102, 5103, 5104, 5105, 5106, IDC_STATEDLG_STYLE,
                                                   IDC_STATEDLG_FONT, IDC_STATEDLG_FACE, IDC_STATEDLG_SCRIPT,
                                                   IDC_STATEDLG_FONT_VALUE2, IDC_STATEDLG_FONT_VALUE1,
                                                   IDC_STATEDLG_POINT_SIZE};

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}
} // namespace

CMultiStateLampStateDlg::CMultiStateLampStateDlg(MultiLampRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_MULTI_LAMP_STATE_DIALOG, pParentWnd), m_record(record),
      m_stateIndex(record != nullptr ? static_cast<int>(record->m_EditStateIndex) : 0)
{
    if (m_record == nullptr || m_record->m_AppearanceMode != kDesignView)
        return;
    if (m_stateIndex == 0)
        m_chosenNumber = m_record->m_DefaultStateText.m_DesignNumber;
    else if (EditedState() != nullptr && EditedState()->m_DesignNumber == 0)
    {
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(m_record));
        m_chosenNumber = m_record->SecondDesignNumber();
    }
    else
        return;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_NAME, m_chosenNumber, reinterpret_cast<LPARAM>(&m_defaultDesignName));
}

CMultiStateLampStateDlg::~CMultiStateLampStateDlg()
{
    if (m_textFont != nullptr)
        ::DeleteObject(m_textFont);
}

void CMultiStateLampStateDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

bool CMultiStateLampStateDlg::MessageMode() const
{
    return m_record->m_TextSource == 1;
}

bool CMultiStateLampStateDlg::PictureView() const
{
    return m_record->m_AppearanceMode == kPictureView;
}

bool CMultiStateLampStateDlg::WindowsFont() const
{
    return LampStateFonts::IsWindowsFont(kOwnTextFonts, static_cast<int>(m_record->m_FontNumber));
}

LampStateRecord* CMultiStateLampStateDlg::EditedState() const
{
    if (m_record == nullptr || m_stateIndex < 0)
        return nullptr;
    if (m_stateIndex == 0)
        return &m_record->m_DefaultStateText;
    return m_stateIndex <= m_record->m_StateTexts.GetSize() ? &m_record->m_StateTexts[m_stateIndex - 1] : nullptr;
}

BOOL CMultiStateLampStateDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    LampStateRecord* edited = EditedState();
    if (edited == nullptr)
        return TRUE;
    LabelTextControls::Prepare(*this, MessageMode());
    m_state = *edited;
    if (m_state.m_DesignNumber != 0)
    {
        m_chosenNumber = m_state.m_DesignNumber;
        m_chosenName = m_state.m_Name;
    }
    else if (m_chosenNumber != 0)
        m_chosenName = m_defaultDesignName; // the design the state starts with
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, m_state.m_Text);
    GeneralPageSteps::Check(*this, IDC_STATEDLG_FLAG, m_stateIndex != 0 && m_state.m_StateFlag == 1);
    GeneralPageSteps::Enable(*this, {IDC_STATEDLG_FLAG}, m_stateIndex != 0);
    const uint32_t colours[] = {m_state.m_Colour1, m_state.m_Colour2, m_state.m_Colour3};
    for (size_t i = 0; i < m_colours.size(); ++i)
    {
        m_colours[i] = std::make_unique<CColorButton>(colours[i], 0);
        m_colours[i]->SubclassWindow(::GetDlgItem(m_hWnd, kColourButtons[i]));
        m_colours[i]->SetColor(colours[i], TRUE);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_STATEDLG_PATTERN, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(PatternIcon(m_state.m_Pattern)));
    m_record->m_OffFillPattern = m_state.m_Pattern;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(m_record), 0);
    if (MessageMode())
        GeneralPageSteps::SetNumber(*this, IDC_STATEDLG_MESSAGE, m_state.m_MessageNumber == 0 ? 1 : static_cast<int>(m_state.m_MessageNumber));
    ShowText();
    const bool windowsFont = WindowsFont();
    GeneralPageSteps::Enable(*this, kFontGroup, windowsFont && !MessageMode());
    if (windowsFont && !MessageMode())
        ShowFont();
    OfferKeptColours();
    m_initialised = true;
    return TRUE;
}

// A picture takes none of the state's colours and pattern, a state in a design those its design keeps.
void CMultiStateLampStateDlg::OfferKeptColours()
{
    const bool designed = m_record->m_AppearanceMode == kDesignView;
    const std::array<bool, 3> kept = StateDesignColours::Kept(designed ? m_chosenNumber : 0);
    for (size_t i = 0; i < kept.size(); ++i)
        for (int id : kDesignColourPairs[i])
            GeneralPageSteps::Enable(*this, {id}, !PictureView() && kept[i]);
}

LOGFONTA CMultiStateLampStateDlg::PanelFont(int fontNumber) const
{
    LOGFONTA font = {};
    const int kind = kOwnTextFonts;
    CPartsObjectPSheet::GetPanelFont(font, &kind, &fontNumber, 0);
    return font;
}

void CMultiStateLampStateDlg::UseFont(const LOGFONTA& font)
{
    if (m_textFont != nullptr)
        ::DeleteObject(m_textFont);
    m_textFont = ::CreateFontIndirectA(&font);
    ::SendDlgItemMessageA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(m_textFont), TRUE);
}

// The state's text, or in message mode the message of the number edit, in its font.
void CMultiStateLampStateDlg::ShowText()
{
    if (!MessageMode())
    {
        UseFont(WindowsFont() ? m_state.TextFont() : PanelFont(static_cast<int>(m_record->m_FontNumber)));
        ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, m_state.m_Text);
        return;
    }
    TextFontRecord message;
    if (!LabelTextControls::FetchMessage(LabelTextControls::MessageNumber(*this), message))
        return;
    UseFont(message.m_OwnFontFlag != 0 && message.m_OwnFont != nullptr ? message.m_OwnFont->m_LogFont
                                                                        : PanelFont(message.m_FontNumber));
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, message.m_Text);
    CPartsObjectPSheet::ResetTextFontRecord(message);
}

LOGFONTA CMultiStateLampStateDlg::ScaledToShownSize(LOGFONTA font) const
{
    int32_t size = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CELL_FONT_SIZE, 0, reinterpret_cast<LPARAM>(&size));
    HDC dc = ::GetDC(m_hWnd);
    const int dpi = dc != nullptr ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    ::ReleaseDC(m_hWnd, dc);
    font.lfHeight = -::MulDiv(size, dpi, 72);
    return font;
}

void CMultiStateLampStateDlg::ShowFont()
{
    const LOGFONTA font = m_state.TextFont();
    UseFont(ScaledToShownSize(font));
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_FACE, font.lfFaceName);
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_FONT_VALUE1, Number(static_cast<long>(m_state.m_FontValue1)));
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_FONT_VALUE2, Number(static_cast<long>(m_state.m_FontValue2)));
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_POINT_SIZE, Number(LampStateFonts::PointSizeOf(font, m_hWnd)));
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_SCRIPT, LampStateFonts::ScriptText(font.lfCharSet));
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_STYLE, LampStateFonts::DialogStyleText(font.lfWeight, font.lfItalic));
}

BOOL CMultiStateLampStateDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (EditedState() == nullptr || (code != BN_CLICKED && !(id == IDC_STATEDLG_MESSAGE && code == EN_CHANGE)))
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_STATEDLG_LOOK:
        ChooseLook();
        break;
    case IDC_STATEDLG_COLOUR1:
    case IDC_STATEDLG_COLOUR2:
    case IDC_STATEDLG_COLOUR3:
        ChooseColour(id);
        break;
    case IDC_STATEDLG_PATTERN:
        ChoosePattern();
        break;
    case IDC_STATEDLG_FONT:
        ChooseFont();
        break;
    case IDC_STATEDLG_CHOOSE_MESSAGE:
        if (LabelTextControls::ChooseMessage(*this))
            ShowText();
        break;
    case IDC_STATEDLG_MESSAGE:
        if (m_initialised)
            ShowText();
        break;
    case IDC_STATEDLG_TEXT_INPUT:
        StartTextInput();
        break;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
    return TRUE;
}

BOOL CMultiStateLampStateDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return LabelTextControls::OnSpinNotice(*this, lParam, pResult) ? TRUE : CBaseDlg::OnNotify(wParam, lParam, pResult);
}

void CMultiStateLampStateDlg::ChooseLook()
{
    if (PictureView())
    {
        PictureChoice choice;
        choice.m_PictureNumber = static_cast<int32_t>(m_chosenNumber);
        if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, kPictureCallerKind, reinterpret_cast<LPARAM>(&choice)) == 1)
        {
            m_chosenNumber = static_cast<uint32_t>(choice.m_PictureNumber);
            m_chosenName = choice.m_Text;
            m_record->FirstDesignNumber() = m_record->SecondDesignNumber() = m_chosenNumber;
        }
    }
    else if (m_record->m_AppearanceMode == kDesignView)
    {
        PartRepresentationRecord request(*m_record);
        SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_DESIGN_NAME, reinterpret_cast<WPARAM>(&request), 0);
        if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DESIGN_CHOOSER, reinterpret_cast<LPARAM>(&request)) ==
            IDOK)
        {
            m_chosenNumber = request.m_DesignNumbers[0];
            m_chosenName = request.m_DesignName;
            m_record->m_StartPoint = request.m_StartPoint;
            m_record->m_EndPoint = request.m_EndPoint;
            m_record->FirstDesignNumber() = m_record->SecondDesignNumber() = m_chosenNumber;
            SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(m_record), 0);
            OfferKeptColours();
        }
    }
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

// The colours go into the record's look at once: the two display colours and the button colour.
void CMultiStateLampStateDlg::ChooseColour(int button)
{
    const size_t index = button == IDC_STATEDLG_COLOUR1 ? 0 : button == IDC_STATEDLG_COLOUR2 ? 1 : 2;
    CColorButton* colour = m_colours[index].get();
    HWND control = ::GetDlgItem(m_hWnd, button);
    if (colour == nullptr || !::IsWindowEnabled(control) || !::IsWindowVisible(control))
        return;
    colour->ChooseColor(0, 0, MessageMode() ? 1 : 0, 0);
    const uint32_t chosen = colour->GetColor();
    uint32_t& target = index == 0 ? m_record->m_Colour1 : index == 1 ? m_record->m_OnColour2 : m_record->m_ButtonColour;
    target = chosen;
    colour->SetColor(chosen, TRUE);
    DrawPreview();
}

void CMultiStateLampStateDlg::ChoosePattern()
{
    HWND control = ::GetDlgItem(m_hWnd, IDC_STATEDLG_PATTERN);
    if (!::IsWindowEnabled(control) || !::IsWindowVisible(control))
        return;
    PatternChoice choice;
    choice.m_PatternNumber = static_cast<int32_t>(m_record->m_OnFillPattern);
    choice.m_ShowFlag = 1;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, reinterpret_cast<LPARAM>(&choice));
    if (choice.m_ChosenFlag == 0)
        return;
    ::SendMessageA(control, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(choice.m_Icon));
    m_record->m_OffFillPattern = static_cast<uint32_t>(choice.m_PatternNumber);
    DrawPreview();
}

void CMultiStateLampStateDlg::ChooseFont()
{
    FontRecord request;
    request.m_LogFont = m_state.TextFont();
    request.m_CharacterSpacing = static_cast<int32_t>(m_state.m_FontValue1);
    request.m_LineSpacing = static_cast<int32_t>(m_state.m_FontValue2);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_WINDOWS_FONT, reinterpret_cast<LPARAM>(&request)) != IDOK)
        return;
    const LOGFONTA& font = request.m_LogFont;
    m_state.SetTextFont(font);
    m_state.m_FontValue1 = static_cast<uint32_t>(request.m_CharacterSpacing);
    m_state.m_FontValue2 = static_cast<uint32_t>(request.m_LineSpacing);
    m_state.m_StyleName = LampStateFonts::DialogStyleText(font.lfWeight, font.lfItalic);
    m_state.m_ScriptName = LampStateFonts::ScriptText(font.lfCharSet);
    m_state.m_CharsetValue = static_cast<uint16_t>(request.m_CodePage);
    if (LampStateRecord* edited = EditedState())
        *edited = m_state;
    m_record->m_FontTaken |= static_cast<uint32_t>(request.m_RegisterPending);
    ShowFont();
}

void CMultiStateLampStateDlg::StartTextInput()
{
    m_ExchangeText = GeneralPageSteps::TextOf(*this, IDC_STATEDLG_EDIT_TEXT);
    m_ExchangeFont = WindowsFont() ? m_state.TextFont() : PanelFont(static_cast<int>(m_record->m_FontNumber));
    StartCodexaInput(*this);
}

// Only the answer of this dialog's own launch is taken; it becomes the edited state's text at once.
LRESULT CMultiStateLampStateDlg::OnTextInputAnswer(const COPYDATASTRUCT* data)
{
    CString text;
    LampStateRecord* edited = EditedState();
    if (edited == nullptr || !CTextInputReceiver::Take(m_hWnd, data, text))
        return TRUE;
    m_state.m_Text = text;
    edited->m_Text = text;
    ::SetDlgItemTextA(m_hWnd, IDC_STATEDLG_EDIT_TEXT, text);
    return TRUE;
}

LRESULT CMultiStateLampStateDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
        return OnTextInputAnswer(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    const LRESULT result = CBaseDlg::WindowProc(message, wParam, lParam);
    if (message == WM_PAINT && m_record != nullptr)
        DrawPreview();
    return result;
}

void CMultiStateLampStateDlg::DrawPreview()
{
    HWND preview = ::GetDlgItem(m_hWnd, IDC_STATEDLG_PREVIEW);
    if (m_record->m_AppearanceMode == kDesignView && m_chosenNumber != 0)
        LampPreview::DrawDesign(preview, *m_record, m_viewOptions);
    else if (PictureView())
        LampPreview::DrawPicture(preview, m_chosenNumber);
}

void CMultiStateLampStateDlg::OnOK()
{
    LampStateRecord* edited = EditedState();
    if (edited == nullptr)
    {
        CBaseDlg::OnCancel();
        return;
    }
    if (MessageMode() && !LabelTextControls::CheckMessageNumber(*this))
        return;
    if (m_chosenName.CompareNoCase(UiText(TXT_UI_LAMP_STATE)) == 0 || (PictureView() && m_chosenNumber == 0))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MLAMP_STATE_NEEDS_LOOK), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    m_state.m_Colour1 = m_colours[0]->GetColor();
    m_state.m_Colour2 = m_colours[1]->GetColor();
    m_state.m_Colour3 = m_colours[2]->GetColor();
    m_state.m_Pattern = m_record->m_OffFillPattern;
    m_state.m_Text = GeneralPageSteps::TextOf(*this, IDC_STATEDLG_EDIT_TEXT);
    m_state.m_DesignNumber = m_chosenNumber;
    m_state.m_Name = m_stateIndex == 0 && m_chosenName.IsEmpty() ? UiText(TXT_UI_MLAMP_DEFAULT_STATE_NAME) : m_chosenName;
    m_state.m_StateFlag = GeneralPageSteps::IsChecked(*this, IDC_STATEDLG_FLAG) ? 1 : 0;
    if (MessageMode())
        m_state.m_MessageNumber = static_cast<uint32_t>(LabelTextControls::MessageNumber(*this));
    *edited = m_state;
    CBaseDlg::OnOK();
}
