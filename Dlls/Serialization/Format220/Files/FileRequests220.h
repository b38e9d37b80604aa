// The format-2.20 requests of the project folder's files, by the format's number: the pictures, the
// design side file, the message file, the project file, the screen list, the project conversion and
// "Device.dat". The request table (Format220/Serializer220Builds.cpp) takes these rows over the 2.00 ones.
#pragma once
#include <vector>

#include "Service/SerializerBuild.h"

namespace ser220
{
std::vector<SerializerRequest> FileRequests220();
} // namespace ser220
