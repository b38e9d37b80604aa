// The Format page's font list with the font kind rule, the point size, the character input's own
// address and the numerical input's message with its preview.
#include "ObjectPages/Input/CNumericalCharacterInputFormatPPage.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/FontValuesRequest.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/MessageMetricsRecord.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Frame/DialogLibraryState.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/MessageFont.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "SlotTable.h"
#include "CommonPages/ValueFontSteps.h"

namespace
{
// The Browse result for which BrowseOwnAddress leaves the record's address handle alone.
constexpr int kLogixProtocol = 2;
constexpr int kOwnAddressKind = 6;
constexpr int kLargestMessageLines = 4;
const AddressField kOwnAddressField = {IDC_INFMT_OWN_ADDRESS, IDC_INFMT_OWN_ADDRESS_BROWSE, kOwnAddressKind, 0};

// Falls back to 96 when there is no device context or the reported value is not positive, so the
// font height computed from it in ShowMessagePreview does not collapse to 0 for want of a
// resolution.
int DotsPerInch(HWND window)
{
    HDC dc = ::GetDC(window);
    const int dpi = dc != nullptr ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    ::ReleaseDC(window, dc);
    return dpi > 0 ? dpi : 96;
}

// Returns the text of the list's current entry, or an empty string when nothing is selected;
// ChosenFontId turns that empty string into font id 0.
CString SelectedText(HWND page, int list)
{
    const LRESULT index = ::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return CString();
    // The length is asked first so that the buffer fits the entry. CB_ERR is -1, so the test below
    // covers a failed call as well as an empty entry.
    const LRESULT length = ::SendDlgItemMessageA(page, list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0)
        return CString();
    // The reported length leaves out the terminating null that CB_GETLBTEXT writes, hence the
    // extra character.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::SendDlgItemMessageA(page, list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    return CString(text.c_str());
}
} // namespace

// --- the font list

void CNumericalCharacterInputFormatPPage::FillFontList()
{
    // Caches the font manager's names and numbers in m_fonts, then offers a selection of those
    // names. ChosenFontId later maps the chosen name back to a number through the same cache, so
    // the list and m_fonts have to be filled together.
    CFontEntryList list;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&list));
    m_fonts.clear();
    for (int i = 0; i < list.GetSize(); ++i)
        m_fonts.push_back({std::string(list.GetAt(i)->m_FirstText), list.GetAt(i)->m_FontNumber});
    std::vector<std::string> names;
    int selection = -1;
    // Such a series uses one list rule for both inputs, including CharacterSelection for the
    // numerical one; only the field that supplies the current font id differs. In the other series
    // each input has its own rule for names and selection.
    if (DialogLibraryState::Series().fiveInputFonts)
    {
        int32_t languageKind = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&languageKind));
        names = InputFontChoice::FiveNames(m_fonts, languageKind);
        const uint8_t fontId = IsCharacter() ? Data()->CharacterFontId() : Data()->NumericalFontIdCopy();
        selection = InputFontChoice::CharacterSelection(m_fonts, names, fontId);
    }
    else if (IsCharacter())
    {
        int32_t languageKind = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&languageKind));
        names = InputFontChoice::CharacterNames(m_fonts, languageKind, TakesPointSizes());
        selection = InputFontChoice::CharacterSelection(m_fonts, names, Data()->CharacterFontId());
    }
    else
    {
        names = InputFontChoice::NumericalNames(m_fonts, TakesPointSizes());
        selection = InputFontChoice::NumericalSelection(m_fonts, names, Data()->NumericalFontIdCopy());
    }
    // The names go in in the order of the vector, because selection is a position in that vector.
    for (const std::string& name : names)
        ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_FONT, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

// The font id of the chosen name; 0 without a choice.
int CNumericalCharacterInputFormatPPage::ChosenFontId() const
{
    const std::string chosen(SelectedText(m_hWnd, IDC_INFMT_FONT));
    if (chosen.empty())
        return 0;
    // The match is by name, so of two fonts with the same name the first one's number is returned.
    // A name that m_fonts does not hold gives 0 too.
    for (const PanelFontListEntry& entry : m_fonts)
        if (entry.name == chosen)
            return entry.id;
    return 0;
}

// The font manager's kind of the font; 0 when it does not know the font.
int CNumericalCharacterInputFormatPPage::FontKindOf(int fontId) const
{
    return ValueFontSteps::FontTypeOfNumber(fontId, PanelFontRequest::kMessageTexts);
}

// The record's code is used directly as a list position, so the entries of the face list must stay
// in the order of the codes.
void CNumericalCharacterInputFormatPPage::SelectFace()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_FACE, CB_SETCURSEL, Data()->m_FontSizeCode, 0);
}

// A font sized in points takes the point size in place of the face, size kind and magnifications.
void CNumericalCharacterInputFormatPPage::FontKindRule()
{
    const int fontId = ChosenFontId();
    // The kind is looked up from the current choice in the list, not from the record, so the rule
    // also holds for a choice that has not been saved yet.
    const bool points = IsPointSizedKind(FontKindOf(fontId));
    ::SetDlgItemTextA(m_hWnd, IDC_INFMT_SIZE_LABEL, UiText(points ? TXT_UI_INPUT_SIZE_POINTS : TXT_UI_INPUT_SIZE_MAGNIFIED));
    if (points)
    {
        ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_FACE, CB_SETCURSEL, 0, 0);
        ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_SIZE_KIND, CB_SETCURSEL, 0, 0);
        // The box is disabled further down for such a font; left ticked, it could no longer be
        // cleared by the user.
        GeneralPageSteps::Check(*this, IDC_INFMT_OWN_ADDRESS_USED, false);
    }
    else if (fontId == InputFontChoice::kStandardFont)
        SelectFace();
    else
        ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_FACE, CB_SETCURSEL, 0, 0);
    // Only the standard font lets the user pick a face. Another font that is not sized in points
    // keeps the list visible but disabled on its first entry, provided the series offers faces for
    // this input.
    GeneralPageSteps::Enable(*this, {IDC_INFMT_FACE},
                             !points && fontId == InputFontChoice::kStandardFont && OffersFaces());
    GeneralPageSteps::Enable(*this, {IDC_INFMT_SIZE_KIND, IDC_INFMT_MAGNIFICATION_FRAME, IDC_INFMT_OWN_ADDRESS_USED},
                             !points);
    // The point size and the magnifications take turns: one group is hidden exactly when the other
    // is shown. PointSizeTyped relies on this visibility to ignore a size that does not apply.
    GeneralPageSteps::Show(*this, {IDC_INFMT_FACE, IDC_INFMT_FACE_LABEL}, !points && OffersFaces());
    GeneralPageSteps::Show(*this,
                           {IDC_INFMT_FIRST_MAGNIFICATION, IDC_INFMT_SECOND_MAGNIFICATION, IDC_INFMT_MAGNIFICATION_LABEL},
                           !points);
    GeneralPageSteps::Show(*this, {IDC_INFMT_POINT_SIZE, IDC_INFMT_POINT_SIZE_SPIN}, points);
}

// A numerical input of the series that lists five fonts keeps one panel font number, the chosen
// font's own: the standard font cannot take another face there, so the face list is not offered.
bool CNumericalCharacterInputFormatPPage::OffersFaces() const
{
    return IsCharacter() || !DialogLibraryState::Series().fiveInputFonts;
}

// The record names the chosen font and its own face, so that the panel font number the file keeps
// is the font's number.
void CNumericalCharacterInputFormatPPage::KeepChosenFont(int fontId)
{
    DataPartsRecord* data = Data();
    data->m_FontNumber = static_cast<uint32_t>(fontId);
    // The face is replaced only when the font manager answers for this number; otherwise
    // m_FontSizeCode keeps its earlier value while m_FontNumber already holds the new font.
    FontValuesRequest request;
    request.m_FontNumber = fontId;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_VALUES_OF_NUMBER, 0, reinterpret_cast<LPARAM>(&request)) != 0)
        data->m_FontSizeCode = static_cast<uint32_t>(request.m_Font2);
}

// --- the point size

void CNumericalCharacterInputFormatPPage::RefusePointSize()
{
    CString text;
    text.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), kSmallestPointSize, kLargestPointSize);
    // PointSizeTyped returns at once while this is set, so a change notification that arrives
    // during the message box or the focus change cannot raise a second refusal. It is cleared only
    // after the focus is back in the field.
    m_refusing = true;
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_INFMT_POINT_SIZE);
    m_refusing = false;
}

// Typing is checked at once: a text that is no integer or a size above the largest is refused; a
// size in range goes into the record.
void CNumericalCharacterInputFormatPPage::PointSizeTyped()
{
    // The field counts only while it is enabled and visible, which means while a font sized in
    // points is chosen.
    if (m_refusing || !GeneralPageSteps::IsEnabled(*this, IDC_INFMT_POINT_SIZE) ||
        !::IsWindowVisible(::GetDlgItem(m_hWnd, IDC_INFMT_POINT_SIZE)))
        return;
    CString text = GeneralPageSteps::TextOf(*this, IDC_INFMT_POINT_SIZE);
    // Starts at 0, so a text that the hub does not confirm is refused.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    const int size = std::atoi(text);
    if (valid == 0 || size > kLargestPointSize)
    {
        RefusePointSize();
        return;
    }
    // A size below 8 is not refused, because it may be the start of a longer number. Typing 12
    // passes through 1: m_pointSize becomes 1 and the record keeps its old size, then 12 reaches
    // both. The largest size, 128, fits the record's byte.
    m_pointSize = size;
    if (size >= kSmallestPointSize)
        Data()->m_TextSize = static_cast<uint8_t>(size);
}

// --- the character input's own address

void CNumericalCharacterInputFormatPPage::OwnAddressRule()
{
    // Settles three cases: not offered at all, shown but disabled for the legacy setting, and
    // usable. In the last case the own address and the font choice exclude each other.
    const std::initializer_list<int> group = {IDC_INFMT_OWN_ADDRESS_USED, IDC_INFMT_OWN_ADDRESS_LABEL, IDC_INFMT_OWN_ADDRESS,
                                              IDC_INFMT_OWN_ADDRESS_BROWSE};
    // The numerical input's screen file record has no word for an own address: it is not offered.
    if (!IsCharacter() || !IsDetail())
    {
        GeneralPageSteps::Show(*this, group, false);
        GeneralPageSteps::Enable(*this, group, false);
        ::SetDlgItemTextA(m_hWnd, IDC_INFMT_OWN_ADDRESS, "");
        return;
    }
    GeneralPageSteps::Show(*this, group, true);
    // The legacy setting leaves the controls visible but unticks the box and empties the address,
    // so that no earlier entry remains in disabled controls.
    if (IsLegacy())
    {
        GeneralPageSteps::Check(*this, IDC_INFMT_OWN_ADDRESS_USED, false);
        GeneralPageSteps::Enable(*this, group, false);
        ::SetDlgItemTextA(m_hWnd, IDC_INFMT_OWN_ADDRESS, "");
        return;
    }
    GeneralPageSteps::Enable(*this, {IDC_INFMT_OWN_ADDRESS_USED}, true);
    const bool used = GeneralPageSteps::IsChecked(*this, IDC_INFMT_OWN_ADDRESS_USED);
    // With an own address the font, its face and the magnification label are disabled. Without one
    // they are all enabled here for the moment, and FontKindRule below narrows that again.
    GeneralPageSteps::Enable(*this, {IDC_INFMT_FONT_FRAME, IDC_INFMT_FONT, IDC_INFMT_MAGNIFICATION_LABEL, IDC_INFMT_FACE},
                             !used);
    GeneralPageSteps::Enable(*this, {IDC_INFMT_OWN_ADDRESS_LABEL, IDC_INFMT_OWN_ADDRESS, IDC_INFMT_OWN_ADDRESS_BROWSE},
                             used);
    if (used)
        ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_FACE, CB_SETCURSEL, 0, 0);
    else
    {
        ::SetDlgItemTextA(m_hWnd, IDC_INFMT_OWN_ADDRESS, "");
        // Has to come last: the lines above enabled the face list and the box without looking at
        // the font, and this call disables them again where the font or the series does not allow
        // them.
        FontKindRule();
    }
}

// Keeps the browser's result in m_protocolKind and stores the field's address in the record at
// once, except for result 2, where the record's handle stays as it was.
void CNumericalCharacterInputFormatPPage::BrowseOwnAddress()
{
    m_protocolKind = GeneralPageSteps::Browse(*this, PartSheet(), kOwnAddressField);
    if (m_protocolKind != kLogixProtocol)
        Data()->OwnAddressHandle() = GeneralPageSteps::StoreAddress(*this, PartSheet(), kOwnAddressField);
}

// --- the numerical input's message

void CNumericalCharacterInputFormatPPage::MessageRule()
{
    // Only enables or disables; the number and the preview stay as they are when the box is
    // unticked and are there again when it is ticked.
    GeneralPageSteps::Enable(*this,
                             {IDC_INFMT_MESSAGE_LABEL, IDC_INFMT_MESSAGE_SIZE_LABEL, IDC_INFMT_MESSAGE_NUMBER,
                              IDC_INFMT_MESSAGE_NUMBER_SPIN, IDC_INFMT_MESSAGE_EDIT},
                             GeneralPageSteps::IsChecked(*this, IDC_INFMT_SHOW_MESSAGE));
}

// The message's line count (1 to 4) goes into the record at once; the preview shows its text.
void CNumericalCharacterInputFormatPPage::MessageNumberChanged()
{
    const CString text = GeneralPageSteps::TextOf(*this, IDC_INFMT_MESSAGE_NUMBER);
    // The field is empty for a moment while a number is being retyped; the record and the preview
    // then keep their last state.
    if (text.IsEmpty())
        return;
    const int number = std::atoi(text);
    MessageMetricsRecord metrics;
    // A line count outside the range is brought to the nearer bound: 0 becomes 1 and 7 becomes 4.
    // When the message manager has no answer the record's byte is left unchanged, but the preview
    // is still asked for.
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE_METRICS, static_cast<WPARAM>(number),
                   reinterpret_cast<LPARAM>(&metrics)) != 0)
        Data()->m_LabelByte = static_cast<uint8_t>(std::min(std::max(metrics.m_LineCount, 1), kLargestMessageLines));
    ShowMessagePreview(number);
}

// Shows the message's text in the message's own font if it has one, else in its panel font scaled
// to the screen. When the message manager does not deliver the message, the previous preview
// stays.
void CNumericalCharacterInputFormatPPage::ShowMessagePreview(int number)
{
    TextFontRecord message;
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number),
                   reinterpret_cast<LPARAM>(&message)) != 1)
    {
        // Both exits pass the record to this reset. On the normal path it comes last, since the
        // text and the own font are read from the record before that.
        CPartsObjectPSheet::ResetTextFontRecord(message);
        return;
    }
    LOGFONTA font = {};
    // An own font is taken as stored, height included; the scaling below applies to panel fonts
    // only.
    if (message.m_OwnFontFlag != 0 && message.m_OwnFont != nullptr)
        font = message.m_OwnFont->m_LogFont;
    else
    {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, message.m_FontNumber, 0);
        if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
            font = PanelFontRequest::ReadLogFont(request);
        // Stays 0 when the font manager gives no size; the height below is then 0 as well, for
        // which Windows picks a default height.
        int32_t pointSize = 0;
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CELL_FONT_SIZE, 0, reinterpret_cast<LPARAM>(&pointSize));
        // These settings come after ReadLogFont because that call replaces the whole structure.
        font.lfOutPrecision = OUT_STRING_PRECIS;
        font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        font.lfQuality = DRAFT_QUALITY;
        font.lfPitchAndFamily = FIXED_PITCH;
        // A negative height asks for a character height without the internal leading, which is how
        // point sizes are measured. Multiplying before dividing keeps precision: 12 points at 96
        // dots per inch give 12 * 96 / 72 = 16, so -16.
        font.lfHeight = -(pointSize * DotsPerInch(m_hWnd) / 72);
    }
    // The old font is deleted only after the control has been given the new one; in the other
    // order the control would for a moment hold a deleted font.
    HFONT previous = m_previewFont;
    m_previewFont = ::CreateFontIndirectA(&font);
    ::SendDlgItemMessageA(m_hWnd, IDC_INFMT_MESSAGE_PREVIEW, WM_SETFONT, reinterpret_cast<WPARAM>(m_previewFont), TRUE);
    if (previous != nullptr)
        ::DeleteObject(previous);
    ::SetDlgItemTextA(m_hWnd, IDC_INFMT_MESSAGE_PREVIEW, message.m_Text);
    CPartsObjectPSheet::ResetTextFontRecord(message);
}

// Steps by one and pulls a number beyond the range back into it: 32000 up stays 32000, 40000 up
// gives 32000 and 40000 down gives 31999. At 1 a step down returns 1 itself. A negative result, as
// from 0 down, is reported as -1.
int CNumericalCharacterInputFormatPPage::SteppedMessageNumber(int number, int delta)
{
    int stepped = number;
    if (delta > 0)
        stepped = std::min(number + 1, kLargestMessage);
    else if (delta < 0)
        stepped = number == kSmallestMessage ? number : number > kLargestMessage ? kLargestMessage - 1 : number - 1;
    return stepped < 0 ? -1 : stepped;
}

// A result of -1 leaves the field as it is; a number at a bound is written again unchanged.
void CNumericalCharacterInputFormatPPage::StepMessageNumber(int delta)
{
    const int stepped = SteppedMessageNumber(GeneralPageSteps::NumberOf(*this, IDC_INFMT_MESSAGE_NUMBER), delta);
    if (stepped >= 0)
        GeneralPageSteps::SetNumber(*this, IDC_INFMT_MESSAGE_NUMBER, stepped);
}

// The message manager's browser; its answer 1138 brings the chosen number back.
void CNumericalCharacterInputFormatPPage::EditMessage()
{
    // The field's number goes in as the starting choice, and the field is rewritten only when
    // Choose reports success.
    int number = GeneralPageSteps::NumberOf(*this, IDC_INFMT_MESSAGE_NUMBER);
    if (MessagePreview::Choose(number))
        GeneralPageSteps::SetNumber(*this, IDC_INFMT_MESSAGE_NUMBER, number);
}
