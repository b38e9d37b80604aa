/*
 * Gives the request its destructor and a virtual copy that is plain member-wise assignment.
 */
#include "Contracts/DeviceManager/AddressTextRequest.h"

AddressTextRequest::~AddressTextRequest() = default;

AddressTextRequest& AddressTextRequest::CopyFrom(const AddressTextRequest& source)
{
    return *this = source;
}
