// How a series numbers its requests to the picture manager. The one picture manager answers the
// contract's numbers; a sender of a series whose number means another request there turns its number
// into the contract message by these routes before it sends.
#pragma once
#include "MessageRoutes.h"

// The 4.10 numbering, where 1045 stores a transfer file's bitmap rows.
const MessageRoutes& RaskPictureManagerRoutes();
