/*
 * Forwards the project file and design file requests to shared code, adding the 2.20 file
 * description or design layout; no state is kept between calls.
 */
#include "Format220/Files/ProjectFileRequests220.h"

#include "Format200/Files/CProjectDatFile.h"
#include "Format200/Files/ProjectFileRequests200.h"
#include "Records/Project/ProjectSettings.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/RepresentationSideFile.h"

namespace ser220
{
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return ser200::LoadProjectFileOf(window, lParam, ser200::kProjectFile220);
}

LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    // The cast is unchecked: the sender must pass a ProjectSettings, not the bundle
    // LoadProjectFile takes.
    return ser200::CProjectDatFile::ReadProjectSettings(reinterpret_cast<ProjectSettings*>(lParam), window.Profile(),
                                                        ser200::kProjectFile220);
}

LRESULT SaveDesignFile(CSerializerWnd&, WPARAM, LPARAM)
{
    // Save and load must use the same layout, since it sets the index order: signed, -1 comes
    // before 1.
    return RepresentationSideFile(kDesignFigures220).Save();
}

LRESULT LoadDesignFile(CSerializerWnd&, WPARAM, LPARAM)
{
    return RepresentationSideFile(kDesignFigures220).Load();
}
} // namespace ser220
