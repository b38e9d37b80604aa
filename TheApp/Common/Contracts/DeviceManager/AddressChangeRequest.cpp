/*
 * Defines the destructor out of line; the borrowed device entries are not deleted with it.
 */
#include "Contracts/DeviceManager/AddressChangeRequest.h"

AddressChangeRequest::~AddressChangeRequest() = default;
