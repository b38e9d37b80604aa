// The project-wide files of the serializer's benchmark project, each written and read through the
// serializer in SLOT_SERIALIZER and copied raw beside it: the screen list file of the benchmark's
// screens (1040, 1041), the messages in their two banks with one use each (1037, 1036), the scripts,
// security groups and pictures, and the rebuild of the whole folder (1043). The
// project manager, message manager, project database and font manager are small windows in their
// slots. Each step prints one line.
#pragma once
#include <memory>
#include <string>
#include <vector>

class ScreenFileRequest;
class SlotTableProcess;

void RunScreenListBench(SlotTableProcess& process, const std::string& folder,
                        const std::vector<std::unique_ptr<ScreenFileRequest>>& screens);
void RunMessageBench(SlotTableProcess& process, const std::string& folder, int messages);
// The project's scripts (1062, 1061), security groups (1090, 1089) and picture library (written, then
// read through 1035), each with one use per screen; the files stay for the rebuild.
void RunProjectListsBench(SlotTableProcess& process, const std::string& folder, int screens);
// The rebuild (1043) of the folder the steps before left, beside a raw copy of its files; the folder's
// files are removed after it.
void RunRebuildBench(SlotTableProcess& process, const std::string& folder, int screens);
