// The project database's answers to the printed report's controller block, by the project's protocol.
#include "CProjectDatabaseWnd.h"

#include "CStringArray.h"
#include "ProtocolReportTable.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
const ProtocolReportRow* RowOf(WPARAM protocol)
{
    const auto* name = reinterpret_cast<const CString*>(protocol);
    return name != nullptr ? FindProtocolReport(*name) : nullptr;
}

LRESULT FillLabels(const std::array<const char*, 4>& labels, LPARAM target)
{
    auto* list = reinterpret_cast<CStringArray*>(target);
    if (list == nullptr)
        return 0;
    for (const char* label : labels)
        list->Add(label);
    return 1;
}
} // namespace

LRESULT CProjectDatabaseWnd::OnGetControllerText(WPARAM wParam, LPARAM lParam)
{
    const auto* settings = reinterpret_cast<const ProjectSettings*>(wParam);
    auto* text = reinterpret_cast<CString*>(lParam);
    const ProtocolReportRow* row = settings != nullptr ? FindProtocolReport(settings->m_ProtocolName) : nullptr;
    if (row == nullptr || text == nullptr)
        return 0;
    *text = row->controllerText;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnGetProtocolParameterLabels(WPARAM wParam, LPARAM lParam)
{
    const ProtocolReportRow* row = RowOf(wParam);
    return row != nullptr ? FillLabels(row->parameterLabels, lParam) : 0;
}

// The byte names the parameter (1 to 3) on the way in and holds its radix on the way out.
LRESULT CProjectDatabaseWnd::OnGetProtocolParameterRadix(WPARAM wParam, LPARAM lParam)
{
    const ProtocolReportRow* row = RowOf(wParam);
    auto* parameter = reinterpret_cast<uint8_t*>(lParam);
    if (row == nullptr || parameter == nullptr || *parameter < 1 || *parameter > row->parameterRadixes.size())
        return 0;
    *parameter = row->parameterRadixes[*parameter - 1];
    return 1;
}

LRESULT CProjectDatabaseWnd::OnHasProtocolOption(WPARAM wParam, LPARAM lParam)
{
    const ProtocolReportRow* row = RowOf(wParam);
    auto* hasOption = reinterpret_cast<int32_t*>(lParam);
    if (row == nullptr || hasOption == nullptr)
        return 0;
    *hasOption = row->hasOption;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnGetStationParameterLabels(WPARAM wParam, LPARAM lParam)
{
    const ProtocolReportRow* row = RowOf(wParam);
    return row != nullptr ? FillLabels(row->stationLabels, lParam) : 0;
}
