#include "vx/cu/Environment.h"

#include <tuple>

namespace vx::cu {
namespace {

// Holds the one instance, and deletes it at the latest when the library is unloaded.
class SingletonDestroyer {
public:
    Environment* get() const { return held.get(); }
    void set(Environment* environment) { held.reset(environment); }
    void release() { held.reset(); }

private:
    std::unique_ptr<Environment> held;
} destroyer;

}  // namespace

Environment* Environment::instance() {
    if (!destroyer.get()) destroyer.set(new Environment);
    return destroyer.get();
}

void Environment::release() {
    destroyer.release();
}

Environment::Environment() {
    if (!startDriver()) VX_THROW("[cu::Environment] Cannot initialize drvbind.");
    const int count = deviceCount();
    for (int ordinal = 0; ordinal < count; ++ordinal) addContext(ordinal, 0);
}

Environment::~Environment() {
    // At unload the driver may be gone already, so whatever would call it is abandoned.
    std::ignore = memoryRegistry.release();
    for (std::unique_ptr<Context>& context : contexts) {
        if (context->context) std::ignore = context.release();
    }
}

Context* Environment::addContext(unsigned ordinal, int flags) {
    return contexts.emplace_back(std::make_unique<Context>(ordinal, flags)).get();
}

void Environment::createContexts() {
    if (contextsCreated) return;
    for (const std::unique_ptr<Context>& context : contexts) context->create();
    contextsCreated = true;
}

void Environment::destroyContexts() {
    Teardown teardown;
    teardown.destroy(memoryRegistry);
    for (std::unique_ptr<Context>& context : contexts) {
        teardown.attempt([&] { context->makeCurrent(); });
        teardown.destroy(context);
    }
    contexts.clear();
    contextsCreated = false;
    teardown.finish();
}

Context* Environment::currentContext() {
    if (static_cast<size_t>(current) >= contexts.size()) return nullptr;
    Context* context = contexts[current].get();
    if (!context->isCurrent) context->makeCurrent();
    return context;
}

void Environment::setCurrentContext(unsigned index) {
    if (index >= contexts.size()) return;
    current = static_cast<int>(index);
    contexts[index]->makeCurrent();
}

MemoryRegistry* Environment::memory() {
    if (!memoryRegistry) memoryRegistry = std::make_unique<MemoryRegistry>();
    return memoryRegistry.get();
}

}  // namespace vx::cu
