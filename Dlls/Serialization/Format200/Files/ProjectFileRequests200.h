// The format-2.00 answers on the project files: the project load (1039), the transfer file's header
// (1042) and the project settings pair file's import and export (1046, 1047).
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser200
{
struct ProjectFileRows200;

// lParam the ProjectSettingsBundle with folder and name. The transfer file and then "Project.dat",
// which is read also when the transfer file is not: 1 only when both were read; 0 for a null bundle.
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// The same over the file the rows name (the 2.20 binary project file).
LRESULT LoadProjectFileOf(CSerializerWnd& window, LPARAM lParam, const ProjectFileRows200& rows);
// lParam the ProjectSettings with folder and name: its header's values
// (CProjectDatFile::ReadProjectSettings).
LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// wParam the CString path, lParam the CPtrArray of FourTextRecord items (CProjectSettingsPairs).
LRESULT ImportProjectSettingsPairs(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
LRESULT ExportProjectSettingsPairs(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser200
