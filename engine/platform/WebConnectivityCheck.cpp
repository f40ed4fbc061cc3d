#include "engine/platform/WebConnectivityCheck.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kScheme = "http://";
constexpr std::size_t kMaxStatusLine = 1024;

// Closes the socket when it goes.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// How long one poll may sleep before it looks whether the check is being torn down.
constexpr std::chrono::milliseconds kPollSlice{50};

// A request's own state: its socket waits give up early once `stopping` is set.
struct Asking {
    std::chrono::milliseconds timeout;
    const std::atomic<bool>& stopping;
};

bool waitFor(int fd, short events, const Asking& asking) {
    pollfd entry{fd, events, 0};
    auto deadline = std::chrono::steady_clock::now() + asking.timeout;
    while (!asking.stopping.load(std::memory_order_relaxed)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        int ready = ::poll(&entry, 1, static_cast<int>(std::min(left, kPollSlice).count()));
        if (ready < 0 && errno != EINTR) return false;
        if (ready > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
    }
    return false;
}

bool connectWithin(int fd, const addrinfo& to, const Asking& asking) {
    if (::connect(fd, to.ai_addr, to.ai_addrlen) == 0) return true;
    if (errno != EINPROGRESS) return false;
    if (!waitFor(fd, POLLOUT, asking)) return false;
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool sendAll(int fd, std::string_view data, const Asking& asking) {
    while (!data.empty()) {
        if (!waitFor(fd, POLLOUT, asking)) return false;
        ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (sent <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// The response's first line, without its line end; empty when none came in time.
std::string readStatusLine(int fd, const Asking& asking) {
    std::string line;
    char buffer[256];
    while (line.size() < kMaxStatusLine) {
        if (!waitFor(fd, POLLIN, asking)) return {};
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;
        line.append(buffer, static_cast<std::size_t>(got));
        if (std::size_t end = line.find("\r\n"); end != std::string::npos) return line.substr(0, end);
    }
    return {};
}

bool askStatus(int fd, const HttpAddress& target, const Asking& asking) {
    std::string request = "GET " + target.path + " HTTP/1.0\r\nHost: " + target.host +
                          "\r\nUser-Agent: splitfall\r\nConnection: close\r\n\r\n";
    if (!sendAll(fd, request, asking)) return false;
    std::optional<int> status = parseHttpStatus(readStatusLine(fd, asking));
    return status && *status < 400;
}

// Runs on the request's own thread: touches nothing but its arguments and the socket. The
// host's name is looked up without a timeout of its own (the system resolver's applies).
bool serverAnswers(const HttpAddress& target, const Asking& asking) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(target.host.c_str(), target.port.c_str(), &hints, &found) != 0) return false;
    bool answered = false;
    for (addrinfo* a = found; a && !answered; a = a->ai_next) {
        Socket socket(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (socket.fd() < 0 || !connectWithin(socket.fd(), *a, asking)) continue;
        answered = askStatus(socket.fd(), target, asking);
        break;  // a server reached that gave no good answer is an answer too
    }
    ::freeaddrinfo(found);
    return answered;
}

bool isDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::optional<HttpAddress> parseHttpAddress(std::string_view address, std::string& error) {
    if (!address.starts_with(kScheme)) {
        error = "only plain \"http://\" addresses can be checked";
        return std::nullopt;
    }
    std::string_view rest = address.substr(kScheme.size());
    std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    HttpAddress out;
    if (slash != std::string_view::npos) out.path = std::string(rest.substr(slash));
    std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        if (!isDigits(port) || port.size() > 5) {
            error = "the port must be a number";
            return std::nullopt;
        }
        out.port = std::string(port);
        authority = authority.substr(0, colon);
    }
    if (authority.size() > 2 && authority.front() == '[' && authority.back() == ']') {
        authority = authority.substr(1, authority.size() - 2);
    }
    if (authority.empty()) {
        error = "the address names no host";
        return std::nullopt;
    }
    for (char c : out.path) {
        if (static_cast<unsigned char>(c) <= ' ') {
            error = "the path may not hold blanks or control characters";
            return std::nullopt;
        }
    }
    out.host = std::string(authority);
    return out;
}

std::optional<int> parseHttpStatus(std::string_view line) {
    if (!line.starts_with("HTTP/")) return std::nullopt;
    std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    std::string_view code = line.substr(blank + 1, 3);
    if (code.size() != 3 || !isDigits(code)) return std::nullopt;
    if (line.size() > blank + 4 && line[blank + 4] != ' ') return std::nullopt;
    int status = 0;
    std::from_chars(code.data(), code.data() + code.size(), status);
    return status;
}

WebConnectivityCheck::WebConnectivityCheck(std::string address, std::chrono::milliseconds timeout)
    : address_(std::move(address)), timeout_(timeout) {
    if (address_.empty()) return;
    std::string error;
    target_ = parseHttpAddress(address_, error);
    if (!target_) {
        Log::warning("The connectivity check address '" + address_ + "' cannot be used: " + error +
                     "; the device counts as offline.");
    }
}

WebConnectivityCheck::~WebConnectivityCheck() {
    stopping_->store(true);
    for (Request& request : requests_) request.thread.join();
}

std::shared_ptr<const ConnectivityResult> WebConnectivityCheck::begin() {
    auto result = std::make_shared<ConnectivityResult>();
    if (address_.empty() || !target_) {
        result->finish(address_.empty());
        return result;
    }
    // Requests that have answered are let go here, so the list stays short.
    std::erase_if(requests_, [](Request& request) {
        if (!request.result->done()) return false;
        request.thread.join();
        return true;
    });
    HttpAddress target = *target_;
    std::chrono::milliseconds timeout = timeout_;
    std::thread thread([target, timeout, result, stopping = stopping_] {
        result->finish(serverAnswers(target, Asking{timeout, *stopping}));
    });
    requests_.push_back({std::move(thread), result});
    return result;
}

}  // namespace engine
