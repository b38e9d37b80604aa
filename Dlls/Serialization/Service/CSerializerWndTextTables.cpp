// The screen text table requests: the file's head (the project and the table's format by name), then
// the rows the document of the screen writes. The engineer is asked before anything is written.
#include "Service/CSerializerWnd.h"

#include "CCsvFile.h"
#include "Contracts/ProjectManager/CsvOptions.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/ColourTextMemo.h"
#include "Records/PartBases/ScreenSizeMemo.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The error formats of the program's own resources: an error at a line and column, one without, and
// the closing error of a table that was not taken over (with the file's path).
constexpr UINT kRowErrorFormat = 20165;
constexpr UINT kGeneralErrorFormat = 20166;
constexpr UINT kTableNotTakenFormat = 20179;
// The position in the array is the format number, so reordering the entries changes which format a
// table's name stands for.
constexpr UINT kFormatNames[] = {TXT_UI_SER_TABLE_FORMAT_0, TXT_UI_SER_TABLE_FORMAT_1,
                                 TXT_UI_SER_TABLE_FORMAT_2};
// Used for a format or screen kind that has no name of its own.
constexpr UINT kNoText = 0;
} // namespace

// Formats 0 to 2 index kFormatNames; anything else, such as -1 or 3, asks for kNoText instead of
// reading past the array. A new format needs its entry there and a higher limit both here and in
// ParseTextFormatName.
CString CSerializerWnd::GetTextFormatName(int format)
{
    CString name;
    FetchUiText(format >= 0 && format < 3 ? kFormatNames[format] : kNoText, name);
    return name;
}

// Finds the number by comparing with each format's current interface text, case included, so a
// name written under other texts is not recognised. The result is -1 when none matches.
int CSerializerWnd::ParseTextFormatName(const CString& name)
{
    for (int format = 0; format < 3; ++format)
        if (name == GetTextFormatName(format))
            return format;
    return -1;
}

CString CSerializerWnd::GetScreenKindName(int screenKind)
{
    CString name;
    FetchUiText(screenKind == kBaseScreenKind    ? TXT_UI_KIND_BASE_SCREEN
                : screenKind == kPopupScreenKind ? TXT_UI_KIND_POPUP_SCREEN
                                                 : kNoText,
                name);
    return name;
}

BOOL CSerializerWnd::AskAboutTextTable(UINT questionId, int format, const ScreenFileRequest& request)
{
    CString question, asked;
    FetchMessageText(questionId, question);
    // The question text must hold its placeholders in this order: format name, screen kind name,
    // screen number. The casts are needed because Format takes variable arguments and cannot
    // convert a CString itself.
    asked.Format(question, static_cast<LPCSTR>(GetTextFormatName(format)),
                 static_cast<LPCSTR>(GetScreenKindName(request.m_ScreenKind)), request.m_ScreenNumber);
    return AfxMessageBox(asked, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

CString CSerializerWnd::ProjectName()
{
    // The receiver fills this local through the pointer, so it must have finished when SendToSlot
    // returns. If nothing fills it, the name stays empty.
    CString project;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&project));
    return project;
}

LRESULT CSerializerWnd::OnExportTextFile(WPARAM wParam, LPARAM lParam)
{
    const UiTextMemo texts; // each label and name of the table asked for once
    const ColourTextMemo colours; // and each colour
    const ScreenSizeMemo sizes;   // and the screen's size
    auto* table = reinterpret_cast<CsvOptions*>(wParam);
    auto* request = reinterpret_cast<ScreenFileRequest*>(lParam);
    if (table == nullptr || request == nullptr || DocumentInUse())
        return 0;
    // Holds the document as in use until the handler returns. The message box below keeps
    // dispatching messages, and a second text request arriving meanwhile must not replace the
    // document this one works with.
    const DocumentUse use(m_documentUses);
    IScreenArchiveDocument* document = ReplaceDocument(*request);
    if (document == nullptr)
        return 0;
    const int format = table->m_Category;
    // Asked before the file is opened for writing, so that a No leaves an existing file at that
    // path as it was.
    if (!AskAboutTextTable(TXT_MSG_SER_EXPORT_SCREEN_TEXTS, format, *request))
        return 0;
    CCsvFile csv;
    if (!csv.OpenForWrite(table->m_Path))
        return 0;
    csv.SetSeparator(table->m_Separator);
    // CheckTableHead reads these two lines back in the same order, label in column 0 and value in
    // column 1; a change here needs the same change there.
    csv.WriteLabeledText(TXT_UI_SER_TABLE_PROJECT, ProjectName());
    csv.WriteLineEnd();
    csv.WriteLabeledText(TXT_UI_SER_TABLE_FORMAT, GetTextFormatName(format));
    csv.WriteLineEnd();
    const LRESULT result = document->ExportTexts(request, 0, &csv, format);
    csv.Close();
    return result;
}

LRESULT CSerializerWnd::OnImportTextFile(WPARAM wParam, LPARAM lParam)
{
    const UiTextMemo texts; // each label and name of the table asked for once
    const ColourTextMemo colours; // and each colour
    const ScreenSizeMemo sizes;   // and the screen's size
    auto* table = reinterpret_cast<CsvOptions*>(wParam);
    auto* request = reinterpret_cast<ScreenFileRequest*>(lParam);
    if (table == nullptr || request == nullptr || DocumentInUse())
        return 0;
    const DocumentUse use(m_documentUses);
    IScreenArchiveDocument* document = ReplaceDocument(*request);
    // Stays 0 when there is no document or the file does not open; both cases still run through
    // the release at the end.
    LRESULT result = 0;
    // Only what this table registers is given back if it is refused.
    CPartFileRecord::ForgetImportAddresses();
    if (document != nullptr)
    {
        CCsvFile csv;
        csv.SetSeparator(table->m_Separator);
        csv.SetErrorContext(kRowErrorFormat, kGeneralErrorFormat);
        csv.SetImmediateReport(TRUE);
        if (csv.OpenForRead(table->m_Path))
        {
            result = ImportTextTable(*document, *table, *request, csv);
            // Settled for both outcomes, straight after the import: true for a table taken over,
            // false for a refused one, whose addresses are given back.
            CPartFileRecord::SettleImportAddresses(result != 0);
            if (result == 0)
                CloseRefusedTable(*table, csv);
        }
    }
    // The document of an import is not kept.
    ReleaseDocument();
    m_request = nullptr;
    return result;
}

// Checks the head, lets the document read its rows, refuses leftover data and asks the engineer,
// in that order. The records are applied last, so a refusal at any stage returns 0 with
// ApplyImportedRecords not called.
LRESULT CSerializerWnd::ImportTextTable(IScreenArchiveDocument& document, const CsvOptions& table,
                                        ScreenFileRequest& request, CCsvFile& csv)
{
    const int format = table.m_Category;
    if (!CheckTableHead(csv, format, TXT_MSG_SER_UNREADABLE))
        return 0;
    if (document.ImportTexts(&request, 0, &csv, format) != 1)
        return 0;
    // Blank lines after the rows are accepted up to the end of the file, where the line index
    // turns negative. The first line with data in any column refuses the whole table.
    for (; csv.GetLineIndex() >= 0; csv.NextLine())
        if (csv.HasDataFromColumn(0))
        {
            csv.AddError(csv.GetLineIndex(), csv.FirstDataColumn(0), TXT_MSG_SER_TABLE_DATA_AFTER);
            return 0;
        }
    if (!AskAboutTextTable(TXT_MSG_SER_IMPORT_SCREEN_TEXTS, format, request))
        return 0;
    document.ApplyImportedRecords();
    return 1;
}

// Shared with the settings table import. On success the reader stands on the line after the format
// line, where the callers go on reading; on failure the caller must stop.
bool CSerializerWnd::CheckTableHead(CCsvFile& csv, int format, int formatError)
{
    CString name;
    if (!csv.CheckFieldTextId(0, TXT_UI_SER_TABLE_PROJECT, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) ||
        !csv.CheckFieldText(1, ProjectName(), TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_TABLE_PROJECT))
        return false;
    csv.NextLine();
    // With formatError 0 an unreadable format cell does not end the check here: the name goes on
    // to the comparison below. With any other value it refuses the table at once.
    if (!csv.CheckFieldTextId(0, TXT_UI_SER_TABLE_FORMAT, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) ||
        (!csv.GetFieldText(1, name, formatError) && formatError != 0))
        return false;
    // If format 0 is wanted, a table naming format 2 gives 2 and the "other format" error, while
    // an unknown name gives -1 and the "unknown format" error.
    const int named = ParseTextFormatName(name);
    if (named != format)
    {
        csv.AddError(csv.GetLineIndex(), 1,
                     named < 0 ? TXT_MSG_SER_TABLE_FORMAT_UNKNOWN : TXT_MSG_SER_TABLE_FORMAT_OTHER);
        return false;
    }
    csv.NextLine();
    return true;
}

void CSerializerWnd::CloseRefusedTable(const CsvOptions& table, CCsvFile& csv)
{
    // A No to the import question adds no error of its own, so a table refused only by that answer
    // gets no closing message.
    if (!csv.HasErrors())
        return;
    CString format, closing;
    // The fallback keeps the message when the resource string cannot be loaded. Either text must
    // have exactly one %s, which takes the path.
    if (!format.LoadString(kTableNotTakenFormat))
        format = "The table %s was not taken over.";
    closing.Format(format, static_cast<LPCSTR>(table.m_Path));
    csv.AddGeneralErrorText(closing);
}
