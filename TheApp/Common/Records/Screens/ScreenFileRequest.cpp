/*
 * Copies by assignment, so the value map merges rather than being replaced.
 */
#include "Records/Screens/ScreenFileRequest.h"

ScreenFileRequest::~ScreenFileRequest() = default;

ScreenFileRequest& ScreenFileRequest::CopyFrom(const ScreenFileRequest& source)
{
    return *this = source;
}
