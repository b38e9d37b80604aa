// The message text browser's exchange with table files: the export of the current language's texts
// through CCsvFile and the merge of the rows that the import dialog (code 26) read.
#include "ObjectPages/Display/CTextBrowserDlg.h"

#include <mbstring.h>

#include <cstdlib>

#include "CCsvFile.h"
#include "CFileDialog.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessageFontTexts.h"
#include "ObjectPages/Display/MessageTextRules.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/MessageImportRow.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kPanelFontsByName = 9; // the panel fonts 0 to 8 an imported font name is looked up in
// Shorter colour texts are filled up with leading zeros to this length before the database is
// asked.
constexpr int kShortestColourText = 3;

// Positions in MessageImportRow::m_Texts, in the order in which OnExport writes its fields: number
// 0, font 1, text 2, colour 3, face name 4, character set 5, size 6, style 7. A change to the
// order on one side needs the same change on the other.
enum ImportColumn
{
    kNumberColumn = 0,
    kFontColumn = 1,
    kTextColumn = 2,
    kColourColumn = 3,
    kStyleColumn = 7
};

struct ExportFilter
{
    int text;
    const char* pattern;
};

// The order counts: the file dialog reports the chosen entry as an index from 1, and
// SeparatorOfFilter turns that index into the separator. Each caption is put before its pattern
// when the filter is built, and the double bar of the last entry closes the filter string.
constexpr ExportFilter kFilters[] = {
    {TXT_UI_TEXT_TABLE_COMMA_TYPE, "|*.csv|"}, {TXT_UI_TEXT_TABLE_SEMICOLON_TYPE, "|*.csv|"},
    {TXT_UI_TB_FILTER_TEXT_COMMA, "|*.txt|"},  {TXT_UI_TB_FILTER_TEXT_SEMICOLON, "|*.txt|"},
    {TXT_UI_TB_FILTER_UNICODE_TAB, "|*.txt|"}, {TXT_UI_TB_FILTER_ALL, "|*.*||"}};

// Compares without regard to case, so "windows" in a file edited by hand is still taken for a
// Windows font.
bool IsWindowsFontName(const CString& name)
{
    return _mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(name)),
                    reinterpret_cast<const unsigned char*>(FONT_TYPE_NAME_WINDOWS)) == 0;
}

int OsCode()
{
    // The hub writes the value through the pointer; 0 remains if it writes nothing.
    int32_t os = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&os));
    return os;
}
} // namespace

void CTextBrowserDlg::OnExport()
{
    const bool older = MessageTextRules::IsOlderSystem(OsCode());
    CString filter;
    for (const ExportFilter& entry : kFilters)
        if (!older || entry.text != TXT_UI_TB_FILTER_UNICODE_TAB)
            filter += UiText(entry.text) + entry.pattern;
    CFileDialog dialog(FALSE, "csv", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    CCsvFile file;
    if (!file.OpenForWrite(path))
    {
        AfxShowMessageBox(m_hWnd, "Cannot open file : " + path, nullptr, MB_OK, 0);
        return;
    }
    const char* separator = MessageTextRules::SeparatorOfFilter(static_cast<int>(dialog.m_ofn.nFilterIndex));
    file.SetSeparator(separator);
    CString language;
    m_languageList.GetLBText(m_languageList.GetCurSel(), language);
    CString header;
    header.Format("%s%s%s", static_cast<LPCSTR>(UiText(TXT_UI_TB_EXPORT_HEADER)), separator,
                  static_cast<LPCSTR>(language));
    // The result is carried through all the writes: after the first failure the && chains skip the
    // remaining fields and the row loop ends, but the screen DC is still released and the file
    // closed.
    BOOL written = file.WriteField(header) && file.WriteLineEnd();
    HDC screen = ::GetDC(nullptr);
    // The resolution is needed to turn font heights into points; 96 stands in when there is no
    // screen DC.
    const int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    for (int row = 0; written && row < m_list.GetItemCount(); ++row)
    {
        const CString number = m_list.GetItemText(row, 0);
        TextFontRecord* text = TextOf(std::atoi(number));
        // A row whose message has no text in the current language is left out of the file.
        if (text == nullptr)
            continue;
        // The text keeps the font manager's number while FileFontName takes a listed position,
        // hence ListPosition in between. ImportRow goes the other way with ManagerFontNumber.
        written = file.WriteField(number) && file.WriteField(FileFontName(ListPosition(text->m_FontNumber)));
        // The text's own code page applies to the text field alone. It is switched back straight
        // after, even when the write failed, so that the names and numbers that follow go out in
        // the system code page.
        file.SetCodePage(static_cast<int16_t>(CodePageOfText(*text)));
        written = written && file.WriteField(text->m_Text);
        file.UseSystemCodePage();
        TextItemRecord colour;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_NAME, text->m_TextColour,
                   reinterpret_cast<LPARAM>(&colour));
        written = written && file.WriteField(colour.m_Text);
        // The four font fields are written just for a text with a Windows font of its own; other
        // rows end after the colour.
        if (written && text->m_OwnFontFlag == 1 && text->m_OwnFont != nullptr)
        {
            const LOGFONTA& font = text->m_OwnFont->m_LogFont;
            CString size;
            // A negative lfHeight is a character height in pixels, and the file gets points: -16
            // at 96 dpi gives MulDiv(-16, 72, 96) = -12, written as "12".
            size.Format("%d", -::MulDiv(font.lfHeight, 72, dpi));
            written = file.WriteField(font.lfFaceName) &&
                      file.WriteField(MessageFontTexts::CharSetText(font.lfCharSet)) &&
                      file.WriteField(size) &&
                      file.WriteField(MessageFontTexts::StyleText(font, MessageFontTexts::StyleSet::File));
        }
        written = written && file.WriteLineEnd();
    }
    if (screen != nullptr)
        ::ReleaseDC(nullptr, screen);
    file.Close();
}

int CTextBrowserDlg::FontNumberOfName(const CString& name) const
{
    // Returns a listed position, not a manager number. A name that matches none of the panel fonts
    // gives 0, the same result as the first font.
    for (int number = 0; number < kPanelFontsByName; ++number)
        if (FileFontName(number) == name)
            return number;
    return 0;
}

uint32_t CTextBrowserDlg::ColourOfText(CString text) const
{
    if (text.IsEmpty())
        return 0;
    // A colour "7" is looked up as "007". The parameter is a copy, so the filling does not reach
    // the import row.
    while (text.GetLength() < kShortestColourText)
        text = "0" + text;
    int32_t number = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_FIND_COLOUR_TEXT, reinterpret_cast<WPARAM>(&text),
               reinterpret_cast<LPARAM>(&number));
    // The database answers its palette number; a message keeps the colour it is drawn in, the value
    // the export names again through its colour name. An unknown text leaves 0.
    uint32_t value = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(&value));
    return value;
}

void CTextBrowserDlg::OnImport()
{
    m_busy = 1;
    MessageImportRows rows;
    // The dialog fills rows; if it leaves them empty, the loop has nothing to do and just the
    // controls are refreshed.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MESSAGE_IMPORT,
               reinterpret_cast<LPARAM>(&rows));
    bool yesToAll = false;
    bool cancelled = false;
    int skipped = 0;
    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    for (int i = 0; i < rows.GetSize() && !cancelled; ++i)
    {
        const MessageImportRow& row = rows[i];
        // A cell that does not begin with a number gives 0 from atoi and fails the range check
        // below, so it is counted as skipped.
        const int number = std::atoi(row.m_Texts[kNumberColumn]);
        if (number < 1 || number > MessageTextRules::kHighestNumber ||
            row.m_Texts[kTextColumn].GetLength() > MessageTextRules::kLongestText)
        {
            ++skipped;
            continue;
        }
        // Both flags are passed by reference so that one answer holds for the remaining rows.
        // Cancelling keeps the rows already merged.
        ImportRow(row, rows.GetSize(), yesToAll, cancelled);
    }
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
    if (skipped > 0)
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_IMPORT_ROWS_SKIPPED), nullptr,
                          MB_OK | MB_ICONEXCLAMATION, 0);
    // Passes the flag as it stands, so changes made before an import without usable rows are still
    // reported.
    NotifyModified(m_modified);
    m_list.Invalidate();
    UpdateButtons();
    if (m_record->GetMode() == kFileMode)
        ApplyFileMode();
    m_busy = 0;
}

void CTextBrowserDlg::ImportRow(const MessageImportRow& row, int importCount, bool& yesToAll, bool& cancelled)
{
    const CString& numberText = row.m_Texts[kNumberColumn];
    const int number = std::atoi(numberText);
    const int fontNumber = FontNumberOfName(row.m_Texts[kFontColumn]);
    const uint32_t colour = ColourOfText(row.m_Texts[kColourColumn]);
    const bool windowsFont = IsWindowsFontName(row.m_Texts[kFontColumn]);
    const int listed = RowOfNumber(number);
    // The question concerns numbers that the list already shows; new ones are taken without
    // asking.
    if (listed >= 0 && !yesToAll)
    {
        // The wait cursor that OnImport began is ended for the question and begun again right
        // after the answer, ahead of the returns below, so that OnImport's own end call still has
        // its partner.
        SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
        MonitorItemRecord question;
        question.m_Texts[CONFIRM_TEXT_MESSAGE] = MessageText(TXT_MSG_TB_IMPORT_REPLACE) + " [" + numberText +
                                                 "] " + MessageText(TXT_MSG_TB_IMPORT_REPLACE_END);
        question.m_Texts[CONFIRM_TEXT_TITLE] = MessageText(TXT_MSG_TB_IMPORT_CAPTION_1) + " " +
                                               MessageText(TXT_MSG_TB_IMPORT_CAPTION_2) + " " +
                                               MessageText(TXT_MSG_TB_REPLACE_QUESTION);
        question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = importCount == 1 ? CONFIRM_DISABLED : 0;
        const int answer =
            static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION,
                                        reinterpret_cast<LPARAM>(&question)));
        SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
        if (answer == IDCANCEL)
        {
            cancelled = true;
            return;
        }
        if (answer == IDNO)
            return;
        if (answer == CONFIRM_YES_TO_ALL)
            yesToAll = true;
    }
    // A message can exist without a row in the list, for instance when it has no text in the
    // current language. It is then extended, not created a second time.
    LabelTable* message = FindMessage(number);
    const bool created = message == nullptr;
    if (created)
    {
        message = new LabelTable;
        message->m_Number = number;
        message->m_Kind = LABEL_ADDED;
    }
    else
        MarkChanged(*message);
    TextFontRecord* text = message->Item(m_language);
    // Without a row the text starts from a fresh record even if an old one is still there, as
    // after DeleteCurrentText, which removes the row but may leave the text marked as deleted.
    if (listed < 0 || text == nullptr)
    {
        TextFontRecord added;
        added.m_EditState = TEXT_ITEM_ADDED;
        added.m_BankIndex = m_language;
        message->SetItem(m_language, added);
        // Fetched again because added ends with this block; the changes below must go into the
        // record that the message holds.
        text = message->Item(m_language);
    }
    else
        MarkChanged(*text);
    text->m_FontNumber = ManagerFontNumber(fontNumber);
    text->m_TextColour = colour;
    if (windowsFont)
    {
        LOGFONTA font = {};
        BuildWindowsFont(font, row);
        MessageFontTexts::ApplyStyleText(font, row.m_Texts[kStyleColumn]);
        // StoreOwnFont is given nothing but the text, so the font and its code page have to be in
        // the dialog's members before the call. The imported font thereby also becomes the
        // dialog's current Windows font.
        m_windowsFont = font;
        m_codePage = CodePageOfCharSet(font.lfCharSet);
        StoreOwnFont(*text);
    }
    else if (text->m_OwnFont != nullptr || text->m_OwnFontFlag != 0)
    {
        // A text that changes to a panel font gives up its own one. Pointer and flag are cleared
        // together, as OnExport looks at both.
        delete text->m_OwnFont;
        text->m_OwnFont = nullptr;
        text->m_OwnFontFlag = 0;
    }
    // Converted after the font has been settled, because the code page is worked out from the text
    // record.
    text->m_Text =
        MessageTextRules::FromDisplayText(row.m_Texts[kTextColumn], static_cast<UINT>(CodePageOfText(*text)));
    // The new message joins the record when it is complete. All early returns lie before its
    // creation, so none of them can leave it without an owner.
    if (created)
        m_record->m_Elements.Add(TakeOwnership(message));
    if (listed < 0)
        AddRow(*text, number);
    else
        WriteRow(listed, *text, row.m_Texts[kTextColumn]);
    m_modified = 1;
    NotifyModified(1);
}
