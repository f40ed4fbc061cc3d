#pragma once
// The resolved contacts on one fighter's parts, for the headless report and tests: the last
// kCapacity entries in order, in fixed storage so that recording a hit allocates nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

struct HitEntry {
    std::uint64_t frame = 0;
    char rule = '?';  // 'A' to 'G': the contact rule that resolved it
    std::array<char, 40> part{};   // the fighter's part (name cut to fit)
    std::array<char, 40> other{};  // the other object
    int damage = 0;  // damage this fighter took from the contact

    std::string_view partName() const { return part.data(); }
    std::string_view otherName() const { return other.data(); }
};

class HitLog {
public:
    static constexpr std::size_t kCapacity = 64;

    void add(std::uint64_t frame, char rule, std::string_view part, std::string_view other, int damage);
    // Entries kept, at most kCapacity; index 0 is the oldest kept.
    std::size_t size() const { return total_ < kCapacity ? total_ : kCapacity; }
    const HitEntry& operator[](std::size_t i) const;
    // Entries ever added, kept or not.
    std::size_t total() const { return total_; }
    void clear() { total_ = 0; }

private:
    std::array<HitEntry, kCapacity> entries_{};
    std::size_t total_ = 0;
};
