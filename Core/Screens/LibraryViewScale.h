// Exchanges the main frame's view options (at a zoom of choice) into the screen-object library for
// the lifetime of the object, and the library's previous options back after it, so that the
// library converts and draws at this view's scale only inside the bracket.
#pragma once
#include "Records/Editor/EditorViewOptions.h"

class LibraryViewScale
{
public:
    // The main frame's options as they are.
    LibraryViewScale();
    // The main frame's options at the zoom.
    explicit LibraryViewScale(float zoom);
    ~LibraryViewScale();
    LibraryViewScale(const LibraryViewScale&) = delete;
    LibraryViewScale& operator=(const LibraryViewScale&) = delete;

private:
    void Exchange();

    EditorViewOptions m_options;
};
