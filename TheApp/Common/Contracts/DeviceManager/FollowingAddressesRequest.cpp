/*
 * Defines the destructor out of line; the listed entries belong to the request.
 */
#include "Contracts/DeviceManager/FollowingAddressesRequest.h"

FollowingAddressesRequest::~FollowingAddressesRequest() = default;
