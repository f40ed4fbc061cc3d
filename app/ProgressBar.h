#pragma once
// Progress of a long run on a stream: on a terminal a bar redrawn in place ("\r"), elsewhere
// a plain line now and then (at the first piece done, then at every tenth). Not thread-safe:
// the caller serialises the calls.
#include <cstdio>
#include <string>

class ProgressBar {
public:
    ProgressBar(std::FILE* out, int total, bool terminal);

    // A piece of work on `what` began or ended.
    void started(const std::string& what);
    void finished(const std::string& what);
    // Ends the bar's line.
    void close();

    // The bar's text: "[#####.....]  12/40  Classic_3".
    static std::string line(int done, int total, const std::string& what);

private:
    void show();

    std::FILE* out_;
    int total_;
    bool terminal_;
    int done_ = 0;
    int lastTenth_ = -1;
    std::string what_;
    std::size_t drawnWidth_ = 0;
};
