#include "Format290/Files/ObjectsFileRequests290.h"

#include "Format290/Records/RecordFactory290.h"
#include "Format410/Files/ObjectsFileRequests.h"

namespace ser290
{
const ObjectsFileKinds& ObjectsFileKinds290()
{
    return ser410::ObjectsFileKindsOf<&Format290Records>();
}

LRESULT ExportObjectsFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::ExportObjectsFileOf(ObjectsFileKinds290(), wParam, lParam);
}

LRESULT ImportObjectsFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::ImportObjectsFileOf(ObjectsFileKinds290(), wParam, lParam);
}
} // namespace ser290
