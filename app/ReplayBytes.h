#pragma once
// The replay file's byte coding: unsigned varints (7 bits a byte, low first), zigzag for signed
// values, little-endian IEEE floats, and texts as a varint length and the bytes. The writer
// appends to a buffer the caller reserves (a recording allocates nothing per frame); the reader
// never reads past its end and remembers its first fault.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class ReplayWriter {
public:
    explicit ReplayWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void byte(std::uint8_t value) { out_.push_back(value); }
    void varint(std::uint64_t value) {
        while (value >= 0x80) {
            out_.push_back(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        out_.push_back(static_cast<std::uint8_t>(value));
    }
    void signedVarint(std::int64_t value) {
        varint((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    void f32(float value) { fixed(value); }
    void f64(double value) { fixed(value); }
    void u64(std::uint64_t value) { fixed(value); }
    void text(std::string_view value) {
        varint(value.size());
        out_.insert(out_.end(), value.begin(), value.end());
    }

private:
    template <class T>
    void fixed(T value) {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        // Little-endian on every target this game builds for (x86-64, ARM64).
        out_.insert(out_.end(), bytes, bytes + sizeof(T));
    }

    std::vector<std::uint8_t>& out_;
};

class ReplayReader {
public:
    ReplayReader(const std::uint8_t* data, std::size_t size) : at_(data), end_(data + size) {}

    bool failed() const { return !fault_.empty(); }
    const std::string& fault() const { return fault_; }
    // Records the first fault only; later reads return zeros.
    void fail(std::string what) {
        if (fault_.empty()) fault_ = std::move(what);
        at_ = end_;
    }
    std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }

    std::uint8_t byte(const char* what) {
        if (at_ == end_) return truncated(what), 0;
        return *at_++;
    }
    std::uint64_t varint(const char* what) {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ == end_) return truncated(what), 0;
            std::uint8_t b = *at_++;
            if (shift == 63 && b > 1) break;
            value |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return value;
        }
        fail(std::string(what) + " is not a number");
        return 0;
    }
    std::int64_t signedVarint(const char* what) {
        std::uint64_t v = varint(what);
        return static_cast<std::int64_t>((v >> 1) ^ (~(v & 1) + 1));
    }
    float f32(const char* what) { return fixed<float>(what); }
    double f64(const char* what) { return fixed<double>(what); }
    std::uint64_t u64(const char* what) { return fixed<std::uint64_t>(what); }
    std::string text(const char* what, std::size_t maxBytes) {
        std::uint64_t size = varint(what);
        if (failed()) return {};
        if (size > maxBytes) return fail(std::string(what) + " is longer than " + std::to_string(maxBytes) + " bytes"), "";
        if (size > left()) return truncated(what), "";
        std::string value(reinterpret_cast<const char*>(at_), static_cast<std::size_t>(size));
        at_ += size;
        return value;
    }

private:
    template <class T>
    T fixed(const char* what) {
        T value{};
        if (left() < sizeof(T)) return truncated(what), value;
        std::memcpy(&value, at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    void truncated(const char* what) { fail(std::string("the file ends inside ") + what); }

    const std::uint8_t* at_;
    const std::uint8_t* end_;
    std::string fault_;
};
