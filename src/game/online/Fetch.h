#pragma once
// A request as a routine sees it.

#include "engine/Routine.h"
#include "platform/Http.h"

namespace morqi {

/// Sends the request and ends in the first frame after its reply has come:
/// `HttpReply reply; co_await fetch(services.http, request, reply);`. If the routine is stopped meanwhile,
/// the reply is dropped. Give the request a name: GCC 12 frees one that is braced inside a `co_await` twice.
Routine fetch(Http& http, HttpRequest request, HttpReply& reply);

} // namespace morqi
