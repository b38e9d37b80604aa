// The settings' port entries follow the panel's ports: the communication settings file reads a port's
// values into the entry of its kind and writes them from it, and a project whose entries name no
// kind would take none of them.
#pragma once

class ProjectSettings;

namespace PortEntryKinds
{
// Each port of the settings' port list (the project database's template) that has no entry of its
// kind gets the first free one (kind -1); entries already named keep their values.
void Give(ProjectSettings& settings);
} // namespace PortEntryKinds
