#include "os/program_modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace os {

std::string program_folder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw ModuleMissing("cannot find the program's own file (/proc/self/exe: " + ec.message() + ")");
    return self.parent_path().string();
}

const void* module_entry(const char* file, const char* entry) {
    const std::string path = program_folder() + "/" + file;
    // Every symbol resolved now: a module that does not fit the program fails
    // here, with its reason, rather than later in the middle of a run.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // The loader's reason, without the path it starts with.
        std::string why = ::dlerror();
        if (why.starts_with(path + ": ")) why.erase(0, path.size() + 2);
        throw ModuleMissing("cannot load the module " + path + " (" + why + ")");
    }
    // Kept open for the rest of the run: its code may be running until exit.
    const void* table = ::dlsym(module, entry);
    if (!table) throw ModuleMissing("the module " + path + " has no " + entry + ": it is not this program's");
    return table;
}

}  // namespace os
