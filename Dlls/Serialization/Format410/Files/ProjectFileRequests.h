// The format-4.10 answers to the project-file requests: each builds the 4.10 project-file worker or
// transfer header for one request. "Project.dat" keeps the later format's keys, so its half of a
// request is the later format's worker.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT SaveProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);         // 1038
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);         // 1039
LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);     // 1042
LRESULT ReadTransferProject(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);     // 1048
LRESULT ReadProjectSummary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);      // 1049
LRESULT ReadTransferProjectInfo(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1051
LRESULT ReadProjectFlag(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);         // 1092
LRESULT ReadProjectWords(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);        // 1093
} // namespace ser410
