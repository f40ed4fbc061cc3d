#pragma once
// The connectivity check of the desktop: a plain HTTP GET of one address on a worker thread
// of its own. The device counts as online when the server answers with a status below 400; no
// answer in time (a connection or read timeout, a refused connection, an unknown host), an
// error status or an address this check cannot ask (anything but "http://host[:port][/path]")
// counts as offline. An empty address asks nobody and counts as online: the leaderboard is
// then the device's own, which is always there.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/platform/ConnectivityCheck.h"

struct addrinfo;

namespace engine {

// The parts of an "http://" address.
struct HttpAddress {
    std::string host;
    std::string port = "80";
    std::string path = "/";
};
// Empty, with `error` saying why, when `address` is not a plain HTTP address: "http://", a
// host (a name or IPv4 address of letters, digits, '-' and '.', or an IPv6 address in
// brackets), an optional port from 1 to 65535 and a path without blanks; no user name.
std::optional<HttpAddress> parseHttpAddress(std::string_view address, std::string& error);
// The status code of an HTTP response's first line ("HTTP/1.1 204 No Content"); empty when
// the line is not one.
std::optional<int> parseHttpStatus(std::string_view line);

class WebConnectivityCheck : public ConnectivityCheck {
public:
    // Looks a host's addresses up as getaddrinfo does (0 and a list for freeaddrinfo, or an
    // error); the check's own is getaddrinfo.
    using HostLookup = std::function<int(const char* host, const char* port, const addrinfo* hints, addrinfo** found)>;

    // `timeout` bounds each step of a request (connecting, sending, each read).
    explicit WebConnectivityCheck(std::string address,
                                  std::chrono::milliseconds timeout = std::chrono::milliseconds(5000),
                                  HostLookup lookup = {});
    // Stops the request still running and finishes every result not yet answered as offline.
    // A request still looking up its host's name cannot be cut short, so its worker is let go
    // rather than waited for: it ends on its own once the lookup returns, touching nothing
    // but what it shares with the results.
    ~WebConnectivityCheck() override;
    WebConnectivityCheck(const WebConnectivityCheck&) = delete;
    WebConnectivityCheck& operator=(const WebConnectivityCheck&) = delete;

    // Every request runs on one worker, started with the first check, one at a time. A check
    // begun while a request runs is answered by the next one; checks begun before that next
    // one starts share its result, so at most one request waits.
    std::shared_ptr<const ConnectivityResult> begin() override;

    const std::string& address() const { return address_; }

    struct Worker;

private:
    std::string address_;
    std::optional<HttpAddress> target_;
    std::shared_ptr<Worker> worker_;  // shared with the worker's thread, which may outlive the check
    std::thread thread_;
};

}  // namespace engine
