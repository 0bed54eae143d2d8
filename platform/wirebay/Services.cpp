#include "platform/wirebay/Services.h"

#include <filesystem>
#include <fstream>

#include "platform/zolbase_core/JsonValue.h"

namespace wirebay {
namespace {

// A text that is no JSON, such as the empty result of an unreadable descriptor, goes in as a string.
std::string journalLine(const char* event, const char* key, const std::string& text) {
    zol::JsonValue content(text);
    zol::Result parsing;
    content.fromString(text.c_str(), parsing);

    zol::JsonValue entry;
    entry["event"] = event;
    entry[key] = content;
    std::string line;
    entry.toString(line, false);
    return line + '\n';
}

// As after a write that was cut short. A pipe or a device has no size, and is never read.
bool endsInMidLine(const std::string& path) {
    std::error_code noSize;
    if (std::filesystem::file_size(path, noSize) == 0 || noSize) return false;
    std::ifstream file(path, std::ios::binary);
    return file.seekg(-1, std::ios::end).get() != '\n';
}

}  // namespace

Services& Services::instance() {
    static Services services;
    return services;
}

void Services::setUp(const std::string& journalPath) {
    journal = journalPath;
    error.clear();
}

bool Services::initialized() const {
    return !journal.empty();
}

Status Services::testBegin(const std::string& descriptorJson) {
    return append("testBegin", "descriptor", descriptorJson);
}

Status Services::endTest(const std::string& resultJson) {
    return append("endTest", "result", resultJson);
}

const std::string& Services::lastError() const {
    return error;
}

Status Services::append(const char* event, const char* key, const std::string& text) {
    std::ofstream file(journal, std::ios::binary | std::ios::app);
    file << (endsInMidLine(journal) ? "\n" : "") + journalLine(event, key, text);
    file.close();
    error = file ? "" : "cannot write the journal '" + journal + "'";
    return Status(error.empty());
}

}  // namespace wirebay
