#include "host/Options.h"

#include <CLI/CLI.hpp>

#include "host/Failure.h"

namespace host {

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    CLI::App app("Runs the seaswell ocean benchmark and prints its result as JSON.", "seaswell-host");
    app.add_option("DESCRIPTOR", options.descriptor, "A descriptor file in place of the shipped one")->type_name("");
    app.add_option("--set", options.settings, "Sets a test parameter, such as targetTime=5000; may be repeated")
        ->type_name("KEY=JSON")
        ->allow_extra_args(false);
    app.add_option("--driver", options.driver, "The CUDA driver; auto takes the system's if there is one")
        ->type_name("auto|system|software")
        ->check(CLI::Validator(CLI::IsMember({"auto", "system", "software"})).description(""));
    app.add_option("--screenshot", options.screenshot, "Saves the last frame as PNG")->type_name("FILE");
    app.add_option("--journal", options.journal,
                   "The results journal (default: seaswell-results.jsonl in the write path)")
        ->type_name("FILE");
    app.footer("Exit code: 0 OK, 1 failed, 2 could not start, 130 cancelled.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Failure(kCannotStart, error.what() + std::string(" (see --help)"));
    }
    return options;
}

}  // namespace host
