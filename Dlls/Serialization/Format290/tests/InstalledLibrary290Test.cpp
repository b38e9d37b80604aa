// The installed "Mivo\MivoSerialization_290.dll" in slot 19 over the serializer tests' doubles: what its
// screen requests tell the other components, in their order. A library screen's save and load stand in
// the bracket of the device manager's scope, the picture manager's batch and the security component,
// which a load hands the library's group names (1047);
// a loaded screen's objects are handed over inside the managers' bracket with the representation batch
// (mode 1), in creation mode 7 without either (the quiet load); a saved screen is told to five
// components, the security component last.
#include "Screens290Fixture.h"

#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Goldens290.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"

namespace InstalledLibrary290Test
{
using Journal = std::vector<std::string>;

// A component double that notes every message it gets as "<name> <message>/<wParam>" and answers 1.
RecordingWindow::Script Noting(Journal& journal, const char* name)
{
    return [&journal, name](UINT message, WPARAM wParam, LPARAM) -> LRESULT
    {
        journal.push_back(std::string(name) + " " + std::to_string(message) + "/" + std::to_string(wParam));
        return 1;
    };
}
} // namespace InstalledLibrary290Test

using namespace InstalledLibrary290Test;

TEST_F(Screens290, TheInstalledLibrarysScreenRequestsTellTheComponentsInTheirOrder)
{
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Mivo\\MivoSerialization_290.dll").c_str());
    ASSERT_NE(library, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), m_window.GetSafeHwnd()) << "the installed window took slot 19";
    Journal journal;
    RecordingWindow devices(Noting(journal, "dm"));
    RecordingWindow messages(Noting(journal, "msg"));
    RecordingWindow scripts(Noting(journal, "script"));
    RecordingWindow representation(Noting(journal, "rep"));
    m_pictures.SetScript(Noting(journal, "pic"));
    m_users.SetScript(Noting(journal, "sec"));
    m_entities.m_window.SetScript(
        [&journal](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            if (message == WM_SE_SAVE_STATE)
                journal.push_back("se " + std::to_string(message) + "/0");
            return message == WM_SE_GET_TYPE_CODES || message == WM_SE_GET_RECORD_OF_ITEM || message == WM_SE_SAVE_STATE
                       ? 1
                       : 0;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, messages.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, scripts.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, representation.Handle());

    ScreenFileRequest request;
    Prepare(request, 2, "library.scr");
    FillLibrary(request);
    ASSERT_EQ(Save(&request), 1);
    const Journal saved = {"dm 1026/1",  "pic 1025/1", "sec 1048/1", "pic 1042/66", "pic 1052/66", "sec 1046/66",
                           "se 1051/0",  "dm 1089/0",  "msg 1039/0", "pic 1056/0",  "sec 1041/0",  "dm 1027/1",
                           "pic 1026/1", "sec 1049/1"};
    EXPECT_EQ(journal, saved);

    struct Case
    {
        int32_t kind;
        WPARAM mode;
        bool quiet;
        Journal expected;
    };
    // The device manager's reading scope (DM_SCOPE_READING) stands around every load but a library
    // screen's, whose bracket is that scope.
    const std::string reading = std::to_string(DM_SCOPE_READING);
    const std::string open = "dm 1026/" + reading, close = "dm 1027/" + reading;
    // The hand-over's bracket: the device manager's scope 7 and the managers' freezes around it.
    const Journal handOverOpen = {"dm 1026/7", "script 1055/0", "msg 1026/0", "rep 1028/0", "pic 1029/0", "dm 1060/0"};
    const Journal handOverClose = {"dm 1061/0", "pic 1030/0", "rep 1029/0", "msg 1027/0", "script 1056/0", "dm 1027/7"};
    auto join = [](std::initializer_list<Journal> parts)
    {
        Journal joined;
        for (const Journal& part : parts)
            joined.insert(joined.end(), part.begin(), part.end());
        return joined;
    };
    const Case loads[] = {
        {2, 1, false,
         join({{"dm 1026/1", "pic 1025/1", "sec 1048/1", "sec 1047/66", "rep 1025/1"}, handOverOpen, handOverClose,
               {"rep 1026/1", "dm 1027/1", "pic 1026/1", "sec 1049/1"}})},
        {0, 0, false, join({{open}, handOverOpen, handOverClose, {"sec 1041/0", close}})},
        {0, 1, true, {open, "rep 1025/1", "rep 1026/1", close}},
    };
    for (const Case& c : loads)
    {
        journal.clear();
        ScreenFileRequest loaded;
        PrepareStored(loaded, c.kind, "load.scr", c.kind == 2 ? golden290::LibraryScreen() : golden290::BaseScreen());
        FillLibrary(loaded);
        ASSERT_EQ(c.quiet ? LoadQuietly(&loaded, c.mode) : Load(&loaded, c.mode), 1) << c.kind << " " << c.mode;
        EXPECT_EQ(journal, c.expected) << c.kind << " " << c.mode;
    }
    AfxFreeLibrary(library);
}
