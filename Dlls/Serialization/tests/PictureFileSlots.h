// The components the picture-file tests stand in for, registered while the object lives: the project
// manager (the project folder and the name "Line", any other request by the test's answer), the
// project database (the file extensions given, any other request by the test's answer), the string
// resources (message text n reads "message n") and the picture manager (the test's answer); and the
// installed serializer library of the format under test, loaded into slot 19.
#pragma once
#include <windows.h>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "CString.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

class PictureFileSlots
{
public:
    using Answer = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

    PictureFileSlots(SlotTableProcess& process, const TempFolder& project, const char* serializer,
                     std::map<UINT, const char*> extensions, Answer pictureManager,
                     Answer projectManager = nullptr, Answer database = nullptr)
        : m_process(process)
    {
        m_projects.SetScript(
            [&project, projectManager](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
                else if (message == WM_PM_GET_PROJECT_NAME)
                    *reinterpret_cast<CString*>(lParam) = "Line";
                else
                    return projectManager ? projectManager(message, wParam, lParam) : 0;
                return 1;
            });
        m_database.SetScript(
            [extensions, database](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                const auto found = extensions.find(message);
                if (found == extensions.end())
                    return database ? database(message, wParam, lParam) : 0;
                *reinterpret_cast<CString*>(lParam) = found->second;
                return 1;
            });
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_MESSAGE_TEXT)
                    return 0;
                reinterpret_cast<CString*>(lParam)->Format("message %u", static_cast<unsigned>(wParam));
                return 1;
            });
        m_pictureManager.SetScript(std::move(pictureManager));
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictureManager.Handle());
        m_serializer = AfxLoadLibrary(InstalledFile(serializer).c_str());
        EXPECT_NE(m_serializer, nullptr) << serializer;
    }
    ~PictureFileSlots()
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        for (int slot : {SLOT_PROJECT_MANAGER, SLOT_PROJECT_DB, SLOT_STRING_RESOURCES, SLOT_PICTURE_MANAGER})
            m_process.Table().RegisterSlot(slot, nullptr);
    }
    PictureFileSlots(const PictureFileSlots&) = delete;
    PictureFileSlots& operator=(const PictureFileSlots&) = delete;

    // The picture manager answers by another script from now on.
    void AnswerPictureRequestsBy(Answer answer) { m_pictureManager.SetScript(std::move(answer)); }

private:
    SlotTableProcess& m_process;
    RecordingWindow m_projects, m_database, m_strings, m_pictureManager;
    HINSTANCE m_serializer = nullptr;
};
