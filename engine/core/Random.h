#pragma once
// Seeded random numbers and the local date, both injectable so that a headless run with
// the same seed and input repeats exactly.
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed), seed_(seed) {}
    void reseed(std::uint32_t seed) { gen_.seed(seed); seed_ = seed; }
    std::uint32_t seed() const { return seed_; }
    // The generator's whole state as text, and back (a replay that starts in the middle of a
    // session); false, changing nothing, for text that is not such a state.
    std::string state() const {
        std::ostringstream out;
        out << gen_;
        return out.str();
    }
    bool setState(const std::string& text) {
        std::istringstream in(text);
        std::mt19937 gen;
        in >> gen;
        if (in.fail()) return false;
        gen_ = gen;
        return true;
    }

    // Uniform in [0, 1).
    float value() { return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f); }
    // Uniform float in [min, max].
    float range(float min, float max) { return min + (max - min) * value(); }
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        auto span = static_cast<std::uint32_t>(maxExclusive - min);
        return min + static_cast<int>(gen_() % span);
    }

private:
    std::mt19937 gen_;
    std::uint32_t seed_;
};

struct LocalDate {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const LocalDate&) const = default;
};

class DateSource {
public:
    virtual ~DateSource() = default;
    virtual LocalDate today() = 0;
};

// The device's local calendar date.
class SystemDateSource : public DateSource {
public:
    LocalDate today() override;
};

// A date set by hand (tests, headless runs with a given date).
class FixedDateSource : public DateSource {
public:
    explicit FixedDateSource(LocalDate date) : date_(date) {}
    LocalDate today() override { return date_; }
    void set(LocalDate date) { date_ = date; }

private:
    LocalDate date_;
};

}  // namespace engine
