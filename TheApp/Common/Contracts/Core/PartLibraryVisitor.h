// The lParam of WM_CORE_PASS_TO_MAIN_FRAME (1097): the core hands it to the main frame, which calls
// Visit with its part library. The library stays the frame's; the visitor keeps no pointer to it
// after the call.
#pragma once

class PartLibrary;

class PartLibraryVisitor
{
public:
    virtual ~PartLibraryVisitor() = default;
    virtual void Visit(PartLibrary* library) = 0;
};
