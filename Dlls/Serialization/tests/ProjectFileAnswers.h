// The doubles' answers a project rebuild over a test's folder asks: the project manager names the project,
// and the project database answers each extension request with its text.
#pragma once
#include <map>
#include <string>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ServiceDoubles.h"

inline void AnswerProjectFiles(ServiceDoubles& services, const CString& folder, const CString& projectName,
                               const std::map<UINT, CString>& extensions)
{
    services.m_projectFolder = folder;
    services.m_moreDatabaseAnswers = [extensions](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        const auto found = extensions.find(message);
        if (found == extensions.end())
            return false;
        *reinterpret_cast<CString*>(lParam) = found->second;
        answer = 1;
        return true;
    };
    services.m_moreProjectAnswers = [projectName](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PM_GET_PROJECT_NAME)
            return false;
        *reinterpret_cast<CString*>(lParam) = projectName;
        answer = 1;
        return true;
    };
}
