// One exhaust pipe, closed at the valve and open at the tail: a comb with damped negative
// feedback, whose peaks fall at odd multiples of c/(4L).
#pragma once

#include <cstddef>
#include <vector>

namespace enginesynth {

class PipeComb {
public:
    explicit PipeComb(double meters);
    double Process(double x);

private:
    std::vector<double> line_;
    std::size_t head_ = 0;
    double damped_ = 0;
};

}  // namespace enginesynth
