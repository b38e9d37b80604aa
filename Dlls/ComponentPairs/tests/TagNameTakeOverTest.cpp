// The installed device manager with both installed serializers: a tag named in the device manager is
// written to the plain tag file by the format-4.10 serializer, read through it in a take-over that has
// the current serializer write the file again, and read by the current serializer in a second
// take-over. Each take-over starts from a device manager loaded afresh, as a project opened in a new
// session does, and the tag keeps its name and comment all the way, in either address notation.
#include "InstalledPair.h"

#include <ostream>
#include <string>
#include <vector>

#include "CXml.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "TempFolder.h"

namespace TagNameTakeOverTests
{
const char kDeviceManager[] = "Seva\\SevaDeviceManager.dll";
const char kProjectName[] = "Line4";
// The take-over modes: read by the serializer of the project's own format (slot 5), or by the current one.
constexpr int32_t kOlderSerializerReads = 1;
constexpr int32_t kCurrentSerializerReads = 0;

// A file register as the user types it under the project's setting A (1: the structured notation of
// the device's address format, "R 5:12" for "R 00512"), and the name each serializer's tag file gives
// it: under setting 1 the plain text of the address, which only the current format pads to the
// device's digits.
struct Notation
{
    int32_t settingA;
    const char* typed;
    const char* olderName;
    const char* currentName;
};

std::ostream& operator<<(std::ostream& out, const Notation& notation)
{
    return out << "setting A " << notation.settingA << ", \"" << notation.typed << "\"";
}

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// A tag as the tag file stores it: its element's three attributes.
struct StoredTag
{
    std::string name;
    std::string tag;
    std::string comment;
    bool operator==(const StoredTag& other) const
    {
        return name == other.name && tag == other.tag && comment == other.comment;
    }
};

std::ostream& operator<<(std::ostream& out, const StoredTag& tag)
{
    return out << "{Name \"" << tag.name << "\", Tag \"" << tag.tag << "\", Comment \"" << tag.comment
               << "\"}";
}

CString AskDeviceManager(UINT message, uint32_t handle)
{
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, message, handle, Ptr(&text));
    return text;
}

class TagNameTakeOver : public InstalledPair, public ::testing::WithParamInterface<Notation>
{
protected:
    void SetUp() override
    {
        Stand(SLOT_PROJECT_MANAGER, m_projects);
        Stand(SLOT_HUB, m_hub);
        Load({kDeviceManager, "Seva\\SevaSerialization.dll", "Rask\\RaskSerialization_410.dll"});
        OpenDeviceType();
    }

    // The browser's edit of the address's tag name and comment, handed over as the browser does.
    static void Name(uint32_t handle, const char* tag, const char* comment)
    {
        DeviceBrowserRequest edit;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FILL_BROWSER_REQUEST, 0, Ptr(&edit));
        for (INT_PTR i = 0; i < edit.m_Addresses.GetSize(); ++i)
        {
            auto& entry = *static_cast<BrowserAddressEntry*>(edit.m_Addresses[i]);
            if (entry.m_Handle != handle)
                continue;
            entry.m_StateBits = BrowserAddressEntry::kTextsEdited;
            entry.m_TagName = tag;
            entry.m_Comment = comment;
        }
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_APPLY_BROWSER_EDITS, 0, Ptr(&edit));
    }

    // A device manager loaded afresh takes the project's device data over in the mode.
    void TakeOverAfresh(int32_t mode)
    {
        Reload(kDeviceManager);
        OpenDeviceType();
        DeviceFileRecord held;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_COLLECT_DEVICE_DATA, 0, Ptr(&held));
        ASSERT_EQ(held.m_Addresses.GetSize(), 0) << "the device manager starts empty";
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_TAKEOVER_MODE, 0, Ptr(&mode));
        EXPECT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0), 1) << "mode " << mode;
    }

    // Every tag of the project's plain tag file, in the file's order.
    std::vector<StoredTag> StoredTags() const
    {
        CXml document;
        std::vector<StoredTag> tags;
        if (!document.Open(
                m_project.File(std::string(kProjectName) + static_cast<LPCSTR>(m_tagFileName)).c_str()))
            return tags;
        CXmlNodesPtr devices = document.SelectNodes("/TagInfo/Device");
        for (long i = 0; i < devices->GetCount(); ++i)
        {
            CXmlNodePtr device = devices->GetItem(static_cast<int>(i));
            tags.push_back({static_cast<LPCSTR>(device->GetAttribute("Name", "")),
                            static_cast<LPCSTR>(device->GetAttribute("Tag", "")),
                            static_cast<LPCSTR>(device->GetAttribute("Comment", ""))});
        }
        return tags;
    }

    TempFolder m_project;
    CString m_tagFileName = ".host1.tag";

private:
    LRESULT AnswerProject(UINT message, LPARAM lParam) const
    {
        if (message == WM_PM_GET_PROJECT_FOLDER)
            *reinterpret_cast<CString*>(lParam) = m_project.Path().c_str();
        else if (message == WM_PM_GET_PROJECT_NAME)
            *reinterpret_cast<CString*>(lParam) = kProjectName;
        else if (message == WM_PM_GET_PROJECT_SETTING_A)
            *reinterpret_cast<int32_t*>(lParam) = GetParam().settingA;
        else
            return 0;
        return 1;
    }
    // The hub keeps the tag file's name the serializers find in the folder.
    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_HUB_GET_TAG_FILE_NAME)
            *reinterpret_cast<CString*>(wParam) = m_tagFileName;
        else if (message == WM_HUB_SET_TAG_FILE_NAME)
            m_tagFileName = *reinterpret_cast<const CString*>(wParam);
        else
            return ToProcessHub(message, wParam, lParam);
        return 1;
    }

    RecordingWindow m_projects{[this](UINT message, WPARAM, LPARAM lParam)
                               { return AnswerProject(message, lParam); }};
    RecordingWindow m_hub{[this](UINT message, WPARAM wParam, LPARAM lParam)
                          { return AnswerHub(message, wParam, lParam); }};
};

TEST_P(TagNameTakeOver, ATagKeepsItsNameAndCommentThroughBothSerializers)
{
    const Notation& notation = GetParam();
    const char* const typed = notation.typed;
    const uint32_t named = RegisterAddress(typed);
    ASSERT_NE(named, 0u);
    ReferenceUse use{4, 1, 0, 0}; // a use of settings area 4
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_ADDRESS_USE, named, Ptr(&use));
    Name(named, "Pump", "Main pump");
    ASSERT_STREQ(AskDeviceManager(WM_DM_GET_TAG_NAME, named), "Pump");
    // The file is written before the pack, which needs an archive this pair does not load.
    SendToSlot(SLOT_SERIALIZER, WM_SER_PACK_TAG_FILES, 0, 0);
    EXPECT_EQ(StoredTags(), (std::vector<StoredTag>{{notation.olderName, "Pump", "Main pump"}}))
        << "written by the 4.10 serializer";

    ASSERT_NO_FATAL_FAILURE(TakeOverAfresh(kOlderSerializerReads));
    const uint32_t readByOlder = RegisterAddress(typed);
    EXPECT_STREQ(AskDeviceManager(WM_DM_GET_TAG_NAME, readByOlder), "Pump") << "read by the 4.10 serializer";
    EXPECT_STREQ(AskDeviceManager(WM_DM_GET_ADDRESS_COMMENT, readByOlder), "Main pump");
    EXPECT_EQ(StoredTags(), (std::vector<StoredTag>{{notation.currentName, "Pump", "Main pump"}}))
        << "written again by the current serializer";

    ASSERT_NO_FATAL_FAILURE(TakeOverAfresh(kCurrentSerializerReads));
    const uint32_t readByCurrent = RegisterAddress(typed);
    EXPECT_STREQ(AskDeviceManager(WM_DM_GET_TAG_NAME, readByCurrent), "Pump")
        << "read by the current serializer";
    EXPECT_STREQ(AskDeviceManager(WM_DM_GET_ADDRESS_COMMENT, readByCurrent), "Main pump");
}

INSTANTIATE_TEST_SUITE_P(SettingA, TagNameTakeOver,
                         ::testing::Values(Notation{0, "R512", "R 00512", "R 00512"},
                                           Notation{1, "R 5:12", "R 512", "R 00512"}));
} // namespace TagNameTakeOverTests
