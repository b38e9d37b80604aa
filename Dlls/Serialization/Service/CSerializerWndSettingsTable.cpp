// The project settings table requests: the table's head (the project, the format, the block titles),
// then the blocks the project-file worker writes and reads. The engineer is asked before the table is
// written and before it is taken over; a refused table gives back every address it registered.
#include "Service/CSerializerWnd.h"

#include "CCsvFile.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ResourceLibrary/TableStringIds.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format470/CProjectDatFile.h"
#include "MessageBox.h"
#include "UiText.h"

namespace
{
// The settings table exists in the first format only.
constexpr int kSettingsFormat = 0;
constexpr UINT kTitles[] = {TXT_UI_SER_SETTINGS_TITLE, TXT_UI_SER_HEADING_CONDITION_1,
                            TXT_UI_SER_HEADING_CONDITION_2, TXT_UI_SER_HEADING_CONDITION_4,
                            TXT_UI_SER_HEADING_CONDITION_8};
constexpr int kTitleCount = 5;

bool Ask(UINT questionId)
{
    CString question;
    FetchMessageText(questionId, question);
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

TextCsvExchange* SettingsRequest(WPARAM wParam)
{
    auto* request = reinterpret_cast<TextCsvExchange*>(wParam);
    return request != nullptr && request->m_Category == kSettingsFormat ? request : nullptr;
}
} // namespace

LRESULT CSerializerWnd::OnExportTextTable(WPARAM wParam, LPARAM)
{
    const UiTextMemo texts; // each label and name of the table asked for once
    TextCsvExchange* request = SettingsRequest(wParam);
    if (request == nullptr || !Ask(TXT_MSG_SER_EXPORT_SETTINGS_TABLE))
        return 0;
    CCsvFile csv;
    if (!csv.OpenForWrite(request->m_Path))
        return 0;
    csv.SetSeparator(request->m_Separator);
    CProjectDatFile worker(Profile());
    const LRESULT result = WriteSettingsTableHead(csv) && worker.WriteSettingsTable(*request, csv) ? 1 : 0;
    csv.Close();
    return result;
}

BOOL CSerializerWnd::WriteSettingsTableHead(CCsvFile& csv)
{
    BOOL written = csv.WriteLabeledText(TXT_UI_SER_TABLE_PROJECT, ProjectName()) && csv.WriteLineEnd() &&
                   csv.WriteLabeledText(TXT_UI_SER_TABLE_FORMAT, GetTextFormatName(kSettingsFormat)) &&
                   csv.WriteLineEnd();
    for (UINT title : kTitles)
        written = written && csv.WriteTextIdField(title);
    return written && csv.WriteLineEnd() && csv.WriteLineEnd();
}

LRESULT CSerializerWnd::OnImportTextTable(WPARAM wParam, LPARAM)
{
    const UiTextMemo texts; // each label and name of the table asked for once
    TextCsvExchange* request = SettingsRequest(wParam);
    if (request == nullptr)
        return 0;
    CCsvFile csv;
    csv.SetSeparator(request->m_Separator);
    csv.SetErrorContext(IDS_TABLE_ERROR_AT, IDS_TABLE_ERROR);
    csv.SetImmediateReport(TRUE);
    if (!csv.OpenForRead(request->m_Path))
        return 0;
    // The records are read into a copy, so that a refused table leaves the request's records whole.
    TextCsvExchange imported(*request);
    CProjectDatFile worker(Profile());
    bool closing = true;
    if (ImportSettingsTable(imported, csv, worker, closing) == 1)
    {
        *request = imported;
        return 1;
    }
    worker.ReleaseRegisteredHandles();
    if (closing)
        CloseRefusedTable(*request, csv);
    return 0;
}

LRESULT CSerializerWnd::ImportSettingsTable(TextCsvExchange& request, CCsvFile& csv, CProjectDatFile& worker,
                                            bool& closing)
{
    if (!CheckTableHead(csv, kSettingsFormat, 0))
        return 0;
    // A head whose titles differ ends the request at once, with the one error it shows.
    if (!CheckSettingsTitles(csv))
    {
        closing = false;
        return 0;
    }
    csv.NextLine();
    CString empty;
    if (!csv.GetFieldText(0, empty, TXT_MSG_SER_UNREADABLE))
        return 0;
    if (!empty.IsEmpty())
    {
        csv.AddError(csv.GetLineIndex(), 0, TXT_MSG_SER_VALUE_NOT_TAKEN);
        return 0;
    }
    csv.NextLine();
    if (worker.ReadSettingsTable(request, csv) != 1)
        return 0;
    for (; csv.GetLineIndex() >= 0; csv.NextLine())
        if (csv.HasDataFromColumn(0))
        {
            csv.AddError(csv.GetLineIndex(), csv.FirstDataColumn(0), TXT_MSG_SER_TABLE_DATA_AFTER);
            return 0;
        }
    return Ask(TXT_MSG_SER_IMPORT_SETTINGS_TABLE) ? 1 : 0;
}

bool CSerializerWnd::CheckSettingsTitles(CCsvFile& csv)
{
    for (int column = 0; column < kTitleCount; ++column)
        if (!csv.CheckFieldTextId(column, kTitles[column], TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL))
            return false;
    if (csv.HasDataFromColumn(kTitleCount))
    {
        csv.AddError(csv.GetLineIndex(), kTitleCount, TXT_MSG_SER_EXTRA_DATA);
        return false;
    }
    return true;
}
