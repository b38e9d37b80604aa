#include "ObjectPages/Graph/CLabelPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CStringArray.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CLabelPPage, CPartPropertyPage)

namespace
{
using Steps = GeneralPageSteps;
constexpr WPARAM kFontNamesRequest = 2;
constexpr int kNumberDigits = 5;
constexpr int32_t kMeterType = 519;

// The controls of one label, in the template's order of roles.
struct LabelControls
{
    int used, text, font, colour, input, number, spin, choose, numberCaption, frame, fontCaption, fontNote,
        colourCaption;
};
constexpr LabelControls kControls[CLabelPPage::kLabelCount] = {
    {IDC_GLABEL1_USED, IDC_GLABEL1_TEXT, IDC_GLABEL1_FONT, IDC_GLABEL1_COLOUR, IDC_GLABEL1_TEXT_INPUT,
     IDC_GLABEL1_NUMBER, IDC_GLABEL1_NUMBER_SPIN, IDC_GLABEL1_CHOOSE, IDC_GLABEL1_NUMBER_CAPTION, IDC_GLABEL1_FRAME,
     IDC_GLABEL1_FONT_CAPTION, IDC_GLABEL1_FONT_NOTE, IDC_GLABEL1_COLOUR_CAPTION},
    {IDC_GLABEL2_USED, IDC_GLABEL2_TEXT, IDC_GLABEL2_FONT, IDC_GLABEL2_COLOUR, IDC_GLABEL2_TEXT_INPUT,
     IDC_GLABEL2_NUMBER, IDC_GLABEL2_NUMBER_SPIN, IDC_GLABEL2_CHOOSE, IDC_GLABEL2_NUMBER_CAPTION, IDC_GLABEL2_FRAME,
     IDC_GLABEL2_FONT_CAPTION, IDC_GLABEL2_FONT_NOTE, IDC_GLABEL2_COLOUR_CAPTION}};

bool OldWindows(int version)
{
    return version >= 2 && version <= 4;
}

// The LOGFONT's height taken as tenths of a point, turned into the height of the screen.
LOGFONTA AsPointFont(LOGFONTA font)
{
    HDC screen = ::GetDC(nullptr);
    const int pixelsPerInch = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr)
        ::ReleaseDC(nullptr, screen);
    const int tenths = font.lfHeight * 10;
    font.lfHeight = -::MulDiv(tenths < 0 ? -tenths : tenths, pixelsPerInch, 720);
    return font;
}
} // namespace

CLabelPPage::CLabelPPage() : CPartPropertyPage(IDD_SEVA_GRAPH_LABEL, nullptr) {}

CLabelPPage::CLabelPPage(DataPartsRecord* record) : CPartPropertyPage(IDD_SEVA_GRAPH_LABEL, record) {}

CLabelPPage::~CLabelPPage()
{
    for (Label& label : m_labels)
    {
        delete label.button;
        if (label.handle != nullptr)
            ::DeleteObject(label.handle);
    }
    CPartsObjectPSheet::ResetTextFontRecord(m_message);
}

DataPartsRecord& CLabelPPage::Graph() const
{
    return *static_cast<DataPartsRecord*>(Record());
}

DataLimitBlock& CLabelPPage::Block(int label) const
{
    return label == 0 ? Graph().m_LimitA : Graph().m_LimitB;
}

uint32_t CLabelPPage::Direction() const
{
    return Graph().m_TypeCode == TYPE_BAR_GRAPH ? static_cast<BarGraphRecord&>(Graph()).Direction() : 0;
}

bool CLabelPPage::MessageMode() const
{
    CPartsObjectPSheet* sheet = PartSheet();
    return sheet != nullptr ? sheet->m_MessageSource == 1 : Graph().MessageTextFlag() == 1;
}

bool CLabelPPage::Offers(int32_t typeCode, uint32_t direction, int label)
{
    if (typeCode == kMeterType)
        return false;
    if (typeCode != TYPE_BAR_GRAPH || direction > 3)
        return true;
    return (direction % 2 == 0) == (label == 0);
}

BOOL CLabelPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Record() == nullptr)
        return TRUE;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&m_osVersion));
    for (int n = 0; n < kLabelCount; ++n)
    {
        ::SendDlgItemMessageA(m_hWnd, kControls[n].text, EM_LIMITTEXT, kTextLength, 0);
        ::SendDlgItemMessageA(m_hWnd, kControls[n].number, EM_LIMITTEXT, kNumberDigits, 0);
        m_labels[static_cast<size_t>(n)].font = LOGFONTA{};
        CPartsObjectPSheet::SetLogFontDefaults(m_labels[static_cast<size_t>(n)].font);
    }
    FillFontLists();
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = Graph().MessageTextFlag() == 1 ? 1 : 0;
    Steps::Check(*this, IDC_GLABEL_NUMBER_MODE, MessageMode());
    LoadFromRecord();
    for (int n = 0; n < kLabelCount; ++n)
    {
        Label& label = m_labels[static_cast<size_t>(n)];
        label.button = new CColorButton(label.colour, 0);
        label.button->SubclassWindow(::GetDlgItem(m_hWnd, kControls[n].colour));
        Steps::Check(*this, kControls[n].used, label.used != 0);
        OnLabelUsed(n);
    }
    UpdateMessageControls();
    for (int n = 0; n < kLabelCount; ++n)
    {
        PreviewLabelFont(n);
        Steps::SetSpinRange(*this, kControls[n].spin, MessagePreview::kFirstNumber, MessagePreview::kLastNumber);
    }
    return TRUE;
}

void CLabelPPage::FillFontLists()
{
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kFontNamesRequest, reinterpret_cast<LPARAM>(&names));
    for (int n = 0; n < kLabelCount; ++n)
    {
        HWND combo = ::GetDlgItem(m_hWnd, kControls[n].font);
        ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
        for (int i = 0; i < names.GetSize(); ++i)
            if (i < kFirstLeftOutFont || i > kLastLeftOutFont)
                ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(names[i])));
    }
}

void CLabelPPage::LoadFromRecord()
{
    for (int n = 0; n < kLabelCount; ++n)
    {
        Label& label = m_labels[static_cast<size_t>(n)];
        DataLimitBlock& block = Block(n);
        label.used = block.m_TitleShown != 0 ? 1 : 0;
        label.colour = block.m_TitleColour;
        ::SendDlgItemMessageA(m_hWnd, kControls[n].font, CB_SETCURSEL, block.m_TitleFontNumber, 0);
        if (MessageMode())
        {
            Steps::SetNumber(*this, kControls[n].number, static_cast<int>(block.m_TitleMessageNumber));
            if (block.m_TitleMessageNumber != 0)
                ShowLabelMessage(n, static_cast<int>(block.m_TitleMessageNumber));
            continue;
        }
        label.font = MessagePreview::PanelFont(static_cast<int>(block.m_TitleFontNumber));
        label.handle = MessagePreview::SetFont(::GetDlgItem(m_hWnd, kControls[n].text), label.handle, label.font);
        ::SetDlgItemTextA(m_hWnd, kControls[n].text, block.m_TitleText);
    }
}

// The number controls only for a used label in message mode; the colour for a used label; the
// font, the text and the converter for a used label typed here.
void CLabelPPage::ApplyRules(int n)
{
    const bool used = m_labels[static_cast<size_t>(n)].used != 0;
    const bool numbers = MessageMode();
    const LabelControls& c = kControls[n];
    Steps::Show(*this, {c.number, c.spin, c.choose, c.numberCaption}, numbers && used);
    Steps::Enable(*this, {c.number, c.spin, c.choose, c.numberCaption}, numbers && used);
    Steps::Enable(*this, {c.colour, c.colourCaption}, used);
    Steps::Enable(*this, {c.font, c.fontCaption, c.fontNote, c.text, c.input}, used && !numbers);
}

void CLabelPPage::UpdateMessageControls()
{
    for (int n = 0; n < kLabelCount; ++n)
    {
        if (Offers(Graph().m_TypeCode, Direction(), n))
            ApplyRules(n);
        else
        {
            const LabelControls& c = kControls[n];
            Steps::Show(*this, {c.number, c.spin, c.choose, c.numberCaption}, false);
        }
    }
}

void CLabelPPage::ApplyKindLayout()
{
    const bool meter = Graph().m_TypeCode == kMeterType;
    Steps::Show(*this, {IDC_GLABEL_NUMBER_MODE}, !meter);
    for (int n = 0; n < kLabelCount; ++n)
    {
        const LabelControls& c = kControls[n];
        const bool shown = Offers(Graph().m_TypeCode, Direction(), n);
        Steps::Show(*this, {c.used, c.text, c.font, c.colour, c.input, c.frame, c.fontCaption, c.fontNote, c.colourCaption},
                    shown);
        if (shown)
            ApplyRules(n);
        else
            Steps::Show(*this, {c.number, c.spin, c.choose, c.numberCaption}, false);
        if (OldWindows(m_osVersion))
            Steps::Show(*this, {c.input}, false);
    }
}

void CLabelPPage::OnLabelUsed(int n)
{
    m_labels[static_cast<size_t>(n)].used = Steps::IsChecked(*this, kControls[n].used) ? 1 : 0;
    if (m_labels[static_cast<size_t>(n)].used != 0)
        PreviewLabelFont(n);
    ApplyRules(n);
    if (n == 0)
        ::SendDlgItemMessageA(m_hWnd, kControls[0].text, EM_SETSEL, 0x7FFF, 0x7FFF);
}

void CLabelPPage::OnMessageNumberMode()
{
    const bool numbers = Steps::IsChecked(*this, IDC_GLABEL_NUMBER_MODE);
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = numbers ? 1 : 0;
    if (!numbers)
        for (Label& label : m_labels)
            if (label.colour == kMessageOwnColour)
            {
                label.colour = 0;
                if (label.button != nullptr)
                    label.button->Refresh(0, TRUE);
            }
    UpdateMessageControls();
    for (int n = 0; n < kLabelCount; ++n)
    {
        if (numbers)
        {
            ::SetDlgItemTextA(m_hWnd, kControls[n].number, "1");
            if (m_labels[static_cast<size_t>(n)].used != 0)
                ShowLabelMessage(n, MessagePreview::kFirstNumber);
        }
        else if (m_labels[static_cast<size_t>(n)].used != 0)
            PreviewLabelFont(n);
    }
}

void CLabelPPage::PreviewLabelFont(int n)
{
    if (MessageMode())
        return;
    Label& label = m_labels[static_cast<size_t>(n)];
    const int selection = static_cast<int>(::SendDlgItemMessageA(m_hWnd, kControls[n].font, CB_GETCURSEL, 0, 0));
    label.font = MessagePreview::PanelFont(selection < 0 ? 0 : selection);
    label.handle = MessagePreview::SetFont(::GetDlgItem(m_hWnd, kControls[n].text), label.handle, label.font);
}

// The message's first line within the page's 40 bytes, in its font as a point font.
void CLabelPPage::ShowLabelMessage(int n, int number)
{
    Label& label = m_labels[static_cast<size_t>(n)];
    label.font = LOGFONTA{};
    CString text;
    if (MessageMode())
    {
        MessagePreview::Fetch(number, m_message);
        text = CPartsObjectPSheet::FirstLineOf(MessagePreview::Clip(m_message.m_Text, kTextLength));
        label.font = MessagePreview::FontOf(m_message);
    }
    label.handle = MessagePreview::SetFont(::GetDlgItem(m_hWnd, kControls[n].text), label.handle, AsPointFont(label.font));
    ::SetDlgItemTextA(m_hWnd, kControls[n].text, text);
}

void CLabelPPage::ChooseColour(int n)
{
    HWND button = ::GetDlgItem(m_hWnd, kControls[n].colour);
    Label& label = m_labels[static_cast<size_t>(n)];
    if (label.button == nullptr || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    label.button->ChooseColor(0, 0, MessageMode() ? 1 : 0, 0);
    label.colour = label.button->GetColor();
    label.button->Refresh(label.colour, TRUE);
}

void CLabelPPage::OnCodexaInput(int n)
{
    CPartsObjectPSheet* sheet = PartSheet();
    if (sheet == nullptr)
        return;
    sheet->m_ExchangeText = Steps::TextOf(*this, kControls[n].text);
    sheet->m_ExchangeFont = m_labels[static_cast<size_t>(n)].font;
    sheet->m_WindowsFontFlag = 0;
    if (StartCodexaInput(*sheet) != nullptr)
        m_askingLabel = n;
}

void CLabelPPage::OnChooseMessage(int n)
{
    int number = Steps::NumberOf(*this, kControls[n].number);
    if (!MessagePreview::Choose(number))
        return;
    Steps::SetNumber(*this, kControls[n].number, number);
    ShowLabelMessage(n, number);
}

int CLabelPPage::LabelOfControl(int id) const
{
    for (int n = 0; n < kLabelCount; ++n)
    {
        const LabelControls& c = kControls[n];
        if (id == c.used || id == c.font || id == c.colour || id == c.input || id == c.choose || id == c.number ||
            id == c.spin)
            return n;
    }
    return -1;
}

BOOL CLabelPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    const int n = LabelOfControl(id);
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == static_cast<int>(CPartsObjectPSheet::ID_EXTRA_BUTTON))
        CommitToRecord();
    else if (id == IDC_GLABEL_NUMBER_MODE && code == BN_CLICKED)
        OnMessageNumberMode();
    else if (n >= 0 && id == kControls[n].used && code == BN_CLICKED)
        OnLabelUsed(n);
    else if (n >= 0 && id == kControls[n].font && code == CBN_SELCHANGE)
        PreviewLabelFont(n);
    else if (n >= 0 && id == kControls[n].colour && code == BN_CLICKED)
        ChooseColour(n);
    else if (n >= 0 && id == kControls[n].input && code == BN_CLICKED)
        OnCodexaInput(n);
    else if (n >= 0 && id == kControls[n].choose && code == BN_CLICKED)
        OnChooseMessage(n);
    else if (n >= 0 && id == kControls[n].number && code == EN_KILLFOCUS)
    {
        const int number = Steps::NumberOf(*this, id);
        if (number != 0)
            ShowLabelMessage(n, number);
        else
            ::SetDlgItemTextA(m_hWnd, kControls[n].text, "");
    }
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CLabelPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const int n = header != nullptr ? LabelOfControl(static_cast<int>(header->idFrom)) : -1;
    if (Record() == nullptr || n < 0 || header->code != UDN_DELTAPOS ||
        static_cast<int>(header->idFrom) != kControls[n].spin)
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    const auto* spin = reinterpret_cast<const NMUPDOWN*>(header);
    const int position = spin->iPos + spin->iDelta;
    if (position != 0)
    {
        Steps::SetNumber(*this, kControls[n].number, position);
        ShowLabelMessage(n, position);
    }
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

// Only the answer of this page's own conversion is taken; it goes to the label that asked.
LRESULT CLabelPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA && Record() != nullptr)
    {
        CString text;
        if (m_askingLabel >= 0 && CTextInputReceiver::Take(m_hWnd, reinterpret_cast<const COPYDATASTRUCT*>(lParam), text))
            ::SetDlgItemTextA(m_hWnd, kControls[m_askingLabel].text, text);
        return 1;
    }
    return CPartPropertyPage::WindowProc(message, wParam, lParam);
}

BOOL CLabelPPage::OnSetActive()
{
    if (Record() != nullptr)
    {
        Steps::Check(*this, IDC_GLABEL_NUMBER_MODE, MessageMode());
        UpdateMessageControls();
        ApplyKindLayout();
    }
    return CPartPropertyPage::OnSetActive();
}

BOOL CLabelPPage::CheckLabelNumber(int n)
{
    if (!MessageMode())
        return TRUE;
    const CString text = Steps::TextOf(*this, kControls[n].number);
    const int number = std::atoi(text);
    if (!text.IsEmpty() && number >= MessagePreview::kFirstNumber && number <= MessagePreview::kLastNumber)
        return TRUE;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), nullptr, MB_OK, 0);
    Steps::FocusAndSelect(*this, kControls[n].number);
    return FALSE;
}

BOOL CLabelPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    for (int n = 0; n < kLabelCount; ++n)
        if (m_labels[static_cast<size_t>(n)].used != 0 && !CheckLabelNumber(n))
            return FALSE;
    OnOK();
    return TRUE;
}

void CLabelPPage::CommitToRecord()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    const bool numbers = MessageMode();
    Graph().MessageTextFlag() = numbers ? 1 : 0;
    for (int n = 0; n < kLabelCount; ++n)
    {
        const Label& label = m_labels[static_cast<size_t>(n)];
        DataLimitBlock& block = Block(n);
        block.m_TitleShown = static_cast<uint32_t>(label.used);
        if (numbers)
        {
            block.m_TitleText.Empty();
            block.m_TitleMessageNumber =
                label.used != 0 ? static_cast<uint32_t>(Steps::NumberOf(*this, kControls[n].number)) : 0;
            block.m_TitleFontNumber = 0;
        }
        else
        {
            const LRESULT selection = ::SendDlgItemMessageA(m_hWnd, kControls[n].font, CB_GETCURSEL, 0, 0);
            block.m_TitleFontNumber = selection < 0 ? 0 : static_cast<uint32_t>(selection);
            block.m_TitleText = Steps::TextOf(*this, kControls[n].text);
        }
        block.m_TitleColour = label.colour;
    }
}

void CLabelPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

BOOL CLabelPPage::OnKillActive()
{
    CommitToRecord();
    return TRUE;
}

CPropertyPage* __cdecl CreateLabelPage(void* record)
{
    return new CLabelPPage(static_cast<DataPartsRecord*>(record));
}
