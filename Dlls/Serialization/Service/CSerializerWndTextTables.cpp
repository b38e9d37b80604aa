// The screen text table requests: the file's head (the project and the table's format by name), then
// the rows the document of the screen writes. The engineer is asked before anything is written.
#include "Service/CSerializerWnd.h"

#include "CCsvFile.h"
#include "Contracts/ProjectManager/CsvOptions.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr UINT kFormatNames[] = {TXT_UI_SER_TABLE_FORMAT_0, TXT_UI_SER_TABLE_FORMAT_1, TXT_UI_SER_TABLE_FORMAT_2};
constexpr UINT kNoText = 0;
} // namespace

CString CSerializerWnd::GetTextFormatName(int format)
{
    CString name;
    FetchUiText(format >= 0 && format < 3 ? kFormatNames[format] : kNoText, name);
    return name;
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

LRESULT CSerializerWnd::OnExportTextFile(WPARAM wParam, LPARAM lParam)
{
    auto* table = reinterpret_cast<CsvOptions*>(wParam);
    auto* request = reinterpret_cast<ScreenFileRequest*>(lParam);
    if (table == nullptr || request == nullptr)
        return 0;
    IScreenArchiveDocument* document = ReplaceDocument(*request);
    if (document == nullptr)
        return 0;
    const int format = table->m_Category;
    CString question, asked;
    FetchMessageText(TXT_MSG_SER_EXPORT_SCREEN_TEXTS, question);
    asked.Format(question, static_cast<LPCSTR>(GetTextFormatName(format)),
                 static_cast<LPCSTR>(GetScreenKindName(request->m_ScreenKind)), request->m_ScreenNumber);
    if (AfxMessageBox(asked, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    CCsvFile csv;
    if (!csv.OpenForWrite(table->m_Path))
        return 0;
    csv.SetSeparator(table->m_Separator);
    CString project;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&project));
    csv.WriteLabeledText(TXT_UI_SER_TABLE_PROJECT, project);
    csv.WriteLineEnd();
    csv.WriteLabeledText(TXT_UI_SER_TABLE_FORMAT, GetTextFormatName(format));
    csv.WriteLineEnd();
    const LRESULT result = document->ExportTexts(request, 0, &csv, format);
    csv.Close();
    return result;
}
