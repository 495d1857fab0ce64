// Every random draw of the game goes through this generator; the order of draws is behaviour.
#pragma once

#include <cstdint>
#include <random>

namespace quadrolix {

class Random {
public:
    virtual ~Random();
    // A uniform integer from 0 to n - 1 (n >= 1; returns 0 for n <= 1).
    virtual int random(int n) = 0;
    // Start a new sequence (the program seeds from the clock at each game start).
    virtual void seed(std::uint32_t s) = 0;
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint32_t s = 1) : m_engine(s) {}
    int random(int n) override;
    void seed(std::uint32_t s) override { m_engine.seed(s); }

private:
    std::mt19937 m_engine;
};

} // namespace quadrolix
