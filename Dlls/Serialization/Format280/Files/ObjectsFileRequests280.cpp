/*
 * Binds the shared objects-file export and import to the 2.80 record table; both requests use the
 * same kinds object, so a figure is written and read back by the same record classes.
 */
#include "Format280/Files/ObjectsFileRequests280.h"

#include "Format280/Records/RecordFactory280.h"
#include "Format410/Files/ObjectsFileRequests.h"

namespace ser280
{
const ObjectsFileKinds& ObjectsFileKinds280()
{
    return ser410::ObjectsFileKindsOf<&Format280Records>();
}

LRESULT ExportObjectsFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::ExportObjectsFileOf(ObjectsFileKinds280(), wParam, lParam);
}

LRESULT ImportObjectsFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::ImportObjectsFileOf(ObjectsFileKinds280(), wParam, lParam);
}
} // namespace ser280
