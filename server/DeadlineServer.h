#pragma once
#include <httplib.h>

#include <chrono>

namespace lb {

// cpp-httplib bounds each read of a request, not the whole of it: a client sending a byte every
// few seconds would keep its thread for as long as it liked, and a few such clients would hold
// every thread, nor how many header lines come. This server reads its connections through a stream
// of its own, on which a request must arrive whole within `limit` of its first byte and within
// 64 KiB of headers, or its connection is closed. Waiting for the next request of a keep-alive
// connection, and writing answers, stay bounded as cpp-httplib does.
class DeadlineServer : public httplib::Server {
public:
    explicit DeadlineServer(std::chrono::milliseconds limit) : limit_(limit) {}

private:
    bool process_and_close_socket(socket_t sock) override;

    const std::chrono::milliseconds limit_;
};

}  // namespace lb
