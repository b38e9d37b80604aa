#include "Frame/CEditorToolBoxPages.h"

#include "SeriesTable.h"

const ToolBoxPage* ToolBoxPageOf(int page, int model)
{
    const CoreFrameSeries& frame = CoreSeries().frame;
    if (page < 0 || page >= frame.toolBoxPageCount)
        return nullptr;
    for (int32_t index = 0; index < frame.modelPageCount; ++index)
    {
        const ToolBoxModelPage& form = frame.modelPages[index];
        if (form.page == page && form.model == model)
            return form.form;
    }
    return frame.toolBoxPages[page];
}

bool ToolBoxPagesDependOnModel()
{
    return CoreSeries().frame.modelPageCount > 0;
}

bool ToolBoxPageDependsOnModel(int page)
{
    const CoreFrameSeries& frame = CoreSeries().frame;
    for (int32_t index = 0; index < frame.modelPageCount; ++index)
        if (frame.modelPages[index].page == page)
            return true;
    return false;
}
