/*
 * A ring of hits in which the running total picks both the slot to write and the slot where
 * reading starts.
 */
#include "combat/HitLog.h"

#include <algorithm>

namespace {
void copyName(std::array<char, 40>& to, std::string_view from) {
    std::size_t n = std::min(from.size(), to.size() - 1);
    std::copy_n(from.data(), n, to.data());
    to[n] = '\0';
}
}  // namespace

void HitLog::add(std::uint64_t frame, char rule, std::string_view part, std::string_view other, int damage) {
    HitEntry& e = entries_[total_ % kCapacity];
    e.frame = frame;
    e.rule = rule;
    copyName(e.part, part);
    copyName(e.other, other);
    e.damage = damage;
    ++total_;
}

const HitEntry& HitLog::operator[](std::size_t i) const {
    // After 70 adds, slots 0 to 5 hold the newest entries, so reading starts at 70 % 64 = 6.
    std::size_t oldest = total_ < kCapacity ? 0 : total_ % kCapacity;
    return entries_[(oldest + i) % kCapacity];
}
