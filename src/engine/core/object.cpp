/*
 * Raises the error for following a Handle that has no live object.
 */
#include "engine/core/object.h"

#include "base/error.h"
#include "base/strings.h"

namespace fenmo {

void ThrowMissingObject(const std::type_info& type) {
  throw Error("the {} is missing or has been destroyed", ShortTypeName(type));
}

}  // namespace fenmo
