/*
 * Answers the save and load of the project settings bundle and passes the settings table requests
 * to the window with this format's table. Each save or load makes its own worker, which ends with
 * the request. A save runs two writers one after the other over the same bundle, while a load
 * hands its binary read to the shared load runner as a callback.
 */
#include "Format270/Files/ProjectFileRequests270.h"

#include <memory>
#include <new>

#include "Format270/Files/CProjectDatFile.h"
#include "Format470/CProjectDatFile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Service/CSerializerWnd.h"
#include "Service/ProjectLoadRequest.h"
#include "SettingsTable/SettingsTableFormat.h"

namespace ser270
{
namespace
{
ProjectSettingsBundle* BundleOf(LPARAM lParam)
{
    return reinterpret_cast<ProjectSettingsBundle*>(lParam);
}
} // namespace

LRESULT SaveProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    ProjectSettingsBundle* bundle = BundleOf(lParam);
    std::unique_ptr<CProjectDatFile> worker(new (std::nothrow) CProjectDatFile(window.Profile()));
    std::unique_ptr<::CProjectDatFile> sections(new (std::nothrow)::CProjectDatFile(window.Profile()));
    // Without a folder neither file has a place: nothing is written, and the save is not a success.
    if (!worker || !sections || bundle == nullptr || bundle->m_Settings.m_ProjectFolder.IsEmpty())
        return 0;
    // Both results are taken before they are tested: calling the writers inside one && would skip
    // "Project.dat" whenever the binary file fails.
    const int binary = worker->WriteSettingsFile(bundle, window.Profile());
    const int keys = sections->WriteProjectDat(bundle);
    return binary == 1 && keys == 1 ? 1 : 0;
}

LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    std::unique_ptr<CProjectDatFile> worker(new (std::nothrow) CProjectDatFile(window.Profile()));
    if (!worker)
        return 0;
    // The callback holds the worker and the window by reference, so it is valid only until this
    // function returns.
    return ProjectLoadRequest::Run(window.Profile(), 0, BundleOf(lParam),
                                   [&](ProjectSettingsBundle& bundle)
                                   { return worker->ReadSettingsFile(&bundle, window.Profile()); });
}

LRESULT ExportSettingsTable(CSerializerWnd& window, WPARAM wParam, LPARAM)
{
    return window.ExportSettingsTable(wParam, CProjectDatFile::kSettingsTable);
}

LRESULT ImportSettingsTable(CSerializerWnd& window, WPARAM wParam, LPARAM)
{
    return window.ImportSettingsTable(wParam, CProjectDatFile::kSettingsTable);
}
} // namespace ser270
