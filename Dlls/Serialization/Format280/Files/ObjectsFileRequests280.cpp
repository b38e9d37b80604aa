#include "Format280/Files/ObjectsFileRequests280.h"

#include "Format280/Records/RecordFactory280.h"
#include "Format410/Files/ObjectsFileRequests.h"
#include "Format410/Records/CRecordFactory.h"

namespace ser280
{
namespace
{
// The figures of an objects file belong to no screen of their own.
CFileRecord* MakeRecord280(int32_t typeCode)
{
    return Format280Records().CreateRecord(typeCode, ser410::kBaseScreenKind);
}

ScreenObjectRecord* MakeEditorRecord280(int32_t typeCode)
{
    return Format280Records().CreateEditorRecord(typeCode);
}
} // namespace

const ObjectsFileKinds& ObjectsFileKinds280()
{
    static const ObjectsFileKinds kinds = {&MakeRecord280, &MakeEditorRecord280};
    return kinds;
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
