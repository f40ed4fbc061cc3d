// The desktop's connectivity check against a small HTTP server on the loopback interface
// (never the network): which answers count as online, that a check runs off the main thread
// so frames go on while the server holds its answer, and how addresses and status lines read.
#include <gtest/gtest.h>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/LeaderboardService.h"
#include "engine/platform/OfflineLeaderboard.h"
#include "engine/platform/WebConnectivityCheck.h"
#include "services/LeaderboardGG.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

namespace {

using namespace std::chrono_literals;
using engine::ConnectivityResult;
using engine::WebConnectivityCheck;

// A one-connection HTTP server on 127.0.0.1: takes the request, waits until released, then
// writes `response` (nothing at all when it is empty) and closes.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string response) : response_(std::move(response)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        release();
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/generate_204"; }
    void release() {
        if (!released_) {
            released_ = true;
            go_.set_value();
        }
    }
    std::string request() { return request_.get_future().get(); }

private:
    void serve() {
        int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        std::string got;
        char buffer[512];
        while (got.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        request_.set_value(got);
        go_.get_future().wait();
        if (!response_.empty()) ::send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    std::string response_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::promise<void> go_;
    bool released_ = false;
    std::promise<std::string> request_;
};

// Waits on the wall clock (the request runs on its own thread) until the check has answered.
bool answered(const ConnectivityResult& result) {
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!result.done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    return result.done();
}

struct AnswerCase {
    const char* name;
    std::string response;  // empty: the server closes without a word
    bool online;
};

struct Answers : ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, CountAsOnlineOnlyWhenGood) {
    const AnswerCase& c = GetParam();
    LoopbackServer server(c.response);
    WebConnectivityCheck check(server.address());
    auto result = check.begin();
    server.release();
    ASSERT_TRUE(answered(*result));
    EXPECT_EQ(result->online(), c.online);
    EXPECT_EQ(server.request().substr(0, 29), "GET /generate_204 HTTP/1.0\r\nH");
}

INSTANTIATE_TEST_SUITE_P(
    WebConnectivityCheck, Answers,
    ::testing::Values(AnswerCase{"NoContent", "HTTP/1.1 204 No Content\r\n\r\n", true},
                      AnswerCase{"Ok", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", true},
                      AnswerCase{"Redirect", "HTTP/1.1 302 Found\r\nLocation: /\r\n\r\n", true},
                      AnswerCase{"NotFound", "HTTP/1.1 404 Not Found\r\n\r\n", false},
                      AnswerCase{"ServerError", "HTTP/1.1 503 Service Unavailable\r\n\r\n", false},
                      AnswerCase{"NotHttp", "SSH-2.0-OpenSSH\r\n", false},
                      AnswerCase{"ClosedWithoutAWord", "", false}),
    testing_support::CaseName{});

TEST(WebConnectivityCheck, ASilentServerTimesOutAsOffline) {
    LoopbackServer server("");
    WebConnectivityCheck check(server.address(), 100ms);
    auto result = check.begin();
    ASSERT_TRUE(answered(*result));
    EXPECT_FALSE(result->online());
}

// The server holds its answer far longer than any test runs; going away does not wait for it.
TEST(WebConnectivityCheck, GoingAwayStopsARequestStillWaiting) {
    LoopbackServer server("HTTP/1.1 204 No Content\r\n\r\n");
    std::shared_ptr<const ConnectivityResult> result;
    {
        WebConnectivityCheck check(server.address(), std::chrono::hours(1));
        result = check.begin();
        server.request();
    }
    EXPECT_TRUE(result->done());
    EXPECT_FALSE(result->online());
}

TEST(WebConnectivityCheck, ARefusedConnectionIsOffline) {
    std::string address;
    {
        LoopbackServer closed("");
        address = closed.address();
    }
    WebConnectivityCheck check(address);
    auto result = check.begin();
    ASSERT_TRUE(answered(*result));
    EXPECT_FALSE(result->online());
}

// No address asks nobody; an address it cannot ask is offline and said so once.
TEST(WebConnectivityCheck, AnswersAtOnceWithoutAUsableAddress) {
    testing_support::QuietLog quiet;
    WebConnectivityCheck none("");
    auto online = none.begin();
    EXPECT_TRUE(online->done() && online->online());

    WebConnectivityCheck secure("https://example.org/");
    EXPECT_TRUE(engine::Log::contains("'https://example.org/' cannot be used"));
    auto offline = secure.begin();
    EXPECT_TRUE(offline->done());
    EXPECT_FALSE(offline->online());
}

// The leaderboard component runs frame after frame while the server holds its answer, and
// signs in once the answer has come.
TEST(WebConnectivityCheck, FramesRunWhileTheServerHoldsItsAnswer) {
    testing_support::QuietLog quiet;
    testing_support::InstalledStore store;
    LoopbackServer server("HTTP/1.1 204 No Content\r\n\r\n");
    WebConnectivityCheck check(server.address());
    engine::OfflineLeaderboard leaderboard;
    engine::Engine engine;
    engine.setService<engine::ConnectivityCheck>(&check);
    engine.setService<engine::LeaderboardService>(&leaderboard);
    engine.createObject("Leaderboard")->addComponent<LeaderboardGG>();

    engine.runFrames(120);
    server.request();  // the request has reached the server, which holds it
    engine.runFrames(120);
    EXPECT_EQ(engine.time().frameCount(), 240u);
    EXPECT_FALSE(engine::Log::contains("Log in"));

    server.release();
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!engine::Log::contains("Login Sucess") && std::chrono::steady_clock::now() < deadline) {
        engine.frame();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(engine::Log::contains("Login Sucess"));
    EXPECT_EQ(engine::OfflineLeaderboard::storedBests().size(), 2u);
}

struct AddressCase {
    const char* name;
    const char* text;
    std::optional<engine::HttpAddress> address;
    const char* reason = "";  // a refused address: what the error says
};

struct Addresses : ::testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, ReadAsPlainHttp) {
    const AddressCase& c = GetParam();
    std::string error;
    std::optional<engine::HttpAddress> got = engine::parseHttpAddress(c.text, error);
    ASSERT_EQ(got.has_value(), c.address.has_value()) << error;
    if (!got) {
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(got->host, c.address->host);
    EXPECT_EQ(got->port, c.address->port);
    EXPECT_EQ(got->path, c.address->path);
}

constexpr const char* kBadPort = "the port must be a number from 1 to 65535";
constexpr const char* kBadHost = "the host may hold only letters, digits";

INSTANTIATE_TEST_SUITE_P(
    WebConnectivityCheck, Addresses,
    ::testing::Values(
        AddressCase{"HostOnly", "http://example.org", engine::HttpAddress{"example.org", "80", "/"}},
        AddressCase{"PortAndPath", "http://10.0.0.2:8080/ping?x=1", engine::HttpAddress{"10.0.0.2", "8080", "/ping?x=1"}},
        AddressCase{"Ipv6", "http://[::1]:81/", engine::HttpAddress{"::1", "81", "/"}},
        AddressCase{"Ipv6WithoutPort", "http://[::1]/", engine::HttpAddress{"::1", "80", "/"}},
        AddressCase{"HighestPort", "http://a-b.example.org.:65535/", engine::HttpAddress{"a-b.example.org.", "65535", "/"}},
        AddressCase{"Https", "https://example.org/", std::nullopt, "only plain \"http://\""},
        AddressCase{"NoScheme", "example.org", std::nullopt, "only plain \"http://\""},
        AddressCase{"NoHost", "http:///path", std::nullopt, "names no host"},
        AddressCase{"OnlyAPort", "http://:80/", std::nullopt, "names no host"},
        AddressCase{"EmptyBrackets", "http://[]/", std::nullopt, "the host in brackets must be an IPv6 address"},
        AddressCase{"NameInBrackets", "http://[example.org]/", std::nullopt, "must be an IPv6 address"},
        AddressCase{"UnclosedBracket", "http://[::1/", std::nullopt, "has no \"]\""},
        AddressCase{"JunkAfterBracket", "http://[::1]x/", std::nullopt, "only a port may follow"},
        AddressCase{"BlankInHost", "http://exa mple.org/", std::nullopt, kBadHost},
        AddressCase{"Ipv6WithoutBrackets", "http://::1/", std::nullopt, kBadHost},
        AddressCase{"UserAndPassword", "http://u:p@127.0.0.1/", std::nullopt, "user name or password"},
        AddressCase{"User", "http://u@127.0.0.1:80/", std::nullopt, "user name or password"},
        AddressCase{"BadPort", "http://example.org:80a/", std::nullopt, kBadPort},
        AddressCase{"EmptyPort", "http://example.org:/", std::nullopt, kBadPort},
        AddressCase{"PortZero", "http://example.org:0/", std::nullopt, kBadPort},
        AddressCase{"PortAboveTheRange", "http://example.org:99999/", std::nullopt, kBadPort},
        AddressCase{"PortJustAbove", "http://[::1]:65536/", std::nullopt, kBadPort},
        AddressCase{"BlankInPath", "http://example.org/a b", std::nullopt, "the path may not hold blanks"}),
    testing_support::CaseName{});

// A stored address the check cannot ask, whatever its scheme, counts as offline at once, with
// one warning naming it and why.
TEST(WebConnectivityCheck, AStoredAddressItCannotAskIsOfflineAndSaidSo) {
    testing_support::QuietLog quiet;
    const std::pair<const char*, const char*> stored[] = {
        {"https://example.org/", "only plain"}, {"ftp://example.org/", "only plain"},
        {"HTTP://example.org/", "only plain"},  {"http://[]/", "IPv6"},
        {"http://exa mple.org/", "the host"},   {"http://example.org:0/", "the port"},
        {"http://u:p@127.0.0.1/", "user name"},
    };
    for (const auto& [address, reason] : stored) {
        engine::Log::clear();
        WebConnectivityCheck check(address);
        auto result = check.begin();
        EXPECT_TRUE(result->done() && !result->online()) << address;
        ASSERT_EQ(engine::Log::lines().size(), 1u) << address;
        const engine::LogLine& line = engine::Log::lines()[0];
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
        EXPECT_EQ(line.text.rfind("The connectivity check address '" + std::string(address) + "' cannot be used: ", 0), 0u)
            << line.text;
        EXPECT_NE(line.text.find(reason), std::string::npos) << line.text;
        EXPECT_TRUE(line.text.ends_with("the device counts as offline.")) << line.text;
    }
}

// The threads of this process.
std::size_t threadCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// However often a check begins while the server holds its answer, one worker asks, and the
// checks begun meanwhile share the one request that follows.
TEST(WebConnectivityCheck, OneWorkerAsksForEveryCheck) {
    LoopbackServer server("HTTP/1.1 204 No Content\r\n\r\n");
    WebConnectivityCheck check(server.address(), 300ms);
    std::size_t before = threadCount();
    auto first = check.begin();
    server.request();  // the first request has reached the server, which holds it
    std::vector<std::shared_ptr<const ConnectivityResult>> later;
    for (int i = 0; i < 50; ++i) later.push_back(check.begin());
    EXPECT_LE(threadCount(), before + 1);
    for (const auto& result : later) EXPECT_EQ(result, later.front()) << "the waiting checks share one request";
    EXPECT_NE(later.front(), first);
    EXPECT_FALSE(later.front()->done()) << "it waits for the request that runs";
    server.release();
    ASSERT_TRUE(answered(*first));
    EXPECT_TRUE(first->online());
    // The one server took one connection: the next request is not answered and times out.
    ASSERT_TRUE(answered(*later.front()));
    EXPECT_FALSE(later.front()->online());
}

// The host lookup cannot be cut short: going away lets the worker go instead of waiting, and
// the worker ends on its own once the lookup returns.
TEST(WebConnectivityCheck, GoingAwayDoesNotWaitForTheHostLookup) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto entered = std::make_shared<std::promise<void>>();
    std::future<void> inLookup = entered->get_future();
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> lookupAlive = token;
    // Only the check holds the lookup, so the token goes when the worker's state does.
    WebConnectivityCheck::HostLookup lookup = [released, entered, token = std::move(token)](
                                                  const char*, const char*, const addrinfo*, addrinfo**) {
        entered->set_value();
        released.wait();
        return EAI_NONAME;
    };
    auto check =
        std::make_unique<WebConnectivityCheck>("http://stuck.invalid/", std::chrono::hours(1), std::move(lookup));
    auto result = check->begin();
    inLookup.wait();
    auto quit = std::async(std::launch::async, [&check] { check.reset(); });
    bool quick = quit.wait_for(20s) == std::future_status::ready;
    release.set_value();
    quit.wait();
    EXPECT_TRUE(quick) << "going away waited for the host lookup";
    EXPECT_TRUE(result->done());
    EXPECT_FALSE(result->online());
    // The let-go worker ends once the lookup returns, and its lookup goes with it.
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!lookupAlive.expired() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(lookupAlive.expired());
}

struct StatusCase {
    const char* name;
    const char* line;
    std::optional<int> status;
};

struct StatusLines : ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusLines, GiveTheirCode) { EXPECT_EQ(engine::parseHttpStatus(GetParam().line), GetParam().status); }

INSTANTIATE_TEST_SUITE_P(WebConnectivityCheck, StatusLines,
                         ::testing::Values(StatusCase{"WithReason", "HTTP/1.1 204 No Content", 204},
                                           StatusCase{"WithoutReason", "HTTP/1.0 500", 500},
                                           StatusCase{"NotHttp", "SSH-2.0-OpenSSH", std::nullopt},
                                           StatusCase{"ShortCode", "HTTP/1.1 20 OK", std::nullopt},
                                           StatusCase{"LongCode", "HTTP/1.1 2000 OK", std::nullopt},
                                           StatusCase{"Empty", "", std::nullopt}),
                         testing_support::CaseName{});

}  // namespace
