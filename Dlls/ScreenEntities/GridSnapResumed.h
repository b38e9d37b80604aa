// Lets the grid snap for the span of an operation when a drag has suspended it, and suspends it again
// at the end: records set by the serializers and figure copies land where the grid puts them.
#pragma once

class GridSnapResumed
{
public:
    // construction
    GridSnapResumed();
    ~GridSnapResumed();
    GridSnapResumed(const GridSnapResumed&) = delete;
    GridSnapResumed& operator=(const GridSnapResumed&) = delete;

private:
    bool m_resumed = false;
};
