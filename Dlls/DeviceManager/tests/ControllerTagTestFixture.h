// A native-tag project for the device manager: the data-type areas of "NativeTags.def" and host 1's
// tag file beside the project "Line" in a fresh folder, a tag editor (slot 28) that counts its notices
// and string resources (slot 15) that answer each message text with its number.
#pragma once

#include <memory>
#include <string>

#include "CXml.h"
#include "DeviceManagerFixture.h"
#include "TempFolder.h"

class ControllerTagTest : public DeviceManagerTest
{
protected:
    void SetUp() override;

    // Resolves a text as a controller tag through the validator; answers the validator's answer.
    LRESULT Resolve(const char* text, AddressTextRequest& request, int32_t usage = 0);
    // Registers a controller tag text (parse and register); answers the handle, 0 when refused.
    AddressHandle RegisterTag(const char* text);
    // The "Used" attribute and the number of children of that name of a tag element in host 1's
    // file as it is on disk now.
    std::string UsedOf(const char* scope, const char* tag);
    long ChildCount(const char* scope, const char* tag, const char* child);
    std::string HostFile() const { return m_project.File("Line.Host1.tag"); }

    TempFolder m_project;
    std::unique_ptr<SlotDouble> m_tagEditor;
    std::unique_ptr<SlotDouble> m_strings;
};

// Host 1's tag file: controller tags, one program scope and the damaged types the searches refuse.
extern const char kHostOneTags[];
