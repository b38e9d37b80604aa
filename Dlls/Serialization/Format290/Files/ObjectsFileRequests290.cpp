#include "Format290/Files/ObjectsFileRequests290.h"

#include "Format290/Records/RecordFactory290.h"
#include "Format410/Files/ObjectsFileRequests.h"
#include "Format410/Records/CRecordFactory.h"

namespace ser290
{
namespace
{
// The figures of an objects file belong to no screen of their own.
CFileRecord* MakeRecord290(int32_t typeCode)
{
    return Format290Records().CreateRecord(typeCode, ser410::kBaseScreenKind);
}

ScreenObjectRecord* MakeEditorRecord290(int32_t typeCode)
{
    return Format290Records().CreateEditorRecord(typeCode);
}
} // namespace

const ObjectsFileKinds& ObjectsFileKinds290()
{
    static const ObjectsFileKinds kinds = {&MakeRecord290, &MakeEditorRecord290};
    return kinds;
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
