#include "Format410/Files/ProjectFileRequests.h"

#include <memory>
#include <new>

#include "Format410/Files/CProjectDatFile.h"
#include "Format410/Files/CProjectFileHeader.h"
#include "Format470/CProjectDatFile.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/RecordListCopy.h"
#include "Service/CSerializerWnd.h"
#include "Service/ProjectLoadRequest.h"

namespace ser410
{
namespace
{
// A worker of the window's build.
template <typename Worker> std::unique_ptr<Worker> NewWorker(const CSerializerWnd& window)
{
    return std::unique_ptr<Worker>(new (std::nothrow) Worker(window.Profile()));
}

ProjectSettingsBundle* BundleOf(LPARAM lParam)
{
    return reinterpret_cast<ProjectSettingsBundle*>(lParam);
}

ProjectSettings* SettingsOf(LPARAM lParam)
{
    return reinterpret_cast<ProjectSettings*>(lParam);
}

const CString* PathOf(WPARAM wParam)
{
    return reinterpret_cast<const CString*>(wParam);
}
} // namespace

LRESULT SaveProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    ProjectSettingsBundle* bundle = BundleOf(lParam);
    auto worker = NewWorker<CProjectDatFile>(window);
    auto sections = NewWorker<::CProjectDatFile>(window);
    // Without a folder neither file has a place: nothing is written, and the save is not a success.
    if (!worker || !sections || bundle == nullptr || bundle->m_Settings.m_ProjectFolder.IsEmpty())
        return 0;
    const int binary = worker->WriteBinaryProjectFile(bundle);
    const int keys = sections->WriteProjectDat(bundle);
    return binary == 1 && keys == 1 ? 1 : 0;
}

LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(window);
    if (!worker)
        return 0;
    // The format sends the host number without a context.
    return ProjectLoadRequest::Run(window.Profile(), 0, BundleOf(lParam), [&worker](ProjectSettingsBundle& bundle)
                                   { return worker->ReadBinaryProjectFile(&bundle); });
}

LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(window);
    return worker ? worker->ReadHeaderFile(SettingsOf(lParam)) : 0;
}

LRESULT ReadTransferProject(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto worker = NewWorker<CProjectFileHeader>(window);
    return worker ? worker->ReadTransferHeader(BundleOf(lParam)) : 0;
}

LRESULT ReadProjectSummary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(window);
    return worker ? worker->ReadUserEntries(reinterpret_cast<ProjectSettings*>(wParam),
                                            reinterpret_cast<AddressListSetting*>(lParam))
                  : 0;
}

LRESULT ReadTransferProjectInfo(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    ProjectSettings* settings = SettingsOf(lParam);
    auto worker = NewWorker<CProjectFileHeader>(window);
    auto bundle = std::unique_ptr<ProjectSettingsBundle>(new (std::nothrow) ProjectSettingsBundle());
    if (settings == nullptr || !worker || !bundle)
        return 0;
    bundle->m_Settings.m_ProjectFolder = settings->m_ProjectFolder;
    bundle->m_Settings.m_ProjectName = settings->m_ProjectName;
    const LRESULT answer = worker->ReadTransferHeader(bundle.get());
    auto* version = reinterpret_cast<CString*>(wParam);
    if (answer != 0 && version != nullptr)
        *version = bundle->m_Settings.m_FormatVersionText;
    if (bundle->m_Settings.m_NameDiffers == 1)
    {
        settings->m_ProjectName = bundle->m_Settings.m_ProjectName;
        settings->m_NameDiffers = 1;
    }
    return answer;
}

LRESULT ReadProjectFlag(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(window);
    if (!worker || PathOf(wParam) == nullptr)
        return 0;
    return worker->ReadFlagAtPath(*PathOf(wParam), reinterpret_cast<uint32_t*>(lParam));
}

LRESULT ReadProjectWords(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(window);
    if (!worker || PathOf(wParam) == nullptr)
        return 0;
    return worker->ReadWordsAtPath(*PathOf(wParam), reinterpret_cast<uint16_t*>(lParam));
}
} // namespace ser410
