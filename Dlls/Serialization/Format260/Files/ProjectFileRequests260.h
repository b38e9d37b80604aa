// The format-2.60 answers on the binary project file, which this format only reads: the project-file
// load (1039), its header (1042), its information text (1048, into a CString) and
// the project-file save (1038), which writes "Project.dat" alone.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <new>

#include "Service/CSerializerWnd.h"
#include "Service/ProjectLoadRequest.h"

class ProjectSettingsBundle;
struct ProjectSettings;

namespace ser260
{
// lParam the ProjectSettingsBundle. "Project.dat" is written through the later formats' section file
// in this format's key set, the binary project file never: the answer is 0 whatever the section file
// answered, as a save of this format stores no project.
LRESULT SaveProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// lParam the ProjectSettingsBundle. 1 when the binary project file and "Project.dat" were read; a
// missing or refused binary file answers 0 with the bundle as it was and "Project.dat" unread.
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// The same load over another format's worker of the binary project file (its ReadProjectFile).
template <class Worker> LRESULT LoadProjectFileWith(CSerializerWnd& window, LPARAM lParam);
// Request 1042, lParam the ProjectSettings with folder and name: 1 with the header's values copied in
// (the model triple normalised); 0 for a missing file or, unless the format takes a short header, one
// shorter than the 24-byte header, the record then as it was.
LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// Request 1048, wParam the ProjectSettings with folder and name, lParam the CString: 1 with the identity
// block's password text in the string (a null record or string: 1, nothing read); 0 for a file that
// ends before the identity block does, the string then as it was.
LRESULT ReadProjectSummary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);

// The third byte of the model triple as the editor knows it: the stored byte, renamed for the
// triples of the first and second bytes that stored it otherwise.
uint8_t NormalisedModelThird(uint8_t first, uint8_t second, uint8_t third);

template <class Worker> LRESULT LoadProjectFileWith(CSerializerWnd& window, LPARAM lParam)
{
    std::unique_ptr<Worker> worker(new (std::nothrow) Worker());
    if (!worker)
        return 0;
    return ProjectLoadRequest::Run(window.Profile(), 0, reinterpret_cast<ProjectSettingsBundle*>(lParam),
                                   [&](ProjectSettingsBundle& bundle)
                                   { return worker->ReadProjectFile(&bundle, window.Profile()); });
}
} // namespace ser260
