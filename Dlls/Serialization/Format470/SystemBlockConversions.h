// The project settings in the system blocks that the binary project files of both formats store
// alike, and the message format the message manager keeps there. A format's own fields of a block
// (and whether it clears the block's other bits first) stay with its project file.
#pragma once
#include "Format470/ProjectFileAddress.h"
#include "Format470/ProjectFileBlocks.h"

class ProjectSettings;

namespace SystemBlockConversions
{
// How the first system block stores option 34 and its address: with the address and option 34's bit 6
// as the value 64, or (format 3.10) without the address and option 34 as a plain flag, bit 6 as the
// settings hold it.
enum class FirstBlockForm
{
    WithAddress,
    PlainFlag,
};

// The first system block; the address of option 52 is stored apart from it.
void Save(SystemBlock1& block, TagRefSpec& address56, const ProjectSettings& settings,
          const SerializerSeries& series, FirstBlockForm form = FirstBlockForm::WithAddress);
void Load(const SystemBlock1& block, const TagRefSpec& address56, ProjectSettings& settings,
          const SerializerSeries& series, FirstBlockForm form = FirstBlockForm::WithAddress);

// The third system block; its address is stored with the format's bit mode.
void Save(SystemBlock3& block, ProjectFileAddress::Bits bits, const ProjectSettings& settings,
          const SerializerSeries& series);
void Load(const SystemBlock3& block, ProjectFileAddress::Bits bits, ProjectSettings& settings,
          const SerializerSeries& series);

// The message manager's language list, whose address the series' row stores: asked for when saving, handed
// back after a read.
void MessageFormatFromManager(MessageFormatBlock& block, const SerializerSeries& series);
void MessageFormatToManager(const MessageFormatBlock& block, const SerializerSeries& series);
} // namespace SystemBlockConversions
