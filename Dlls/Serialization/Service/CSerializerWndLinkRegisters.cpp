// The link register table of the extended host communication page: the sub-host device table's
// entries written to and read from a CSV file the engineer chooses.
#include "Service/CSerializerWnd.h"

#include "SideFiles/CLinkRegisterCsv.h"

LRESULT CSerializerWnd::OnExportLinkRegisters(WPARAM, LPARAM lParam)
{
    const auto* table = reinterpret_cast<const SubHostDeviceTable*>(lParam);
    return table != nullptr ? CLinkRegisterCsv::Export(*table) : 0;
}

LRESULT CSerializerWnd::OnImportLinkRegisters(WPARAM, LPARAM lParam)
{
    auto* table = reinterpret_cast<SubHostDeviceTable*>(lParam);
    return table != nullptr ? CLinkRegisterCsv::Import(*table) : 0;
}
