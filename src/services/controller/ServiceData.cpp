/*
 * Creates the parameter table on the first non-null function, so until then a push has no table to
 * search.
 */
#include "services/controller/ServiceData.h"

namespace Korvo {

void ServiceData::SetDictEventParam(const std::string& eventName, CustomParamsFunc funcParams) {
    if (!funcParams) return;
    if (!dictCustomParams) dictCustomParams.emplace();
    (*dictCustomParams)[eventName] = std::move(funcParams);
}

}  // namespace Korvo
