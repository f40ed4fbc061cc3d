/*
 * Asks one HTTP address for a sign of life on a worker thread, so the caller gets a result object
 * at once and the answer arrives in it later. begin() puts a result into the shared Worker and
 * wakes serve(), which runs serverAnswers() outside the lock: look up the host, connect, send the
 * GET, read the status line. The mutex guards the results and the lookup flag, while `stopping` is
 * also read without it by the socket waits. The destructor joins or detaches the thread, so code
 * on that thread may use the Worker but not the check.
 */
#include "engine/platform/WebConnectivityCheck.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kScheme = "http://";
constexpr std::size_t kMaxStatusLine = 1024;

// Closes the socket when it goes.
class Socket {
public:
    // Takes over the descriptor. A failed ::socket() may be passed in as it is, since a negative
    // value is not closed.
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
    // The budget of a single wait, not of the whole request: every waitFor call starts it afresh.
    std::chrono::milliseconds timeout;
    const std::atomic<bool>& stopping;
};

// Sleeps in short polls so that `stopping` is noticed soon: a timeout of 120 ms becomes polls of
// roughly 50, 50 and 20 ms. False means timed out, stopping or failed.
bool waitFor(int fd, short events, const Asking& asking) {
    pollfd entry{fd, events, 0};
    auto deadline = std::chrono::steady_clock::now() + asking.timeout;
    // Relaxed order is enough because no other data is handed over through the flag.
    while (!asking.stopping.load(std::memory_order_relaxed)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        int ready = ::poll(&entry, 1, static_cast<int>(std::min(left, kPollSlice).count()));
        // An interrupted poll goes round again, and the time left is worked out anew from the
        // fixed deadline, so signals cannot stretch the wait.
        if (ready < 0 && errno != EINTR) return false;
        // A hang-up or error also counts as ready: the getsockopt, send or recv that follows then
        // reports what happened.
        if (ready > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
    }
    return false;
}

bool connectWithin(int fd, const addrinfo& to, const Asking& asking) {
    if (::connect(fd, to.ai_addr, to.ai_addrlen) == 0) return true;
    // On a non-blocking socket EINPROGRESS means the connection is still being made; other errors
    // are final for this address.
    if (errno != EINPROGRESS) return false;
    if (!waitFor(fd, POLLOUT, asking)) return false;
    // Becoming writable only says that the attempt has ended. SO_ERROR tells how: 0 for connected,
    // otherwise the error, such as a refusal.
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool sendAll(int fd, std::string_view data, const Asking& asking) {
    while (!data.empty()) {
        if (!waitFor(fd, POLLOUT, asking)) return false;
        // MSG_NOSIGNAL turns a write to a connection the server has closed into an error return
        // instead of a SIGPIPE, which would end the process by default.
        ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (sent <= 0) return false;
        // The kernel may take only part of the data: if 60 of 100 bytes went out, the next round
        // sends the remaining 40.
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// The response's first line, without its line end; empty when none came in time.
std::string readStatusLine(int fd, const Asking& asking) {
    std::string line;
    char buffer[256];
    // The limit is tested before each read, so a line of 1023 bytes may still grow by one full
    // buffer to 1279 before the loop gives up on it.
    while (line.size() < kMaxStatusLine) {
        if (!waitFor(fd, POLLIN, asking)) return {};
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // 0 means the server closed the connection; without a line end the text so far is dropped
        // as incomplete.
        if (got <= 0) break;
        line.append(buffer, static_cast<std::size_t>(got));
        // Searches everything gathered so far, since "\r" and "\n" may arrive in different reads.
        // Bytes after the line end are not used.
        if (std::size_t end = line.find("\r\n"); end != std::string::npos) return line.substr(0, end);
    }
    return {};
}

bool askStatus(int fd, const HttpAddress& target, const Asking& asking) {
    std::string request = "GET " + target.path + " HTTP/1.0\r\nHost: " + target.host +
                          "\r\nUser-Agent: splitfall\r\nConnection: close\r\n\r\n";
    if (!sendAll(fd, request, asking)) return false;
    std::optional<int> status = parseHttpStatus(readStatusLine(fd, asking));
    // Redirects are not followed but count as an answer: 204 and 302 give true, 404 and 503 false.
    // A missing or malformed status line leaves `status` empty and gives false too.
    return status && *status < 400;
}

}  // namespace

// What the check and its worker's thread share; the thread keeps it alive after the check goes.
struct WebConnectivityCheck::Worker {
    HttpAddress target;
    std::chrono::milliseconds timeout;
    HostLookup lookup;
    // Set under `mutex` so that serve() cannot miss it, yet atomic because waitFor reads it
    // without the lock.
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::condition_variable wake;
    // Guarded by `mutex`: the result the next request answers, the one the running request
    // answers, and whether that request is inside the host lookup.
    std::shared_ptr<ConnectivityResult> next;
    std::shared_ptr<ConnectivityResult> asking;
    bool resolving = false;
};

namespace {

using Worker = WebConnectivityCheck::Worker;

// Runs on the worker's thread: touches nothing but the worker and the socket. The host's name
// is looked up without a timeout of its own (the system resolver's applies).
bool serverAnswers(Worker& worker) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    {
        std::lock_guard lock(worker.mutex);
        // Testing `stopping` and setting `resolving` under one lock leaves the destructor two
        // cases: it sees a lookup under way and detaches, or this test sees the stop and no lookup
        // starts. Split apart, the destructor could join a thread that is just entering a long
        // lookup.
        if (worker.stopping) return false;
        worker.resolving = true;
    }
    int failed = worker.lookup(worker.target.host.c_str(), worker.target.port.c_str(), &hints, &found);
    {
        std::lock_guard lock(worker.mutex);
        worker.resolving = false;
    }
    if (failed != 0) return false;
    Asking asking{worker.timeout, worker.stopping};
    bool answered = false;
    for (addrinfo* a = found; a && !answered; a = a->ai_next) {
        // Non-blocking, so that connect, send and recv return at once and the sleeping is left to
        // waitFor.
        Socket socket(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        // Moves on to the host's next address, for instance from an unreachable IPv6 one to an
        // IPv4 one. Each attempt has the full timeout.
        if (socket.fd() < 0 || !connectWithin(socket.fd(), *a, asking)) continue;
        answered = askStatus(socket.fd(), worker.target, asking);
        break;  // a server reached that gave no good answer is an answer too
    }
    ::freeaddrinfo(found);
    return answered;
}

// The worker's thread: one request at a time until the check goes.
void serve(std::shared_ptr<Worker> worker) {
    std::unique_lock lock(worker->mutex);
    while (true) {
        // The condition is tested before sleeping, so a check begun while the last request ran is
        // picked up without another wake.
        worker->wake.wait(lock, [&] { return worker->stopping || worker->next; });
        if (worker->stopping) return;
        // Emptying `next` closes this request to newcomers. If A is running when B and C begin,
        // those two share a fresh `next` and are answered by the following request.
        worker->asking = std::exchange(worker->next, nullptr);
        // The network steps run unlocked; otherwise begin() and the destructor would block until
        // the request ended.
        lock.unlock();
        bool online = serverAnswers(*worker);
        lock.lock();
        worker->asking->finish(online);
        worker->asking.reset();
    }
}

// Refuses empty text and signs, so the from_chars calls that follow it have at least one digit to
// read.
bool isDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

constexpr std::size_t kMaxHostName = 253;

// A name or an IPv4 address: letters, digits, '-' and '.', as the resolver takes them.
bool isHostName(std::string_view host) {
    if (host.size() > kMaxHostName) return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

bool isIpv6(std::string_view host) {
    in6_addr parsed{};
    // INET6_ADDRSTRLEN counts the closing NUL, so a text of that length is already too long.
    if (host.empty() || host.size() >= INET6_ADDRSTRLEN) return false;
    return ::inet_pton(AF_INET6, std::string(host).c_str(), &parsed) == 1;
}

bool isPort(std::string_view port) {
    int number = 0;
    // Five digits at most keep the value within an int. "65536" passes here and fails the range
    // below; "0" fails there as well.
    if (!isDigits(port) || port.size() > 5) return false;
    std::from_chars(port.data(), port.data() + port.size(), number);
    return number >= 1 && number <= 65535;
}

}  // namespace

// Splits at the first '/', then separates host and port, and checks each part before it goes into
// the result. `error` is written only on refusal.
std::optional<HttpAddress> parseHttpAddress(std::string_view address, std::string& error) {
    auto refuse = [&error](std::string why) {
        error = std::move(why);
        return std::nullopt;
    };
    if (!address.starts_with(kScheme)) return refuse("only plain \"http://\" addresses can be checked");
    std::string_view rest = address.substr(kScheme.size());
    std::size_t slash = rest.find('/');
    // Without a slash the whole rest is the authority and the path keeps its default "/".
    // "example.com:8080/ping" splits into "example.com:8080" and "/ping".
    std::string_view authority = rest.substr(0, slash);
    HttpAddress out;
    if (slash != std::string_view::npos) out.path = std::string(rest.substr(slash));
    if (authority.find('@') != std::string_view::npos) {
        return refuse("the address may not hold a user name or password (\"user@\"): the check sends none");
    }
    std::string_view host = authority;
    std::string_view port;
    bool hasPort = false;
    // An IPv6 address holds colons itself, so the port's colon is looked for only after the
    // bracket: "[::1]:8080" gives host "::1" and port "8080".
    if (authority.starts_with('[')) {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return refuse("the host's \"[\" has no \"]\"");
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) return refuse("only a port may follow the host's \"]\"");
        if (!after.empty()) {
            hasPort = true;
            port = after.substr(1);
        }
        if (!isIpv6(host)) return refuse("the host in brackets must be an IPv6 address");
    } else {
        // Splits at the last colon. An IPv6 address without brackets, such as "::1", leaves ":" as
        // its host and is refused by isHostName.
        std::size_t colon = authority.rfind(':');
        if (colon != std::string_view::npos) {
            hasPort = true;
            port = authority.substr(colon + 1);
            host = authority.substr(0, colon);
        }
        // Needs its own test because isHostName accepts an empty text.
        if (host.empty()) return refuse("the address names no host");
        if (!isHostName(host)) {
            return refuse("the host may hold only letters, digits, \"-\" and \".\" (an IPv6 address goes in "
                          "brackets), up to " +
                          std::to_string(kMaxHostName) + " characters");
        }
    }
    // Goes by the colon, not by the port's text, so "host:" with nothing after it is refused
    // rather than given port 80.
    if (hasPort) {
        if (!isPort(port)) return refuse("the port must be a number from 1 to 65535");
        out.port = std::string(port);
    }
    for (char c : out.path) {
        // The path is pasted into the request line, which a blank or line end would break apart.
        // The cast keeps bytes from 0x80 up, which may be negative as char, from counting as
        // control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) {
            return refuse("the path may not hold blanks or control characters");
        }
    }
    out.host = std::string(host);
    return out;
}

std::optional<int> parseHttpStatus(std::string_view line) {
    if (!line.starts_with("HTTP/")) return std::nullopt;
    std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    std::string_view code = line.substr(blank + 1, 3);
    if (code.size() != 3 || !isDigits(code)) return std::nullopt;
    // The code must end after three digits. In "HTTP/1.1 204 No Content" the blank is at 8, the
    // code at 9 to 11 and a space at 12; "HTTP/1.1 2045" is refused, while a line ending right
    // after 204 is accepted.
    if (line.size() > blank + 4 && line[blank + 4] != ' ') return std::nullopt;
    int status = 0;
    std::from_chars(code.data(), code.data() + code.size(), status);
    return status;
}

WebConnectivityCheck::WebConnectivityCheck(std::string address, std::chrono::milliseconds timeout,
                                           HostLookup lookup)
    : address_(std::move(address)) {
    // Without a worker, begin() answers by itself, and tells this case from an unusable address by
    // whether `address_` is empty.
    if (address_.empty()) return;
    std::string error;
    target_ = parseHttpAddress(address_, error);
    if (!target_) {
        Log::warning("The connectivity check address '" + address_ + "' cannot be used: " + error +
                     "; the device counts as offline.");
        return;
    }
    worker_ = std::make_shared<Worker>();
    // The worker gets its own copies, since a detached thread may need them after the check is
    // gone.
    worker_->target = *target_;
    worker_->timeout = timeout;
    worker_->lookup = lookup ? std::move(lookup) : HostLookup(::getaddrinfo);
}

WebConnectivityCheck::~WebConnectivityCheck() {
    // No thread means begin() never queued a request, so no result is left open.
    if (!thread_.joinable()) return;
    bool resolving = false;
    std::shared_ptr<ConnectivityResult> asking;
    std::shared_ptr<ConnectivityResult> next;
    {
        std::lock_guard lock(worker_->mutex);
        // Set under the lock: otherwise the worker could test its condition, miss the change and
        // go to sleep after the notify, and the join would never return.
        worker_->stopping = true;
        resolving = worker_->resolving;
        asking = worker_->asking;
        next = std::exchange(worker_->next, nullptr);
    }
    worker_->wake.notify_all();
    // Any other step gives up within a poll slice; a lookup does not, so quitting does not wait
    // for one.
    if (resolving) {
        thread_.detach();
    } else {
        thread_.join();
    }
    // The worker also calls finish on this result when its request ends, so finish has to bear a
    // second call.
    if (asking) asking->finish(false);
    if (next) next->finish(false);
}

std::shared_ptr<const ConnectivityResult> WebConnectivityCheck::begin() {
    if (!worker_) {
        auto result = std::make_shared<ConnectivityResult>();
        result->finish(address_.empty());
        return result;
    }
    // The thread starts with the first check. `thread_` is not guarded by the mutex, so begin()
    // and the destructor must not run at the same time on different threads.
    if (!thread_.joinable()) thread_ = std::thread(serve, worker_);
    std::shared_ptr<ConnectivityResult> result;
    {
        std::lock_guard lock(worker_->mutex);
        if (!worker_->next) worker_->next = std::make_shared<ConnectivityResult>();
        result = worker_->next;
    }
    worker_->wake.notify_one();
    return result;
}

}  // namespace engine
