#pragma once
// What the service and the site answer.

#include <string>

namespace morqi::server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    TooLarge = 413,
    TooManyRequests = 429,
    ServerError = 500,
    Unavailable = 503,
};

struct Reply {
    Status status = Status::Ok;
    std::string body;
    std::string type = "application/json";
};

} // namespace morqi::server
