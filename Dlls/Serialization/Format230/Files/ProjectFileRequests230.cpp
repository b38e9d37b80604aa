/*
 * Runs the shared 2.60 load of the binary project file with this format's "Project.dat" class as
 * the template argument; wParam goes unused.
 */
#include "Format230/Files/ProjectFileRequests230.h"

#include "Format230/Files/CProjectDatFile.h"
#include "Format260/Files/ProjectFileRequests260.h"

namespace ser230
{
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return ser260::LoadProjectFileWith<CProjectDatFile>(window, lParam);
}
} // namespace ser230
