/*
 * Turns the callback of `send` into a wait, through a shared slot that outlives the routine if it
 * is stopped early.
 */
#include "game/online/Fetch.h"

namespace morqi {

Routine fetch(Http& http, HttpRequest request, HttpReply& reply) {
    const auto arrived = std::make_shared<std::optional<HttpReply>>();
    http.send(std::move(request), [arrived](HttpReply answer) { *arrived = std::move(answer); });
    while (!*arrived)
        co_await nextFrame();
    reply = std::move(**arrived);
}

} // namespace morqi
