#pragma once

#include <string>

#include "frameworks/zbfkit/schemas/Descriptor.h"
#include "host/Options.h"

namespace host {

// The descriptor that the options name, with their settings in its raw_config and a read path that the module can
// use. One that cannot be read is a Failure.
zbf::Descriptor loadDescriptor(const Options& options, const std::string& binDir);

std::string journalPath(const Options& options, const zbf::Descriptor& descriptor);

}  // namespace host
