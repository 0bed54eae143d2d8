#pragma once

#include <vector>

#include "drvbind/DriverApi.h"

namespace vx::cu {

using ResourceList = std::vector<CUgraphicsResource>;

// Every OpenGL object that is registered with CUDA at present, once each, in the order of registration.
extern ResourceList registeredResources;

void registerResource(const CUgraphicsResource& resource);
bool containsResource(const ResourceList& list, const CUgraphicsResource& resource);

// Both return 0, or 1 when the resource was not listed.
int unregisterResource(const CUgraphicsResource& resource);
int removeResource(ResourceList& list, const CUgraphicsResource& resource);

}  // namespace vx::cu
