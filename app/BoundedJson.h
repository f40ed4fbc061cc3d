#pragma once
// Parses JSON text whose arrays and objects nest at most a given depth. Building, copying and
// destroying a document recurse once per level, so a file of a hundred thousand '[' would
// overflow the stack; this refuses it while reading, before any document exists.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Where the reader stood when it refused the text: one step per open array or object, the
// outermost first; an array step holds the index of its current element, an object step the
// key of the member being read (empty between members).
struct JsonStep {
    bool inArray = true;
    std::size_t index = 0;
    std::string key;
};

struct JsonFault {
    std::string message;          // what is wrong, one line, no source name
    std::vector<JsonStep> where;  // empty when outside every array and object
};

// Fills `out` and returns true, or returns false with `fault` set. A NUL byte anywhere in the
// text is a fault.
bool parseBoundedJson(const std::string& text, int maxDepth, nlohmann::json& out, JsonFault& fault);
