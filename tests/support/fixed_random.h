// A small fixed random generator for generated test and benchmark data: the
// same data on every machine and run. Header-only, standard library only.
#pragma once

#include <cstdint>

namespace support {

class Lcg {
public:
    explicit Lcg(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(state_ >> 33);
    }
    int below(int n) { return int(next() % std::uint32_t(n)); }

private:
    std::uint64_t state_;
};

}  // namespace support
