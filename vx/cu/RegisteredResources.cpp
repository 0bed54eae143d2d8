#include "vx/cu/RegisteredResources.h"

#include <algorithm>

namespace vx::cu {

ResourceList registeredResources;

void registerResource(const CUgraphicsResource& resource) {
    if (!containsResource(registeredResources, resource)) registeredResources.push_back(resource);
}

bool containsResource(const ResourceList& list, const CUgraphicsResource& resource) {
    return std::find(list.begin(), list.end(), resource) != list.end();
}

int unregisterResource(const CUgraphicsResource& resource) {
    return removeResource(registeredResources, resource);
}

int removeResource(ResourceList& list, const CUgraphicsResource& resource) {
    const auto entry = std::find(list.begin(), list.end(), resource);
    if (entry == list.end()) return 1;
    list.erase(entry);
    return 0;
}

}  // namespace vx::cu
