#pragma once
// The connectivity check of the desktop: a plain HTTP GET of one address on a thread of its
// own. The device counts as online when the server answers with a status below 400; no
// answer in time (a connection or read timeout, a refused connection, an unknown host), an
// error status or an address this check cannot ask (anything but "http://host[:port][/path]")
// counts as offline. An empty address asks nobody and counts as online: the leaderboard is
// then the device's own, which is always there.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/ConnectivityCheck.h"

namespace engine {

// The parts of an "http://" address.
struct HttpAddress {
    std::string host;
    std::string port = "80";
    std::string path = "/";
};
// Empty, with `error` saying why, when `address` is not a plain HTTP address.
std::optional<HttpAddress> parseHttpAddress(std::string_view address, std::string& error);
// The status code of an HTTP response's first line ("HTTP/1.1 204 No Content"); empty when
// the line is not one.
std::optional<int> parseHttpStatus(std::string_view line);

class WebConnectivityCheck : public ConnectivityCheck {
public:
    // `timeout` bounds each step of a request (connecting, sending, each read).
    explicit WebConnectivityCheck(std::string address,
                                  std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // Stops the requests still running (a request still looking up its host's name finishes
    // that first) and waits for them.
    ~WebConnectivityCheck() override;
    WebConnectivityCheck(const WebConnectivityCheck&) = delete;
    WebConnectivityCheck& operator=(const WebConnectivityCheck&) = delete;

    std::shared_ptr<const ConnectivityResult> begin() override;

    const std::string& address() const { return address_; }

private:
    std::string address_;
    std::optional<HttpAddress> target_;
    std::chrono::milliseconds timeout_;
    // Set when the check goes; requests share it, so it outlives none of them.
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
    struct Request {
        std::thread thread;
        std::shared_ptr<ConnectivityResult> result;
    };
    std::vector<Request> requests_;
};

}  // namespace engine
