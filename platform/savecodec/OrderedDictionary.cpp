// The two dictionaries the save record holds, made once here so that their users outside the
// codec need only platform/saverecord.h.
#include "platform/savecodec/OrderedDictionary.h"

namespace engine {

template class OrderedDictionary<NullableString>;
template class OrderedDictionary<std::int32_t>;

}  // namespace engine
