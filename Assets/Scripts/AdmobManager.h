#pragma once

#include "platform/engine.h"

namespace revstand {

// The ads: a banner in the garage, an interstitial when it opens and a rewarded video that pays
// `reward`. Only the reward is here so far; the texts that name it need it already.
class AdmobManager : public engine::Component<AdmobManager> {
public:
    static inline float reward = 250;  // dollars a watched video pays
};

}  // namespace revstand
