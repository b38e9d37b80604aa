// The installed Seva core, "PLUGINS\SevaCore.dll", loaded as the main program loads it: while it is
// held its host window answers in SLOT_CORE what the components ask the core during an open (the
// workspace's values, the pattern codes, the view flag). Its own project start is not run here: it
// makes the program's document templates and opens the project file, which the benchmark times
// apart. So the benchmark sends what that start sends the components, in its order.
#pragma once
#include <windows.h>

#include <string>

class ProjectSettings;

class InstalledSevaCore
{
public:
    // The installation folder, with a trailing backslash.
    explicit InstalledSevaCore(const std::string& folder);
    ~InstalledSevaCore();
    InstalledSevaCore(const InstalledSevaCore&) = delete;
    InstalledSevaCore& operator=(const InstalledSevaCore&) = delete;

    bool IsLoaded() const { return m_core != nullptr; }

    // The core's project start from the loaded libraries on: PrepareComponents, then the project
    // manager's 1028 with the operation. The answer of the first step that fails, else 1028's.
    LRESULT ConfigureComponents(WPARAM operation, ProjectSettings& settings) const;
    // The start's steps before 1028: the model's font settings, the installed and the user's
    // part-design libraries, the kinds' designs reset. 1 when every step answered 1.
    LRESULT PrepareComponents() const;

private:
    HINSTANCE m_core = nullptr;
};
