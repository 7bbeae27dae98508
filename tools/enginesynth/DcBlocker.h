// A first-order high-pass at about 20 Hz that keeps the output centred.
#pragma once

namespace enginesynth {

class DcBlocker {
public:
    double Process(double x);

private:
    double lastIn_ = 0;
    double lastOut_ = 0;
};

}  // namespace enginesynth
