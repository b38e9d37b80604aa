// What one build of the serializer is: the slot its window registers in and its request table, the
// window's message map. A format version or a series that renumbers or drops a request is another table
// over the same handlers; the window asks the table, never the build. A row names a member of the
// window, or a format's own worker, a free function over the window, where that format's work differs.
#pragma once
#include <windows.h>

#include <cstdint>

class CSerializerWnd;
struct FormatProfile;

using SerializerHandler = LRESULT (CSerializerWnd::*)(WPARAM wParam, LPARAM lParam);
using SerializerWorker = LRESULT (*)(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);

struct SerializerRequest
{
    UINT number;
    SerializerHandler handler;
    SerializerWorker worker = nullptr; // used when handler is null
};

// One component told of a stored screen (request 1025) and the message it is told with.
struct SavedScreenAnnouncement
{
    int slot;
    UINT message;
};

// What the screen requests tell the other components besides the saved-screen announcements. The
// oldest formats hand a loaded screen's objects over without the bracket of the device, script,
// message, representation and picture managers, tell the user manager of no screen, and have a quiet
// load of their own instead of the load's mode 7.
struct ScreenRequestRules
{
    bool handOverBracket = true;
    bool tellsUserManager = true;
    bool modeSevenLoadsQuietly = true;
    // The script manager's bracket around the hand-over of a loaded screen.
    bool tellsScriptManager = true;
};

struct SerializerBuild
{
    const char* name; // "Seva 4.70"
    int slot;
    const SerializerRequest* requests;
    int32_t requestCount;
    // Who is told of a stored screen, in this order; none given: the window's own list.
    const SavedScreenAnnouncement* savedAnnouncements = nullptr;
    int32_t savedAnnouncementCount = 0;
    // The profile whose request table this is; none given: the format-4.70 profile of the Seva series.
    const FormatProfile* profile = nullptr;
    ScreenRequestRules screenRules = {};
};
