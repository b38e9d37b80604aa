// A native-tag project through the installed libraries as the core loads them: the device manager opens
// the installation's native-tag definition file and the project's host tag files, which the current
// serializer makes where they are missing; a tag the tag editor adds is found after the reload, its
// uses are written into the host file by the serializer and lowered again by the device manager.
#include <gtest/gtest.h>

#include <string>

#include "CXml.h"
#include "ComponentLibraries.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettings.h"
#include "SevaProjectLibraries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
// The current serializer is loaded beside the device manager because the latter needs it to make
// missing host tag files and to write use counts.
const SeriesLibrary kLibraries[] = {
    {"Seva\\SevaDeviceManager.dll", SLOT_DEVICE_MANAGER},
    {"Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER},
};
// Indexes into kLibraries, so a library added there needs its index here as well.
const int32_t kOrder[] = {0, 1};

SeriesTable DeviceManagerAndSerializer()
{
    return SevaProjectTest::SevaSeries(kLibraries, kOrder);
}

// The project manager of a native-tag project "Line" in the folder, host numbers written before tags.
LRESULT NativeTagProject(const std::string& folder, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both message parameters can carry addresses in the caller's memory, so each case casts them
    // to the exact type the message writes through; a wrong width would overwrite neighbouring
    // data.
    switch (message)
    {
    case WM_PM_GET_PROJECT_SETTINGS:
    {
        // Only the five fields below are written; the rest of the caller's record keeps what it
        // held.
        auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
        settings->m_ProjectFolder = folder.c_str();
        settings->m_ProjectName = "Line";
        settings->m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
        // The same kind, 2, that the test passes with WM_DM_OPEN_TAG_FILE.
        settings->m_TagProtocolKind = 2;
        settings->m_LinkFlag = 1; // station numbers written
        return 1;
    }
    case WM_PM_GET_PROJECT_FOLDER:
        *reinterpret_cast<CString*>(lParam) = folder.c_str();
        return 1;
    case WM_PM_GET_PROJECT_NAME:
        *reinterpret_cast<CString*>(lParam) = "Line";
        return 1;
    // Answers through both parameters: the flag 1, agreeing with m_LinkFlag above, and the base
    // 10.
    case WM_PM_GET_LINK_FLAG_AND_BASE:
        *reinterpret_cast<int32_t*>(wParam) = 1;
        *reinterpret_cast<int32_t*>(lParam) = 10;
        return 1;
    case WM_PM_GET_NUMBER_RANGE:
        *reinterpret_cast<uint16_t*>(wParam) = 0;
        *reinterpret_cast<uint16_t*>(lParam) = 31;
        return 1;
    // Any other request gets 0 and its parameters stay untouched.
    default:
        return 0;
    }
}

LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendToSlot(SLOT_DEVICE_MANAGER, message, wParam, lParam);
}

// Parses the text as a controller tag and gives its handle, or 0 when the device manager answers
// 0, whatever it left in the handle.
AddressHandle RegisterTag(const char* text)
{
    AddressTextRequest request;
    request.m_AddressText = text;
    request.m_Address.m_AddressKind = DM_TEXT_CONTROLLER_TAG;
    AddressHandle handle = 0;
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_READING);
    const LRESULT answer =
        Send(WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
    // Left before the answer is judged, so a text that fails to parse does not leave the reading
    // scope entered.
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_READING);
    return answer == 0 ? 0 : handle;
}

// Opens the file anew on each call, so the result is what was saved to disk. The bracketed texts
// can't equal a count, and a failed comparison shows which step found nothing.
std::string UsedOfSpeed(const std::string& file)
{
    CXml document;
    if (!document.Open(file.c_str()))
        return "(no file)";
    CXmlNodePtr element = document.SelectSingleNode("//Scope[@id='Controller']/Device[@Tag='Speed']");
    // The returned string is built within this one expression, while a temporary from GetAttribute
    // is still alive.
    return element->IsEmpty() ? "(no element)" : static_cast<LPCSTR>(element->GetAttribute("Used"));
}
} // namespace

TEST(SevaNativeTagProject, HostFilesAreMadeLoadedSearchedCountedAndRewritten)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder project;
    // The answerer holds the folder by reference, so the folder is declared first and outlives
    // this window.
    RecordingWindow projectManager([&](UINT message, WPARAM wParam, LPARAM lParam)
                                   { return NativeTagProject(project.Path(), message, wParam, lParam); });
    // Registered before the libraries load, so that their requests to this slot find an answer
    // from the start.
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projectManager.Handle());
    {
        ComponentLibraries libraries(DeviceManagerAndSerializer(), InstallationFolder().c_str());
        ASSERT_TRUE(libraries.Load());
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\LogixTag.def").c_str();
        ASSERT_EQ(Send(WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        int32_t kind = 2;
        CString base = project.File("Line").c_str();
        // The base has no extension; the host file's name, Line.Host1.tag, is built on it.
        Send(WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&kind), reinterpret_cast<LPARAM>(&base));
        const std::string hostFile = project.File("Line.Host1.tag");
        ASSERT_NE(::GetFileAttributesA(hostFile.c_str()), INVALID_FILE_ATTRIBUTES) << "made by the serializer";
        {
            // The inner block closes this document before the reload reads the file.
            CXml file; // the tag editor's change
            ASSERT_TRUE(file.Open(hostFile.c_str()));
            CXmlNodePtr scope = file.GetRoot()->NewChild("Scope");
            scope->SetAttribute("id", "Controller");
            CXmlNodePtr tag = scope->NewChild("Device");
            // Only the first pair spells out its type, since bare braces give the list nothing to
            // deduce it from. Used starts at "0", so the later "1" can only come from counting.
            for (const auto& [name, value] : {std::pair<const char*, const char*>{"Tag", "Speed"}, {"DataType", "DINT"},
                                              {"Comment", ""}, {"Used", "0"}, {"Dim", ""}})
                tag->SetAttribute(name, value);
            ASSERT_TRUE(file.Save());
        }
        // The host's name and its file's name, joined by a bar.
        CString report = "Host1|Line.Host1.tag";
        Send(WM_DM_RELOAD_HOST_TAG_FILE, reinterpret_cast<WPARAM>(&report));

        // The leading 1 is the host number, which this project writes before its tags.
        const AddressHandle speed = RegisterTag("1:Speed");
        ASSERT_NE(speed, 0u) << "searched in the reloaded file";
        // The same record is added and then removed, so the count goes from 0 to 1 and back to 0.
        ReferenceUse use{4, 9, 3, 2};
        Send(WM_DM_ADD_ADDRESS_USE, speed, reinterpret_cast<LPARAM>(&use));
        EXPECT_EQ(UsedOfSpeed(hostFile), "1") << "counted into the file by the serializer";
        Send(WM_DM_REMOVE_ADDRESS_USE, speed, reinterpret_cast<LPARAM>(&use));
        EXPECT_EQ(UsedOfSpeed(hostFile), "0") << "rewritten by the device manager";
    }
    // Cleared after the libraries are gone but while the window still exists, so the slot doesn't
    // keep a destroyed window.
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
}
