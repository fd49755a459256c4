// klemm in the browser: the program over the page's canvas, keyboard and
// storage. The page (page.js) has mounted and loaded the working directory.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "frame/main_program.h"
#include "frame/print_preview_pages.h"
#include "platform/platform.h"
#include "web/page_calls.h"
#include "web/web_frontend.h"

int main() {
    web::WebFrontend frontend;
    platform::Trace trace;
    platform::Printer printer([](std::string_view bytes) -> std::optional<std::string> {
        preview_pages(bytes, web::page_print_sheet);
        web::page_print_job(bytes.data(), bytes.size());
        return std::nullopt;
    });
    platform::Platform machine(frontend, trace, printer);
    platform::bind_platform(&machine);
    web::attach(&frontend);
    std::string message;
    try {
        MAIN();
    } catch (const platform::ProgramEnd&) {
    } catch (const std::exception& e) {
        message = e.what();
    }
    web::attach(nullptr);
    platform::bind_platform(nullptr);
    frontend.silence();
    web::page_save_files();
    web::page_program_ended(message.c_str());
    return 0;
}
