#include "Format280/Files/ProjectFileRequests280.h"

#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format270/Files/ProjectSummary270.h"
#include "Format280/Files/ObjectsFileRequests280.h"
#include "Format410/Files/ObjectsFileRequests.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "Records/Project/ProjectSettings.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/SafeFileName.h"

namespace ser280
{
namespace
{
// FileFormatQuery::m_Kind: 1 a transfer project, 2 a library screen, 3 a template, 4 an objects file.
constexpr int32_t kFirstVersionedFile = 1;
constexpr int32_t kLastVersionedFile = 4;
} // namespace

LRESULT ReadFileVersion(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    auto* query = reinterpret_cast<FileFormatQuery*>(lParam);
    if (query == nullptr)
        return 0;
    if (query->m_Kind < kFirstVersionedFile || query->m_Kind > kLastVersionedFile)
        return 1;
    // The shared readers (an objects file's over this format's figures) leave the text empty for a file
    // they cannot read, and answer 1 all the same.
    const CString before = query->m_VersionText;
    query->m_VersionText.Empty();
    if (ser410::ReadFileVersionOf(ObjectsFileKinds280(), window, wParam, lParam) == 1 &&
        !query->m_VersionText.IsEmpty())
        return 1;
    query->m_VersionText = before;
    return 0;
}

LRESULT ReadProjectKeys(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return window.OnReadProjectKeys(wParam, lParam);
    const CString before = settings->m_ProjectName;
    window.OnReadProjectKeys(wParam, lParam);
    if (IsSafeFileName(settings->m_ProjectName))
        return 1;
    settings->m_ProjectName = before;
    return 0;
}
} // namespace ser280
