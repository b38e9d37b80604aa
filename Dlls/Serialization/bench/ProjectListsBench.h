// The project-wide files of the serializer's benchmark project, each written and read through the
// serializer in SLOT_SERIALIZER and copied raw beside it: the screen list file of the benchmark's
// screens (1040, 1041) and the messages in their two banks with one use each (1037, 1036). The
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
