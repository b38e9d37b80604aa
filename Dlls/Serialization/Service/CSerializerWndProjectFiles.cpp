// The window's answers to the project-file requests: each builds the project-file worker (or the
// transfer header) for one request, runs its steps and answers as the request defines.
#include "Service/CSerializerWnd.h"

#include <memory>
#include <new>

#include "Format470/CProjectDatFile.h"
#include "Format470/ProjectExtraFile.h"
#include "Format470/TransferFileHeader.h"
#include "Records/Project/AddressListSetting.h"
#include "FormatProfile.h"
#include "Service/ProjectLoadRequest.h"
#include "Records/Project/ProjectSettingsBundle.h"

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

// The extra settings file of a build that keeps it; 1 for one that does not.
int SaveProjectExtraFile(const FormatProfile& profile, ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    return profile.switches.keepsProjectExtraFile ? ProjectExtraFile::Save(*bundle) : 1;
}

const CString* PathOf(WPARAM wParam)
{
    return reinterpret_cast<const CString*>(wParam);
}
} // namespace

LRESULT CSerializerWnd::OnSaveProjectFile(WPARAM, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(*this);
    if (!worker)
        return 0;
    // Every file is written even when one before it fails.
    const int binary = worker->SaveProjectFile(BundleOf(lParam));
    const int sections = worker->WriteProjectDat(BundleOf(lParam));
    const int extra = SaveProjectExtraFile(Profile(), BundleOf(lParam));
    return binary == 1 && sections == 1 && extra == 1 ? 1 : 0;
}

LRESULT CSerializerWnd::OnLoadProjectFile(WPARAM wParam, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(*this);
    if (!worker)
        return 0;
    return ProjectLoadRequest::Run(Profile(), wParam, BundleOf(lParam), [&worker](ProjectSettingsBundle& bundle)
                                   { return worker->LoadProjectFile(&bundle); });
}

LRESULT CSerializerWnd::OnSaveProjectSections(WPARAM, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(*this);
    return worker ? worker->WriteProjectDat(BundleOf(lParam)) : 0;
}

LRESULT CSerializerWnd::OnReadProjectKeys(WPARAM, LPARAM lParam)
{
    if (auto worker = NewWorker<CProjectDatFile>(*this))
        worker->ReadProjectName(SettingsOf(lParam));
    return 1;
}

LRESULT CSerializerWnd::OnReadProjectSettings(WPARAM, LPARAM lParam)
{
    CProjectDatFile worker(Profile());
    return worker.ReadHeaderFile(SettingsOf(lParam));
}

LRESULT CSerializerWnd::OnReadProjectSummary(WPARAM wParam, LPARAM lParam)
{
    CProjectDatFile worker(Profile());
    return worker.ReadEntryList(reinterpret_cast<ProjectSettings*>(wParam),
                                reinterpret_cast<AddressListSetting*>(lParam));
}

LRESULT CSerializerWnd::OnReadProjectStartBlocks(WPARAM wParam, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(*this);
    if (!worker || PathOf(wParam) == nullptr)
        return 0;
    return worker->ReadStartBlocks(*PathOf(wParam), SettingsOf(lParam));
}

LRESULT CSerializerWnd::OnReadProjectWordPair(WPARAM wParam, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(*this);
    if (!worker || PathOf(wParam) == nullptr)
        return 0;
    return worker->ReadWordPair(*PathOf(wParam), BundleOf(lParam));
}

LRESULT CSerializerWnd::OnSaveAbTagFile(WPARAM, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(*this);
    return worker ? worker->SaveAbTagFile(SettingsOf(lParam)) : 0;
}

LRESULT CSerializerWnd::OnLoadAbTagFile(WPARAM, LPARAM lParam)
{
    auto worker = NewWorker<CProjectDatFile>(*this);
    return worker ? worker->LoadAbTagFile(BundleOf(lParam)) : 0;
}

// The header, and in a build that keeps the extra settings file its head words, which the open needs
// before the device manager registers an address.
LRESULT CSerializerWnd::OnReadTransferProject(WPARAM, LPARAM lParam)
{
    auto worker = NewWorker<TransferFileHeader>(*this);
    const LRESULT answer = worker ? worker->ReadTransferProject(BundleOf(lParam)) : 0;
    if (answer != 0 && Profile().switches.keepsProjectExtraFile)
        ProjectExtraFile::LoadHeadWords(BundleOf(lParam)->m_Settings);
    return answer;
}

LRESULT CSerializerWnd::OnReadTransferProjectInfo(WPARAM wParam, LPARAM lParam)
{
    ProjectSettings* settings = SettingsOf(lParam);
    auto worker = NewWorker<TransferFileHeader>(*this);
    std::unique_ptr<ProjectSettingsBundle> bundle(new (std::nothrow) ProjectSettingsBundle());
    if (settings == nullptr || !worker || !bundle)
        return 0;
    bundle->m_Settings.m_ProjectFolder = settings->m_ProjectFolder;
    bundle->m_Settings.m_ProjectName = settings->m_ProjectName;
    const LRESULT answer = worker->ReadTransferProject(bundle.get());
    auto* version = reinterpret_cast<CString*>(wParam);
    if (answer != 0 && version != nullptr)
        *version = bundle->m_Settings.m_FormatVersionText;
    if (bundle->m_Settings.m_NameDiffers == 1)
    {
        settings->m_ProjectName = bundle->m_Settings.m_ProjectName;
        settings->m_NameDiffers = 1;
    }
    settings->m_Opt18 = bundle->m_Settings.m_Opt18;
    settings->m_Opt19 = bundle->m_Settings.m_Opt19;
    settings->m_Opt20 = bundle->m_Settings.m_Opt20;
    return answer;
}
