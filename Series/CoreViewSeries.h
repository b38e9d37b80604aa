// What a series changes in the core's screen views and structure diagram: the undo codes a property
// dialog records for the composites the screen-object library names, and the diagram's container
// kinds with their images, and how far the button conversions reach.
#pragma once
#include <cstdint>

// The undo code recorded before the properties of a composite of the kind.
struct CompositeUndoRow
{
    int32_t compositeKind;
    uint32_t undoCode;
};

// A part that holds a list of target screens in the structure diagram, and its image in the trees.
struct DiagramContainerRow
{
    int32_t typeCode;
    int image;
};

struct CoreViewSeries
{
    // The small icons of a base-screen frame, a popup-screen frame and the frame of a new library
    // screen, from the current resources.
    UINT baseScreenIcon = 5039;
    UINT popupScreenIcon = 5040;
    UINT libraryScreenIcon = 5041;
    const CompositeUndoRow* compositeUndoCodes = nullptr;
    int32_t compositeUndoCodeCount = 0;
    const DiagramContainerRow* diagramContainers = nullptr;
    int32_t diagramContainerCount = 0;
    // The last of the button conversions from 32972 on that the view handles: 32976 (to a print
    // button) only where the series converts to one; a command past it reaches no handler.
    UINT lastButtonConversion = 32975;
    // The diagram's images come from the model-independent resources, whose 5033 and 5034 are the
    // diagram's, and the project model's resources are current again after: the older series' library
    // holds another picture under 5034 (the Tavo tool box's portrait graphs).
    bool diagramImagesModelIndependent = false;
    // The series' screens hold a video display. Where they do not (its screen-object library builds no
    // such part and its project files store none), the tool's placement is refused with the word a
    // screen kind without one gives, rather than ending with nothing placed and nothing said.
    bool placesVideoDisplay = true;
    // The models whose panels have a video display where only some of the series' models do (none
    // listed: every model): on any other the view arms no video-display tool and refuses to place one,
    // since the project file of such a model keeps none.
    const int32_t* videoDisplayModels = nullptr;
    int32_t videoDisplayModelCount = 0;
};

// True when the series names the models with a video display and this is not one of them.
inline bool ModelLacksVideoDisplay(const CoreViewSeries& views, int32_t model)
{
    for (int32_t index = 0; index < views.videoDisplayModelCount; ++index)
        if (views.videoDisplayModels[index] == model)
            return false;
    return views.videoDisplayModelCount > 0;
}

// True when the series names the model among those with a video display: the ribbon makes the rows
// of that model (the tool's entry, the movie settings) and an empty screen's menu is the one with the
// video display. A series that names none has no such rows or menu.
inline bool ModelNamedForVideoDisplay(const CoreViewSeries& views, int32_t model)
{
    for (int32_t index = 0; index < views.videoDisplayModelCount; ++index)
        if (views.videoDisplayModels[index] == model)
            return true;
    return false;
}
