/*
 * Runs the controls of one graph title on a property page, in one of two modes: text typed on the
 * page, or a numbered message whose first line is previewed in the text edit. Load takes the
 * title's block into members and controls, MakeColourButton follows it, and Save writes the block
 * back. The used flag, the colour and the current font are cached in members, while text, message
 * number and font choice stay in the controls until they are read. The mode is not kept here: the
 * caller passes it to the calls that depend on it.
 */
#include "ObjectPages/Graph/GraphTitleBlock.h"

#include <cstdlib>

#include "CStringArray.h"
#include "CommonPages/DisplayFontList.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CustomControls/CColorButton.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "TextInput/CodexaLaunch.h"

namespace
{
using Steps = GeneralPageSteps;
constexpr int kNumberDigits = 5;

// The LOGFONT's height taken as tenths of a point, turned into the height of the screen.
LOGFONTA AsPointFont(LOGFONTA font)
{
    HDC screen = ::GetDC(nullptr);
    const int pixelsPerInch = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr)
        ::ReleaseDC(nullptr, screen);
    // A height of 12 gives 120 tenths of a point; at 96 pixels per inch that is 120 * 96 / 720 =
    // 16. It is stored as -16, since a negative lfHeight sets the character height and not the
    // cell height.
    const int tenths = font.lfHeight * 10;
    font.lfHeight = -::MulDiv(tenths < 0 ? -tenths : tenths, pixelsPerInch, 720);
    return font;
}
} // namespace

// One row for each title. The values follow the field order of Controls, so a field added there
// needs its place in both rows.
const GraphTitleBlock::Controls GraphTitleBlock::kControls[kTitleCount] = {
    {IDC_GLABEL1_USED, IDC_GLABEL1_TEXT, IDC_GLABEL1_FONT, IDC_GLABEL1_COLOUR, IDC_GLABEL1_TEXT_INPUT,
     IDC_GLABEL1_NUMBER, IDC_GLABEL1_NUMBER_SPIN, IDC_GLABEL1_CHOOSE, IDC_GLABEL1_NUMBER_CAPTION, IDC_GLABEL1_FRAME,
     IDC_GLABEL1_FONT_CAPTION, IDC_GLABEL1_FONT_NOTE, IDC_GLABEL1_COLOUR_CAPTION},
    {IDC_GLABEL2_USED, IDC_GLABEL2_TEXT, IDC_GLABEL2_FONT, IDC_GLABEL2_COLOUR, IDC_GLABEL2_TEXT_INPUT,
     IDC_GLABEL2_NUMBER, IDC_GLABEL2_NUMBER_SPIN, IDC_GLABEL2_CHOOSE, IDC_GLABEL2_NUMBER_CAPTION, IDC_GLABEL2_FRAME,
     IDC_GLABEL2_FONT_CAPTION, IDC_GLABEL2_FONT_NOTE, IDC_GLABEL2_COLOUR_CAPTION}};

GraphTitleBlock::GraphTitleBlock(CPartPropertyPage& page, int title) : m_page(page), m_title(title) {}

GraphTitleBlock::~GraphTitleBlock()
{
    // The block owns both the button object and the font handle it last got from SetFont.
    delete m_button;
    if (m_handle != nullptr)
        ::DeleteObject(m_handle);
}

// Covers the controls a user can operate; the captions, the font note and the frame are left out.
bool GraphTitleBlock::Owns(int id) const
{
    const Controls& c = Ids();
    return id == c.used || id == c.text || id == c.font || id == c.colour || id == c.input || id == c.number ||
           id == c.spin || id == c.choose;
}

// EM_LIMITTEXT restrains only what the user enters, not text set by the program, which is why
// ShowMessage clips to kTextLength itself.
void GraphTitleBlock::Prepare()
{
    ::SendDlgItemMessageA(m_page.m_hWnd, Ids().text, EM_LIMITTEXT, kTextLength, 0);
    ::SendDlgItemMessageA(m_page.m_hWnd, Ids().number, EM_LIMITTEXT, kNumberDigits, 0);
    m_font = LOGFONTA{};
    CPartsObjectPSheet::SetLogFontDefaults(m_font);
}

void GraphTitleBlock::FillFonts(const CStringArray& names, int firstLeftOut, int lastLeftOut)
{
    HWND combo = ::GetDlgItem(m_page.m_hWnd, Ids().font);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    // Both ends of the left-out range are inclusive, and a last below the first leaves out
    // nothing. After a gap, a position in the combo no longer equals the index in names.
    for (int i = 0; i < names.GetSize(); ++i)
        if (i < firstLeftOut || i > lastLeftOut)
            ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(names[i])));
}

void GraphTitleBlock::Load(const DataLimitBlock& block, bool messages, TextFontRecord& message)
{
    m_used = block.m_TitleShown != 0;
    m_colour = block.m_TitleColour;
    DisplayFontList::SelectNumber(m_page, Ids().font, block.m_TitleFontNumber, 0);
    if (messages)
    {
        Steps::SetNumber(m_page, Ids().number, static_cast<int>(block.m_TitleMessageNumber));
        // Number 0 stands for no message, as Save writes for an unused title, so there is nothing
        // to fetch and the text edit is left as it is.
        if (block.m_TitleMessageNumber != 0)
            ShowMessage(static_cast<int>(block.m_TitleMessageNumber), messages, message);
        return;
    }
    m_font = MessagePreview::PanelFont(static_cast<int>(block.m_TitleFontNumber));
    m_handle = MessagePreview::SetFont(::GetDlgItem(m_page.m_hWnd, Ids().text), m_handle, m_font);
    ::SetDlgItemTextA(m_page.m_hWnd, Ids().text, block.m_TitleText);
}

// A template whose titles have no colour keeps the stored one.
void GraphTitleBlock::MakeColourButton()
{
    // Load must have run before: the button starts with the loaded colour and the check box with
    // the loaded flag.
    if (HWND button = ::GetDlgItem(m_page.m_hWnd, Ids().colour))
    {
        m_button = new CColorButton(m_colour, 0);
        m_button->SubclassWindow(button);
    }
    Steps::Check(m_page, Ids().used, m_used);
}

bool GraphTitleBlock::TakeUsed()
{
    // ApplyRules, NumberPasses and Save go by this cached flag, so a change of the check box takes
    // effect only after this call.
    m_used = Steps::IsChecked(m_page, Ids().used);
    return m_used;
}

// The number controls only for a used title in message mode; the colour for a used title; the font,
// the text and the converter for a used title typed here.
void GraphTitleBlock::ApplyRules(bool messages)
{
    const Controls& c = Ids();
    Steps::Show(m_page, {c.number, c.spin, c.choose, c.numberCaption}, messages && m_used);
    Steps::Enable(m_page, {c.number, c.spin, c.choose, c.numberCaption}, messages && m_used);
    Steps::Enable(m_page, {c.colour, c.colourCaption}, m_used);
    Steps::Enable(m_page, {c.font, c.fontCaption, c.fontNote, c.text, c.input}, m_used && !messages);
}

void GraphTitleBlock::HideNumberControls()
{
    const Controls& c = Ids();
    Steps::Show(m_page, {c.number, c.spin, c.choose, c.numberCaption}, false);
}

void GraphTitleBlock::OnMessageMode(bool messages, TextFontRecord& message)
{
    // This one colour value is not kept for typed text; it becomes 0 in the member and, where the
    // template has a colour button, on the button too.
    if (!messages && m_colour == kMessageOwnColour)
    {
        m_colour = 0;
        if (m_button != nullptr)
            m_button->Refresh(0, TRUE);
    }
    // Switching to messages starts again at number 1, whatever number was loaded. An unused title
    // gets the number but no preview.
    if (messages)
    {
        ::SetDlgItemTextA(m_page.m_hWnd, Ids().number, "1");
        if (m_used)
            ShowMessage(MessagePreview::kFirstNumber, messages, message);
    }
    else if (m_used)
        PreviewFont(messages);
}

void GraphTitleBlock::PreviewFont(bool messages)
{
    // In message mode the font comes from the message, so the combo's choice must not replace it.
    if (messages)
        return;
    m_font = MessagePreview::PanelFont(DisplayFontList::ChosenNumber(m_page, Ids().font));
    m_handle = MessagePreview::SetFont(::GetDlgItem(m_page.m_hWnd, Ids().text), m_handle, m_font);
}

// The message's first line within the title's 40 bytes, in its font as a point font.
void GraphTitleBlock::ShowMessage(int number, bool messages, TextFontRecord& message)
{
    // With messages false, the text edit ends up empty and its font is made from a zeroed LOGFONT.
    m_font = LOGFONTA{};
    CString text;
    if (messages)
    {
        MessagePreview::Fetch(number, message);
        // Clipping comes before the cut to the first line, so a first line longer than the limit
        // is shown shortened.
        text = CPartsObjectPSheet::FirstLineOf(MessagePreview::Clip(message.m_Text, kTextLength));
        m_font = MessagePreview::FontOf(message);
    }
    // AsPointFont works on a copy: m_font keeps the message's own height, and StartInput hands on
    // that unconverted font.
    m_handle = MessagePreview::SetFont(::GetDlgItem(m_page.m_hWnd, Ids().text), m_handle, AsPointFont(m_font));
    ::SetDlgItemTextA(m_page.m_hWnd, Ids().text, text);
}

// Returns true only for what it handled. Clicks on the used box and the text input button give
// false although Owns claims both, which leaves them to the caller.
bool GraphTitleBlock::OnCommand(int id, int code, bool messages, TextFontRecord& message)
{
    const Controls& c = Ids();
    if (id == c.font && code == CBN_SELCHANGE)
        PreviewFont(messages);
    else if (id == c.colour && code == BN_CLICKED)
        ChooseColour(messages);
    else if (id == c.choose && code == BN_CLICKED)
        ChooseMessage(messages, message);
    else if (id == c.number && code == EN_KILLFOCUS)
    {
        // The number is taken up when the focus leaves the edit, not at each key. Zero clears the
        // preview; the range is tested only in NumberPasses.
        const int number = Steps::NumberOf(m_page, id);
        if (number != 0)
            ShowMessage(number, messages, message);
        else
            ::SetDlgItemTextA(m_page.m_hWnd, c.text, "");
    }
    else
        return false;
    return true;
}

void GraphTitleBlock::OnSpin(const NMUPDOWN& spin, bool messages, TextFontRecord& message)
{
    // iPos is the position before the step, so the sum is the new number. From 1 with a delta of
    // -1 it is 0, and the edit and preview stay unchanged.
    const int position = spin.iPos + spin.iDelta;
    if (position == 0)
        return;
    Steps::SetNumber(m_page, Ids().number, position);
    ShowMessage(position, messages, message);
}

void GraphTitleBlock::ChooseColour(bool messages)
{
    HWND button = ::GetDlgItem(m_page.m_hWnd, Ids().colour);
    // The button object is missing where the template has no colour control, and ApplyRules
    // disables the control for an unused title.
    if (m_button == nullptr || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    m_button->ChooseColor(0, 0, messages ? 1 : 0, 0);
    m_colour = m_button->GetColor();
    m_button->Refresh(m_colour, TRUE);
}

bool GraphTitleBlock::StartInput()
{
    CPartsObjectPSheet* sheet = m_page.PartSheet();
    if (sheet == nullptr)
        return false;
    // The sheet is all that StartCodexaInput receives, so the text and its font must be placed
    // there before the call.
    sheet->m_ExchangeText = Steps::TextOf(m_page, Ids().text);
    sheet->m_ExchangeFont = m_font;
    sheet->m_WindowsFontFlag = 0;
    return StartCodexaInput(*sheet) != nullptr;
}

void GraphTitleBlock::TakeText(const CString& text)
{
    ::SetDlgItemTextA(m_page.m_hWnd, Ids().text, text);
}

void GraphTitleBlock::ChooseMessage(bool messages, TextFontRecord& message)
{
    int number = Steps::NumberOf(m_page, Ids().number);
    // When Choose returns false, the number and the preview stay as they were.
    if (!MessagePreview::Choose(number))
        return;
    Steps::SetNumber(m_page, Ids().number, number);
    ShowMessage(number, messages, message);
}

bool GraphTitleBlock::NumberPasses(bool messages) const
{
    if (!messages || !m_used)
        return true;
    const CString text = Steps::TextOf(m_page, Ids().number);
    const int number = std::atoi(text);
    // The empty test stands apart from the range because atoi also turns an empty text into 0.
    return !text.IsEmpty() && number >= MessagePreview::kFirstNumber && number <= MessagePreview::kLastNumber;
}

// Belongs before Save, which stores the number without testing its range.
bool GraphTitleBlock::CheckNumber(bool messages)
{
    if (NumberPasses(messages))
        return true;
    AfxShowMessageBox(m_page.m_hWnd, MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), nullptr, MB_OK, 0);
    Steps::FocusAndSelect(m_page, Ids().number);
    return false;
}

void GraphTitleBlock::Save(DataLimitBlock& block, bool messages) const
{
    block.m_TitleShown = m_used ? 1 : 0;
    if (messages)
    {
        // The text edit holds only the message preview in this mode, so it is not stored as the
        // title's own text.
        block.m_TitleText.Empty();
        block.m_TitleMessageNumber = m_used ? static_cast<uint32_t>(Steps::NumberOf(m_page, Ids().number)) : 0;
        block.m_TitleFontNumber = 0;
    }
    else
    {
        // Font and text are stored even for an unused title, so Load can show them again; the
        // block's message number is left untouched.
        block.m_TitleFontNumber = DisplayFontList::ChosenNumber(m_page, Ids().font);
        block.m_TitleText = Steps::TextOf(m_page, Ids().text);
    }
    block.m_TitleColour = m_colour;
}
