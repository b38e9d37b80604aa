/*
 * Answers the requests that export, import and identify objects files. The shared file class does
 * the work and gets its records through a pair of factory functions, so another format can reuse
 * the "Of" variants with its own pair. Export and import share one runner that unpacks the message
 * parameters.
 */
#include "Format410/Files/ObjectsFileRequests.h"

#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Format410/Records/CRecordFactory.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CObjectsFile.h"

namespace ser410
{
namespace
{
constexpr int32_t kObjectsFileKind = 4;

// The figures of an objects file belong to no screen of their own.
CFileRecord* MakeRecord410(int32_t typeCode)
{
    return CRecordFactory::Format410().CreateRecord(typeCode, kBaseScreenKind);
}

ScreenObjectRecord* MakeEditorRecord410(int32_t typeCode)
{
    return CRecordFactory::Format410().CreateEditorRecord(typeCode);
}

// The step is a template argument, so both requests get the same null checks: a missing path or
// request answers 0 before a file object is made.
template <LRESULT (CObjectsFile::*kStep)(const CString&, ObjectFileRequest&)>
LRESULT RunObjectsFile(const ObjectsFileKinds& kinds, WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    auto* request = reinterpret_cast<ObjectFileRequest*>(lParam);
    if (path == nullptr || request == nullptr)
        return 0;
    CObjectsFile file(SystemFreeSpaceQuery::Instance(), kinds);
    return (file.*kStep)(*path, *request);
}
} // namespace

const ObjectsFileKinds& ObjectsFileKinds410()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ObjectsFileKinds kinds = {&MakeRecord410, &MakeEditorRecord410};
    return kinds;
}

LRESULT ExportObjectsFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ExportObjectsFileOf(ObjectsFileKinds410(), wParam, lParam);
}

LRESULT ImportObjectsFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ImportObjectsFileOf(ObjectsFileKinds410(), wParam, lParam);
}

LRESULT ExportObjectsFileOf(const ObjectsFileKinds& kinds, WPARAM wParam, LPARAM lParam)
{
    return RunObjectsFile<&CObjectsFile::Export>(kinds, wParam, lParam);
}

LRESULT ImportObjectsFileOf(const ObjectsFileKinds& kinds, WPARAM wParam, LPARAM lParam)
{
    return RunObjectsFile<&CObjectsFile::Import>(kinds, wParam, lParam);
}

LRESULT ReadFileVersion(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ReadFileVersionOf(ObjectsFileKinds410(), window, wParam, lParam);
}

LRESULT ReadFileVersionOf(const ObjectsFileKinds& kinds, CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    auto* query = reinterpret_cast<FileFormatQuery*>(lParam);
    // Only objects files are handled here. A null query or another kind goes to the window's
    // general handler with its parameters unchanged.
    if (query == nullptr || query->m_Kind != kObjectsFileKind)
        return window.OnReadFileVersion(wParam, lParam);
    // The query carries both the path and the place for the answer.
    CObjectsFile::ReadVersionText(query->m_Path, query->m_VersionText, kinds);
    return 1;
}
} // namespace ser410
