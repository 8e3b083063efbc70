/*
 * Starts a TestServer and creates a locker on it for each test, since the test library builds a
 * new fixture object every time. The helpers send typed requests through that server and hand back
 * the decoded replies. A test usually takes the complete request from anUpload(), changes what it
 * needs and passes it to upload(). Most calls use the fixture's own key, but receive() takes any
 * text, so that wrong keys can be tried.
 */
#pragma once
// A running server with one locker in it, and the calls of a game that holds its key.

#include "harness/TestServer.h"

#include <gmock/gmock.h>

namespace morqi {

class ServerTest : public testing::Test {
protected:
    using Prize = TestServer::Prize;
    using Upload = messages::UpdateLockers::Request;
    using Tickets = messages::confirmTicketPossessions::Response;

    Upload anUpload() const {
        return {.token = TestServer::kToken,
                .secret_key = TestServer::kSecretKey,
                .researcher_id = key,
                .MP = 700,
                .getGiftList = "0,0,0",
                .getOkimonoList = "0,0",
                .name = "Ada",
                .transfer_json = "{}",
                .is_wabi = 1};
    }
    auto upload(const Upload& request) const {
        return server.call<messages::UpdateLockers>(messages::path::uploadLocker, request);
    }
    auto receive(const std::string& typed) const {
        return server.call<messages::ReceivingLockers>(messages::path::receiveLocker,
                                                       {.researcher_id = typed});
    }
    auto checkGifts() const {
        return server.call<messages::ReceivingLockers>(messages::path::checkGifts, {.researcher_id = key});
    }
    Tickets countTickets() const {
        return server.call<messages::confirmTicketPossessions>(messages::path::countTickets,
                                                               {.researcher_id = key});
    }
    Tickets useTicket() const {
        return server.call<messages::confirmTicketPossessions>(messages::path::useTicket,
                                                               {.researcher_id = key});
    }

    TestServer server;
    // Must stay below `server`: members are initialised in the order of their declaration, and
    // creating the locker needs the server.
    const std::string key = server.createLocker("Ada");
};

} // namespace morqi
