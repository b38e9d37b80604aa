// The project settings table requests: the table's head (the project, the format, the block titles),
// then the blocks of the format's table. The engineer is asked before the table is written and before
// it is taken over; a refused table gives back every address it registered.
#include "Service/CSerializerWnd.h"

#include "CCsvFile.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ResourceLibrary/TableStringIds.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format470/CProjectDatFile.h"
#include "MessageBox.h"
#include "SettingsTable/AddressRegistrar.h"
#include "SettingsTable/SettingsTableFormat.h"
#include "UiText.h"

namespace
{
// The settings table exists in the first format only.
constexpr int kSettingsFormat = 0;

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
    return ExportSettingsTable(wParam, CProjectDatFile::kSettingsTable);
}

LRESULT CSerializerWnd::OnImportTextTable(WPARAM wParam, LPARAM)
{
    return ImportSettingsTable(wParam, CProjectDatFile::kSettingsTable);
}

LRESULT CSerializerWnd::ExportSettingsTable(WPARAM wParam, const SettingsTableFormat& format)
{
    const UiTextMemo texts; // each label and name of the table asked for once
    TextCsvExchange* request = SettingsRequest(wParam);
    if (request == nullptr || !Ask(TXT_MSG_SER_EXPORT_SETTINGS_TABLE))
        return 0;
    CCsvFile csv;
    if (!csv.OpenForWrite(request->m_Path))
        return 0;
    csv.SetSeparator(request->m_Separator);
    const LRESULT result =
        WriteSettingsTableHead(csv, format) && format.writeBlocks(Profile(), *request, csv) ? 1 : 0;
    csv.Close();
    return result;
}

BOOL CSerializerWnd::WriteSettingsTableHead(CCsvFile& csv, const SettingsTableFormat& format)
{
    BOOL written = csv.WriteLabeledText(TXT_UI_SER_TABLE_PROJECT, ProjectName()) && csv.WriteLineEnd() &&
                   csv.WriteLabeledText(TXT_UI_SER_TABLE_FORMAT, GetTextFormatName(kSettingsFormat)) &&
                   csv.WriteLineEnd();
    for (int i = 0; i < format.titleCount; ++i)
        written = written && csv.WriteTextIdField(format.titles[i]);
    return written && csv.WriteLineEnd() && csv.WriteLineEnd();
}

LRESULT CSerializerWnd::ImportSettingsTable(WPARAM wParam, const SettingsTableFormat& format)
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
    CDWordArray registered;
    bool closing = true;
    if (ReadSettingsTable(imported, csv, format, registered, closing) == 1)
    {
        *request = imported;
        return 1;
    }
    AddressRegistrar(registered).ReleaseAll();
    if (closing)
        CloseRefusedTable(*request, csv);
    return 0;
}

LRESULT CSerializerWnd::ReadSettingsTable(TextCsvExchange& request, CCsvFile& csv, const SettingsTableFormat& format,
                                          CDWordArray& registered, bool& closing) const
{
    if (!CheckTableHead(csv, kSettingsFormat, 0))
        return 0;
    // A head whose titles differ ends the request at once, with the one error it shows.
    if (!CheckSettingsTitles(csv, format))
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
    if (format.readBlocks(Profile(), request, csv, registered) != 1)
        return 0;
    for (; csv.GetLineIndex() >= 0; csv.NextLine())
        if (csv.HasDataFromColumn(0))
        {
            csv.AddError(csv.GetLineIndex(), csv.FirstDataColumn(0), TXT_MSG_SER_TABLE_DATA_AFTER);
            return 0;
        }
    return Ask(TXT_MSG_SER_IMPORT_SETTINGS_TABLE) ? 1 : 0;
}

bool CSerializerWnd::CheckSettingsTitles(CCsvFile& csv, const SettingsTableFormat& format)
{
    for (int column = 0; column < format.titleCount; ++column)
        if (!csv.CheckFieldTextId(column, format.titles[column], TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL))
            return false;
    if (csv.HasDataFromColumn(format.titleCount))
    {
        csv.AddError(csv.GetLineIndex(), format.titleCount, TXT_MSG_SER_EXTRA_DATA);
        return false;
    }
    return true;
}
